// The icon of each command: the desktop theme's standard icon where one fits, else our own SVG
// glyph from the resources under :/icons, drawn in the palette's colours.
#include "workbench/ui/action_icons.h"

#include "workbench/ui/palette_svg_icon.h"

namespace brixview::ui {

namespace {

using core::ActionId;

// The SVG file of each command in :/icons, without its extension.
constexpr struct {
  // The command of this entry; IconFileName takes the first entry that matches, so a repeated id
  // would never reach its later entries.
  ActionId id;
  // The base name under :/icons; Glyph adds the directory and the ".svg" extension.
  const char* file;
} kIconFiles[] = {
    {ActionId::FileNew, "file-new"},
    {ActionId::FileOpen, "file-open"},
    {ActionId::FileClose, "file-close"},
    {ActionId::FileSave, "file-save"},
    {ActionId::FileSaveAs, "file-save-as"},
    {ActionId::FileSaveAnalysisOutput, "file-save-analysis-output"},
    {ActionId::FileCopyAll, "file-copy-all"},
    {ActionId::FilePrint, "file-print"},
    {ActionId::FileOptions, "file-options"},
    {ActionId::FileExit, "file-exit"},
    {ActionId::EditUndo, "edit-undo"},
    {ActionId::EditRedo, "edit-redo"},
    {ActionId::EditCut, "edit-cut"},
    {ActionId::EditCopy, "edit-copy"},
    {ActionId::EditPaste, "edit-paste"},
    {ActionId::EditToggleVariable, "edit-toggle-variable"},
    {ActionId::EditToggleObservation, "edit-toggle-observation"},
    {ActionId::EditVariableNames, "edit-variable-names"},
    {ActionId::EditObservationNames, "edit-observation-names"},
    {ActionId::EditObservationColors, "edit-observation-colors"},
    {ActionId::EditAddLines, "edit-add-lines"},
    {ActionId::EditDeleteLines, "edit-delete-lines"},
    {ActionId::EditAddColumns, "edit-add-columns"},
    {ActionId::EditDeleteColumns, "edit-delete-columns"},
    {ActionId::Run, "run"},
    {ActionId::RunCorrelationsMatrix, "run-correlations-matrix"},
    {ActionId::ViewHideObservations, "view-hide-observations"},
    {ActionId::ViewHideVariables, "view-hide-variables"},
    {ActionId::ViewHideLabels, "view-hide-labels"},
    {ActionId::ViewTitleAndFooter, "view-title-and-footer"},
    {ActionId::ViewArrowsSize, "view-arrows-size"},
    {ActionId::ViewPointSize, "view-point-size"},
    {ActionId::ViewPropArrows, "view-prop-arrows"},
    {ActionId::ViewRectangle, "view-rectangle"},
    {ActionId::ViewZoomOut, "view-zoom-out"},
    {ActionId::ViewTextOutput, "view-text-output"},
    {ActionId::WindowCascade, "window-cascade"},
    {ActionId::WindowTileHorizontal, "window-tile-horizontal"},
    {ActionId::WindowTileVertical, "window-tile-vertical"},
    {ActionId::WindowArrange, "window-arrange"},
    {ActionId::WindowMinimizeAll, "window-minimize-all"},
    {ActionId::HelpGuide, "help-guide"},
    {ActionId::HelpColorCodes, "help-color-codes"},
    {ActionId::HelpAbout, "help-about"},
};

// A linear search over kIconFiles; a command without an entry gets "", which Glyph turns into the
// path ":/icons/.svg".
const char* IconFileName(ActionId id) {
  for (const auto& entry : kIconFiles)
    if (entry.id == id) return entry.file;
  return "";
}

// Freedesktop icon names of the commands that have a standard icon.
QString ThemeIconName(ActionId id) {
  // Only the commands listed here get a theme name; every other command returns an empty name,
  // which makes ActionIcon use the glyph alone.
  switch (id) {
    case ActionId::FileNew: return QStringLiteral("document-new");
    case ActionId::FileOpen: return QStringLiteral("document-open");
    case ActionId::FileClose: return QStringLiteral("window-close");
    case ActionId::FileSave: return QStringLiteral("document-save");
    case ActionId::FileSaveAs: return QStringLiteral("document-save-as");
    case ActionId::FileCopyAll: return QStringLiteral("edit-select-all");
    case ActionId::FilePrint: return QStringLiteral("document-print");
    case ActionId::FileOptions: return QStringLiteral("preferences-system");
    case ActionId::FileExit: return QStringLiteral("application-exit");
    case ActionId::EditUndo: return QStringLiteral("edit-undo");
    case ActionId::EditRedo: return QStringLiteral("edit-redo");
    case ActionId::EditCut: return QStringLiteral("edit-cut");
    case ActionId::EditCopy: return QStringLiteral("edit-copy");
    case ActionId::EditPaste: return QStringLiteral("edit-paste");
    case ActionId::Run: return QStringLiteral("media-playback-start");
    case ActionId::ViewZoomOut: return QStringLiteral("zoom-out");
    case ActionId::HelpGuide: return QStringLiteral("help-contents");
    case ActionId::HelpAbout: return QStringLiteral("help-about");
    default: return {};
  }
}

// Builds the resource path from the base name, for example "table" gives ":/icons/table.svg", and
// draws it through PaletteSvgIcon.
QIcon Glyph(const char* fileName) {
  return PaletteSvgIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(fileName)));
}

QIcon Glyph(ActionId id) {
  return Glyph(IconFileName(id));
}

}  // namespace

QIcon ActionIcon(ActionId id) {
  const QString themeName = ThemeIconName(id);
  // With a theme name, QIcon::fromTheme gives the desktop theme's icon when the theme has one and
  // the glyph as the fallback otherwise; the glyph is built in both branches.
  return themeName.isEmpty() ? Glyph(id) : QIcon::fromTheme(themeName, Glyph(id));
}

// The program icon is the resource brixview.svg, which no command in kIconFiles names.
QIcon AppIcon() {
  return Glyph("brixview");
}

// Correlations and text output windows reuse the glyphs of RunCorrelationsMatrix and
// ViewTextOutput, plot windows show the program icon, and every other kind falls through to
// table.svg.
QIcon ChildIcon(core::ChildKind kind) {
  switch (kind) {
    case core::ChildKind::Correlations:
      return Glyph(ActionId::RunCorrelationsMatrix);
    case core::ChildKind::Plot:
      return AppIcon();
    case core::ChildKind::TextOutput:
      return Glyph(ActionId::ViewTextOutput);
    default:
      return Glyph("table");
  }
}

}  // namespace brixview::ui

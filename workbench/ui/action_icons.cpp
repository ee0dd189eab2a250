// The icon of each command: the desktop theme's standard icon where one fits, else a glyph
// of our own on a 16 x 16 canvas.
#include "workbench/ui/action_icons.h"

#include <QPainter>
#include <QPainterPath>

#include "workbench/ui/glyph_icon.h"

namespace brixview::ui {

namespace {

using core::ActionId;

// --- Shapes the glyphs share ---

void Grid(QPainter& p, QRectF r, int cols, int rows) {
  p.drawRect(r);
  for (int c = 1; c < cols; ++c) {
    const qreal x = r.left() + r.width() * c / cols;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  }
  for (int i = 1; i < rows; ++i) {
    const qreal y = r.top() + r.height() * i / rows;
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
  }
}

// Fills cell (col, row) of a grid of cols x rows over r.
void FillCell(QPainter& p, QRectF r, int cols, int rows, int col, int row, const QColor& color) {
  const QSizeF cell(r.width() / cols, r.height() / rows);
  p.fillRect(QRectF(r.topLeft() + QPointF(col * cell.width(), row * cell.height()), cell), color);
}

constexpr QRectF kGrid(2, 2, 12, 12);

void GridWithColumn(QPainter& p, const QColor& color, int col) {
  for (int row = 0; row < 3; ++row) FillCell(p, kGrid, 3, 3, col, row, color);
  Grid(p, kGrid, 3, 3);
}

void GridWithRow(QPainter& p, const QColor& color, int row) {
  for (int col = 0; col < 3; ++col) FillCell(p, kGrid, 3, 3, col, row, color);
  Grid(p, kGrid, 3, 3);
}

// Short strokes like words of text in a strip of the grid.
void Words(QPainter& p, QPointF start, QPointF step, int count) {
  for (int i = 0; i < count; ++i) {
    const QPointF at = start + step * i;
    p.drawLine(at, at + QPointF(2, 0));
  }
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QLineF back(to, from);
  QLineF head = back;
  head.setLength(3.5);
  head.setAngle(back.angle() + 35);
  p.drawLine(head);
  head.setAngle(back.angle() - 35);
  p.drawLine(head);
}

void Dot(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

void Plus(QPainter& p, QPointF c, const QColor& color) {
  p.save();
  p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c - QPointF(2.5, 0), c + QPointF(2.5, 0));
  p.drawLine(c - QPointF(0, 2.5), c + QPointF(0, 2.5));
  p.restore();
}

void Minus(QPainter& p, QPointF c, const QColor& color) {
  p.save();
  p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c - QPointF(2.5, 0), c + QPointF(2.5, 0));
  p.restore();
}

// A turning arrow: over the top from the right, its head pointing down on the left (Undo);
// mirrored for Redo.
void TurnArrow(QPainter& p, const QColor& color, bool mirrored) {
  p.save();
  if (mirrored) p.setTransform(QTransform(-1, 0, 0, 1, 16, 0), true);
  p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(4, 4.5, 9, 9), 0, 180 * 16);
  Arrow(p, {4, 8}, {4, 12.5});
  p.restore();
}

void Page(QPainter& p) {
  p.drawPolygon(QPolygonF({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}}));
  p.drawPolyline(QPolygonF({{10, 1.5}, {10, 4.5}, {13, 4.5}}));
}

void Tray(QPainter& p) {
  p.drawPolyline(QPolygonF({{2, 10}, {2, 14}, {14, 14}, {14, 10}}));
}

// The Part's first colour codes, for the glyphs about observation colours.
const QColor kBlue(0x00, 0x00, 0xFF), kRed(0xFF, 0x00, 0x00), kGreen(0x00, 0x80, 0x00),
    kYellow(0xFF, 0xFF, 0x00);

// --- One glyph per command ---

void PaintFileGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  switch (id) {
    case ActionId::FileNew:
      Page(p);
      Plus(p, {8, 10}, g.accent);
      break;
    case ActionId::FileOpen:
      p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {14.5, 5}, {14.5, 13.5}, {1.5, 13.5}}));
      p.drawLine(QPointF(1.5, 7), QPointF(14.5, 7));
      break;
    case ActionId::FileClose:
      p.drawRect(QRectF(2, 2, 12, 12));
      p.drawLine(QPointF(5, 5), QPointF(11, 11));
      p.drawLine(QPointF(11, 5), QPointF(5, 11));
      break;
    case ActionId::FileSave:
    case ActionId::FileSaveAs:
      Tray(p);
      p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
      Arrow(p, {8, 1.5}, {8, 11});
      if (id == ActionId::FileSaveAs)
        for (qreal x : {11.0, 12.8, 14.6}) Dot(p, {x, 3}, 0.8, g.ink);
      break;
    case ActionId::FileSaveAnalysisOutput:
      Tray(p);
      p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
      Arrow(p, {5, 11}, {13, 2.5});
      break;
    case ActionId::FileCopyAll:
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) FillCell(p, kGrid, 3, 3, c, r, g.accent);
      Grid(p, kGrid, 3, 3);
      break;
    case ActionId::FilePrint:
      p.drawRect(QRectF(4, 1.5, 8, 4));
      p.drawRect(QRectF(1.5, 5.5, 13, 6));
      p.drawRect(QRectF(4, 9.5, 8, 5));
      Dot(p, {12.3, 7.5}, 0.8, g.accent);
      break;
    case ActionId::FileOptions:
      for (qreal y : {4.0, 8.0, 12.0}) p.drawLine(QPointF(2, y), QPointF(14, y));
      Dot(p, {5, 4}, 1.8, g.accent);
      Dot(p, {11, 8}, 1.8, g.accent);
      Dot(p, {7, 12}, 1.8, g.accent);
      break;
    case ActionId::FileExit:
      p.drawPolyline(QPolygonF({{9, 5}, {9, 2}, {2, 2}, {2, 14}, {9, 14}, {9, 11}}));
      p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
      Arrow(p, {6, 8}, {14.5, 8});
      break;
    default:
      break;
  }
}

void PaintEditGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  switch (id) {
    case ActionId::EditUndo:
    case ActionId::EditRedo:
      TurnArrow(p, g.accent, id == ActionId::EditRedo);
      break;
    case ActionId::EditCut:
      p.drawEllipse(QPointF(4.5, 12), 2.2, 2.2);
      p.drawEllipse(QPointF(11.5, 12), 2.2, 2.2);
      p.drawLine(QPointF(6, 10.3), QPointF(11.5, 1.5));
      p.drawLine(QPointF(10, 10.3), QPointF(4.5, 1.5));
      break;
    case ActionId::EditCopy:
      p.drawRect(QRectF(2, 2, 8, 9));
      p.fillRect(QRectF(6, 5, 8, 9.5), g.accent);
      p.drawRect(QRectF(6, 5, 8, 9.5));
      break;
    case ActionId::EditPaste:
      p.drawRect(QRectF(2.5, 3, 11, 11.5));
      p.fillRect(QRectF(5.5, 1.5, 5, 3), g.accent);
      for (qreal y : {7.5, 10.0, 12.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
      break;
    case ActionId::EditToggleVariable:
      GridWithColumn(p, g.accent, 1);
      break;
    case ActionId::EditToggleObservation:
      GridWithRow(p, g.accent, 1);
      break;
    case ActionId::EditVariableNames:
      Grid(p, kGrid, 3, 3);
      Words(p, {3, 4}, {4, 0}, 3);
      break;
    case ActionId::EditObservationNames:
      Grid(p, kGrid, 3, 3);
      Words(p, {3, 4}, {0, 4}, 3);
      break;
    case ActionId::EditObservationColors:
      Grid(p, kGrid, 3, 3);
      Dot(p, {4, 4}, 1.3, kBlue);
      Dot(p, {4, 8}, 1.3, kRed);
      Dot(p, {4, 12}, 1.3, kGreen);
      break;
    case ActionId::EditAddLines:
    case ActionId::EditDeleteLines:
      Grid(p, QRectF(1.5, 2, 8, 12), 1, 3);
      (id == ActionId::EditAddLines ? Plus : Minus)(p, {12.5, 8}, g.accent);
      break;
    case ActionId::EditAddColumns:
    case ActionId::EditDeleteColumns:
      Grid(p, QRectF(2, 1.5, 12, 8), 3, 1);
      (id == ActionId::EditAddColumns ? Plus : Minus)(p, {8, 12.5}, g.accent);
      break;
    default:
      break;
  }
}

void PaintRunGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  if (id == ActionId::Run) {
    p.setBrush(g.accent);
    p.drawPolygon(QPolygonF({{4, 2}, {13.5, 8}, {4, 14}}));
    return;
  }
  for (int i = 0; i < 3; ++i) FillCell(p, kGrid, 3, 3, i, i, g.accent);  // the unit diagonal
  Grid(p, kGrid, 3, 3);
}

void PaintViewGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  switch (id) {
    case ActionId::ViewHideObservations:
      for (QPointF at : {QPointF(3, 5), QPointF(7, 3), QPointF(12, 6), QPointF(5, 11),
                         QPointF(10, 12.5)})
        Dot(p, at, 1.5, g.accent);
      break;
    case ActionId::ViewHideVariables:
      Arrow(p, {7, 9}, {14, 3});
      Arrow(p, {7, 9}, {2, 3});
      Arrow(p, {7, 9}, {12, 14});
      break;
    case ActionId::ViewHideLabels:
      p.drawPolyline(QPolygonF({{2.5, 14}, {7, 2}, {11.5, 14}}));
      p.drawLine(QPointF(4.3, 9.5), QPointF(9.7, 9.5));
      Dot(p, {13.5, 12.5}, 1.5, g.accent);
      break;
    case ActionId::ViewTitleAndFooter:
      p.drawRect(QRectF(2, 1.5, 12, 13));
      p.fillRect(QRectF(4, 3.5, 8, 2), g.accent);
      p.drawLine(QPointF(5, 12), QPointF(11, 12));
      break;
    case ActionId::ViewArrowsSize:
      p.drawEllipse(QPointF(8, 8), 6, 6);
      p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
      Arrow(p, {8, 8}, {12.2, 3.8});
      break;
    case ActionId::ViewPointSize:
      Dot(p, {4, 12}, 1.5, g.ink);
      Dot(p, {10, 6}, 4, g.accent);
      break;
    case ActionId::ViewPropArrows:
      Arrow(p, {2, 14}, {14, 2});
      p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
      Arrow(p, {2, 14}, {9, 13});
      break;
    case ActionId::ViewRectangle:
      p.drawRect(QRectF(3, 3, 10, 10));
      p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
      Arrow(p, {9, 7}, {14.5, 1.5});
      break;
    case ActionId::ViewZoomOut:
      p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      Minus(p, {6.5, 6.5}, g.accent);
      break;
    case ActionId::ViewTextOutput:
      Page(p);
      for (qreal y : {6.5, 9.0, 11.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
      break;
    default:
      break;
  }
}

void PaintWindowGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  switch (id) {
    case ActionId::WindowCascade:
      for (int i = 0; i < 3; ++i) {
        const QRectF r(1.5 + 2.5 * i, 1.5 + 2.5 * i, 8, 7);
        p.fillRect(r, i == 2 ? g.accent : Qt::transparent);
        p.drawRect(r);
      }
      break;
    case ActionId::WindowTileHorizontal:
      p.drawRect(QRectF(2, 2, 12, 5.5));
      p.drawRect(QRectF(2, 8.5, 12, 5.5));
      break;
    case ActionId::WindowTileVertical:
      p.drawRect(QRectF(2, 2, 5.5, 12));
      p.drawRect(QRectF(8.5, 2, 5.5, 12));
      break;
    case ActionId::WindowArrange:
      for (int i = 0; i < 3; ++i) p.fillRect(QRectF(1.5 + 4.5 * i, 11.5, 3.5, 2.5), g.accent);
      p.drawRect(QRectF(1.5, 1.5, 13, 13));
      break;
    case ActionId::WindowMinimizeAll:
      p.drawRect(QRectF(2, 2, 9, 7));
      p.drawRect(QRectF(5, 4.5, 9, 7));
      p.setPen(QPen(g.accent, 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3, 14), QPointF(13, 14));
      break;
    default:
      break;
  }
}

void PaintHelpGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  if (id == ActionId::HelpColorCodes) {
    Dot(p, {4.5, 4.5}, 2.6, kBlue);
    Dot(p, {11.5, 4.5}, 2.6, kRed);
    Dot(p, {4.5, 11.5}, 2.6, kGreen);
    Dot(p, {11.5, 11.5}, 2.6, kYellow);
    return;
  }
  p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
  Dot(p, {8, 4.8}, 1, g.accent);
  p.setPen(QPen(g.accent, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 7.3), QPointF(8, 11.8));
}

void PaintGlyph(ActionId id, QPainter& p, const GlyphPens& g) {
  if (id <= ActionId::FileExit) return PaintFileGlyph(id, p, g);
  if (id <= ActionId::EditDeleteColumns) return PaintEditGlyph(id, p, g);
  if (id <= ActionId::RunCorrelationsMatrix) return PaintRunGlyph(id, p, g);
  if (id <= ActionId::ViewTextOutput) return PaintViewGlyph(id, p, g);
  if (id <= ActionId::WindowMinimizeAll) return PaintWindowGlyph(id, p, g);
  PaintHelpGlyph(id, p, g);
}

// Freedesktop icon names of the commands that have a standard icon.
QString ThemeIconName(ActionId id) {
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
    case ActionId::HelpAbout: return QStringLiteral("help-about");
    default: return {};
  }
}

void PaintMap(QPainter& p, const GlyphPens& g) {
  for (QPointF at : {QPointF(3.5, 4), QPointF(12.5, 5), QPointF(4, 12.5), QPointF(11, 13)})
    Dot(p, at, 1.4, g.ink);
  p.setPen(QPen(g.accent, 1.4, Qt::SolidLine, Qt::RoundCap));
  Arrow(p, {8, 8.5}, {14, 1.5});
  Arrow(p, {8, 8.5}, {1.5, 7});
}

void PaintTable(QPainter& p, const GlyphPens& g) {
  FillCell(p, kGrid, 3, 3, 0, 0, g.accent);
  FillCell(p, kGrid, 3, 3, 1, 0, g.accent);
  FillCell(p, kGrid, 3, 3, 2, 0, g.accent);
  FillCell(p, kGrid, 3, 3, 0, 1, g.accent);
  FillCell(p, kGrid, 3, 3, 0, 2, g.accent);
  Grid(p, kGrid, 3, 3);
}

QIcon Glyph(ActionId id) {
  return GlyphIcon([id](QPainter& p, const GlyphPens& g) { PaintGlyph(id, p, g); });
}

}  // namespace

QIcon ActionIcon(ActionId id) {
  const QString themeName = ThemeIconName(id);
  return themeName.isEmpty() ? Glyph(id) : QIcon::fromTheme(themeName, Glyph(id));
}

QIcon AppIcon() {
  return GlyphIcon(PaintMap);
}

QIcon ChildIcon(core::ChildKind kind) {
  switch (kind) {
    case core::ChildKind::Correlations:
      return Glyph(ActionId::RunCorrelationsMatrix);
    case core::ChildKind::Plot:
      return AppIcon();
    case core::ChildKind::TextOutput:
      return Glyph(ActionId::ViewTextOutput);
    case core::ChildKind::FitDiagram:
      return Glyph(ActionId::ViewFitDiagram);
    default:
      return GlyphIcon(PaintTable);
  }
}

}  // namespace brixview::ui

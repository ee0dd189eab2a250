// The plot window: the map of one run with its View commands, files, printing and copying.
#include "workbench/ui/plot_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPrinter>

#include "workbench/core/app/window_layout.h"
#include "workbench/core/files/text_files.h"
#include "workbench/core/plot/plot_layout.h"
#include "workbench/core/plot/window_captions.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_explorer.h"
#include "workbench/ui/plot_render.h"

namespace brixview::ui {

namespace {

// Empty text gives no lines, because splitting an empty string would leave one empty line. For
// example, "A\nB" gives two lines.
core::PlotText SceneText(bool shown, const QString& text) {
  return {text.isEmpty() ? QStringList() : text.split(u'\n'), shown};
}

}  // namespace

// Members are initialized in declaration order. plot_ is moved in before scene_ reads
// plot_.result, and canvas_ exists before it is handed to the explorer.
PlotWindow::PlotWindow(core::Plot plot, const core::PlotOptions& options, Prompter& prompter,
                       QWidget* parent)
    : ChildWindow(parent),
      plot_(std::move(plot)),
      scene_(core::SceneOfRun(plot_.result, options)),
      style_(DefaultPlotStyle()),
      prompter_(prompter),
      canvas_(new PlotCanvas(scene_, style_, this)),
      explorer_(new PlotExplorer(scene_, plot_.result, canvas_)) {
  setCaption(plot_.caption);
  setFocusProxy(canvas_);
  setAccessibleDescription(QStringLiteral("Map of the observations and variables"));
  // A zoom past its limit reaches the user as the prompter's error box.
  connect(canvas_, &PlotCanvas::zoomLimitReached, this,
          [this](const QString& message) { prompter_.showError(message); });
  resize(core::kNewPlotSize);
}

PlotWindow::~PlotWindow() = default;

QSize PlotWindow::sizeHint() const {
  return core::kNewPlotSize;
}

void PlotWindow::resizeEvent(QResizeEvent*) {
  // The canvas covers the whole window at every size, which is why chartSize is simply the
  // window's size.
  canvas_->setGeometry(rect());
}

void PlotWindow::changed() {
  // Each View setter changes scene_ first and then calls this, so the canvas redraws from the
  // updated scene.
  canvas_->sceneChanged();
}

void PlotWindow::setCaption(const QString& caption) {
  setWindowTitle(caption);
  setAccessibleName(caption);
}

void PlotWindow::setPointsShown(bool shown) {
  scene_.SetObservationsVisible(shown);
  changed();
}

void PlotWindow::setArrowsShown(bool shown) {
  scene_.SetVariablesVisible(shown);
  changed();
}

void PlotWindow::setLabelsShown(bool shown) {
  if (shown)
    scene_.ShowLabels();
  else
    scene_.HideLabels();
  changed();
}

void PlotWindow::setArrowRadius(int radius) {
  scene_.SetArrowRadius(radius);
  changed();
}

void PlotWindow::setPointSize(int size) {
  scene_.SetPointSize(size);
  changed();
}

void PlotWindow::setProportionalArrows(bool proportional) {
  scene_.SetPropArrows(proportional);
  changed();
}

void PlotWindow::setLegendShown(bool shown) {
  // A plot without groups keeps its legend hidden even when asked to show it.
  scene_.SetLegendShown(shown && hasGroups());
  changed();
}

void PlotWindow::zoomOut() {
  scene_.ZoomOut();
  changed();
}

// The frame around the chart (an MDI sub-window) grows with it, so the chart itself ends up
// square.
void PlotWindow::resizeAsRectangle() {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame) frame = this;
  // The frame grows by the difference between the square and the chart. With a 400 by 300 chart
  // squared to 400 by 400, a 410 by 330 frame becomes 410 by 430.
  frame->resize(frame->size() + core::SquareSize(size()) - size());
}

TitleFooter PlotWindow::titleFooter() const {
  // The lines are joined with newlines, which is the reverse of SceneText, so the dialog edits one
  // text per field.
  return {scene_.Title().visible, scene_.Title().lines.join(u'\n'), style_.titleFont,
          scene_.Footer().visible, scene_.Footer().lines.join(u'\n'), style_.footerFont};
}

void PlotWindow::setTitleFooter(const TitleFooter& values) {
  // Both texts and both fonts are applied before a single redraw.
  scene_.SetTitle(SceneText(values.showTitle, values.title));
  scene_.SetFooter(SceneText(values.showFooter, values.footer));
  style_.titleFont = values.titleFont;
  style_.footerFont = values.footerFont;
  changed();
}

void PlotWindow::editTitleFooter() {
  if (const std::optional<TitleFooter> values = prompter_.editTitleFooter(titleFooter()))
    setTitleFooter(*values);
}

// The chart fills the window; the window's own size is right even before it is first shown.
QSize PlotWindow::chartSize() const {
  return size();
}

QImage PlotWindow::chartImage() const {
  // The image is painted afresh from the scene at the chart's size, not taken from the canvas.
  return RenderPlotImage(scene_, style_, chartSize());
}

void PlotWindow::copyAll() {
  QGuiApplication::clipboard()->setImage(chartImage());
}

void PlotWindow::print() {
  QPrinter printer;
  printer.setDocName(windowTitle());
  // The plot is printed only after the dialog is accepted; PrintPlot may raise EBrixError.
  if (prompter_.choosePrinter(printer)) PrintPlot(printer, scene_, style_);
}

QByteArray PlotWindow::fileBytes(core::PlotFileFormat format) const {
  return PlotFileBytes(scene_, style_, chartSize(), format);
}

QString PlotWindow::savedFile() const {
  return core::SavedFileOf(windowTitle());
}

void PlotWindow::save() {
  const QString file = savedFile();
  // The saved file comes from the caption, so a plot never saved has no file and goes through Save
  // As. A later Save reuses savedFormat_, which starts as BMP.
  if (file.isEmpty())
    saveAs();
  else
    writeFile({file, savedFormat_});
}

void PlotWindow::saveAs() {
  const QString path = prompter_.saveFileName(kSavePlotDialog, savedFile());
  // A cancelled dialog gives an empty path, and then nothing is written.
  if (!path.isEmpty()) writeFile(core::ResolvePlotSave(path));
}

void PlotWindow::writeFile(const core::PlotFileTarget& target) {
  // If writing fails, the format and the caption stay as they were, so the next Save still targets
  // the previous file.
  core::WriteWholeFile(target.path, fileBytes(target.format));
  savedFormat_ = target.format;
  // The new caption is what makes savedFile, and so the next Save, point at this file.
  setCaption(core::SavedPlotCaption(target.path));
}

QStringList PlotWindow::textReport() const {
  return core::RunTextReport(plot_.result);
}

QString PlotWindow::exportPrefix() const {
  return core::ExportPrefix(windowTitle());
}

void PlotWindow::exportOutput(const QString& prefix, bool onlyMachineReadable) const {
  // The BMP bytes are given as a function, so they are rendered only when the export asks for
  // them.
  core::ExportOutput(
      *plot_.result.output, prefix, onlyMachineReadable,
      [this] { return fileBytes(core::PlotFileFormat::Bmp); }, textReport());
}

}  // namespace brixview::ui

// The plot window: the map of one run with its View commands, files, printing and copying.
#include "workbench/ui/plot_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>

#include "workbench/core/text_files.h"
#include "workbench/core/window_captions.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_render.h"

namespace brixview::ui {

PlotWindow::PlotWindow(core::Plot plot, const core::PlotDefaults& defaults, QWidget* parent)
    : QWidget(parent),
      plot_(std::move(plot)),
      scene_(core::SceneOfRun(plot_.result, defaults)),
      style_(DefaultPlotStyle()),
      canvas_(new PlotCanvas(scene_, style_, this)) {
  SetCaption(plot_.caption);
  setAccessibleDescription(QStringLiteral("Map of the observations and variables"));
  connect(canvas_, &PlotCanvas::zoomLimitReached, this, &PlotWindow::zoomLimitReached);
  resize(core::kNewPlotSize);
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::resizeEvent(QResizeEvent*) {
  canvas_->setGeometry(rect());
}

void PlotWindow::Changed() {
  canvas_->SceneChanged();
}

void PlotWindow::SetCaption(const QString& caption) {
  setWindowTitle(caption);
  setAccessibleName(caption);
}

void PlotWindow::ZoomOut() {
  scene_.ZoomOut();
  Changed();
}

void PlotWindow::HideLabels() {
  scene_.HideLabels();
  Changed();
}

void PlotWindow::ShowLabels() {
  scene_.ShowLabels();
  Changed();
}

void PlotWindow::SetObservationsVisible(bool visible) {
  scene_.SetObservationsVisible(visible);
  Changed();
}

void PlotWindow::SetVariablesVisible(bool visible) {
  scene_.SetVariablesVisible(visible);
  Changed();
}

void PlotWindow::SetArrowRadius(int radius) {
  scene_.SetArrowRadius(radius);
  Changed();
}

void PlotWindow::SetPointSize(int size) {
  scene_.SetPointSize(size);
  Changed();
}

void PlotWindow::SetPropArrows(bool proportional) {
  scene_.SetPropArrows(proportional);
  Changed();
}

// The frame around the chart (an MDI sub-window) grows with it, so the chart itself ends up
// square.
void PlotWindow::ResizeAsRectangle() {
  const int side = std::max(width(), height());
  QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame) frame = this;
  frame->resize(frame->size() + QSize(side, side) - size());
}

PlotTextBlock PlotWindow::Title() const {
  return {scene_.Title().lines, scene_.Title().visible, style_.titleFont};
}

void PlotWindow::SetTitle(const PlotTextBlock& title) {
  scene_.SetTitle({title.lines, title.visible});
  style_.titleFont = title.font;
  Changed();
}

PlotTextBlock PlotWindow::Footer() const {
  return {scene_.Footer().lines, scene_.Footer().visible, style_.footerFont};
}

void PlotWindow::SetFooter(const PlotTextBlock& footer) {
  scene_.SetFooter({footer.lines, footer.visible});
  style_.footerFont = footer.font;
  Changed();
}

// The chart fills the window; the window's own size is right even before it is first shown.
QSize PlotWindow::ChartSize() const {
  return size();
}

QImage PlotWindow::ChartImage() const {
  return RenderPlotImage(scene_, style_, ChartSize());
}

void PlotWindow::CopyAll() {
  QGuiApplication::clipboard()->setImage(ChartImage());
}

void PlotWindow::Print(QPrinter& printer) {
  PrintPlot(printer, scene_, style_);
}

QByteArray PlotWindow::FileBytes(core::PlotFileFormat format) const {
  return PlotFileBytes(scene_, style_, ChartSize(), format);
}

QString PlotWindow::SavedFile() const {
  return core::SavedFileOf(windowTitle());
}

bool PlotWindow::Save() {
  const QString file = SavedFile();
  if (file.isEmpty()) return false;
  WriteFile({file, savedFormat_});
  return true;
}

void PlotWindow::SaveAs(const QString& path, const QString& selectedFilter) {
  WriteFile(core::ResolvePlotSave(path, selectedFilter));
}

void PlotWindow::WriteFile(const core::PlotFileTarget& target) {
  core::WriteWholeFile(target.path, FileBytes(target.format));
  savedFormat_ = target.format;
  SetCaption(core::SavedPlotCaption(target.path));
}

void PlotWindow::SaveBitmap(const QString& path) const {
  core::WriteWholeFile(path, FileBytes(core::PlotFileFormat::Bmp));
}

QStringList PlotWindow::TextReport() const {
  return core::RunTextReport(plot_.result);
}

QString PlotWindow::ExportPrefix() const {
  return core::ExportPrefix(windowTitle());
}

void PlotWindow::ExportOutput(const QString& prefix, bool onlyMachineReadable) const {
  core::ExportOutput(
      *plot_.result.output, prefix, onlyMachineReadable,
      [this] { return FileBytes(core::PlotFileFormat::Bmp); }, TextReport());
}

}  // namespace brixview::ui

// The fit diagram window: the diagram of one plot's fit, saved, printed and copied.
#include "workbench/ui/fit_diagram_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "workbench/core/files/text_files.h"
#include "workbench/core/run/map_fit.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/fit_diagram_paint.h"
#include "workbench/ui/plot_render.h"
#include "workbench/ui/prompter.h"

namespace brixview::ui {

namespace {

// The lambda holds a reference to diagram, so the Drawing is valid only while that diagram lives;
// each use here passes the window's own diagram_.
Drawing DiagramDrawing(const core::FitDiagram& diagram) {
  return [&diagram](QPainter& painter, QSizeF size) { PaintFitDiagram(painter, diagram, size); };
}

}  // namespace

// The diagram is computed from fit once, here, and kept by value; fit is not stored, so later
// painting, saving and printing use only diagram_.
FitDiagramWindow::FitDiagramWindow(const QString& caption, const core::MapFit& fit,
                                   Prompter& prompter, QWidget* parent)
    : ChildWindow(parent), diagram_(core::MakeFitDiagram(fit)), prompter_(prompter) {
  setWindowTitle(caption);
  setAccessibleName(caption);
  setAccessibleDescription(core::FitDiagramTitle(diagram_.alienation));
  // PaintFitDiagram fills the whole widget with white, so Qt need not erase the background before
  // each paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kInitialSize);
}

void FitDiagramWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFitDiagram(painter, diagram_, size());
}

// Rendered at the window's current size, so the copied image matches what is on screen.
QImage FitDiagramWindow::diagramImage() const {
  return RenderImage(DiagramDrawing(diagram_), size());
}

void FitDiagramWindow::save() {
  if (savedFile_.isEmpty())
    saveAs();
  else
    writeFile({savedFile_, savedFormat_});
}

void FitDiagramWindow::saveAs() {
  // The last saved file is offered as the starting name. An empty path means the dialog was
  // cancelled, and nothing is written.
  const QString path = prompter_.saveFileName(kSavePlotDialog, savedFile_);
  if (!path.isEmpty()) writeFile(core::ResolvePlotSave(path));
}

// The path and format are recorded after the write, so a later Save writes the same file in the
// same format.
void FitDiagramWindow::writeFile(const core::PlotFileTarget& target) {
  core::WriteWholeFile(target.path,
                       DrawingFileBytes(DiagramDrawing(diagram_), size(), target.format));
  savedFile_ = target.path;
  savedFormat_ = target.format;
}

void FitDiagramWindow::print() {
  QPrinter printer;
  printer.setDocName(windowTitle());
  // Nothing is printed unless the printer dialog is confirmed.
  if (prompter_.choosePrinter(printer)) PrintDrawing(printer, DiagramDrawing(diagram_));
}

void FitDiagramWindow::copyAll() {
  QGuiApplication::clipboard()->setImage(diagramImage());
}

}  // namespace brixview::ui

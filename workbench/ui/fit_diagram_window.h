// The fit diagram window (kind FitDiagram): each pair's dissimilarity against its map distance
// with the rank images, for one plot; saved, printed and copied like a plot.
#pragma once

#include "workbench/core/plot/fit_diagram.h"
#include "workbench/core/plot/plot_export.h"
#include "workbench/ui/child_window.h"

namespace brixview::core {
struct MapFit;
}

namespace brixview::ui {

class Prompter;

class FitDiagramWindow : public ChildWindow {
  Q_OBJECT

 public:
  static constexpr QSize kInitialSize{480, 400};

  FitDiagramWindow(const QString& caption, const core::MapFit& fit, Prompter& prompter,
                   QWidget* parent = nullptr);

  core::ChildKind kind() const override { return core::ChildKind::FitDiagram; }
  QSize sizeHint() const override { return kInitialSize; }
  const core::FitDiagram& diagram() const { return diagram_; }
  // The diagram as drawn now, on white.
  QImage diagramImage() const;

  // The file the diagram was saved to, empty before the first Save As.
  QString savedFile() const { return savedFile_; }
  // Writes the diagram again to its file in that file's format; without one, Save As.
  void save() override;
  // The save plot dialog, then the diagram in the format of the chosen name's extension.
  void saveAs() override;
  // The print dialog, then the diagram in landscape orientation.
  void print() override;
  // The diagram as an image on white to the clipboard.
  void copyAll() override;
  bool queryClose() override { return true; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void writeFile(const core::PlotFileTarget& target);

  core::FitDiagram diagram_;
  Prompter& prompter_;
  QString savedFile_;
  core::PlotFileFormat savedFormat_ = core::PlotFileFormat::Bmp;
};

}  // namespace brixview::ui

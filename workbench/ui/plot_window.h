// The plot window (kind Plot): the map of one run with its View commands, its files, printing
// and copying. Its file and title dialogs and its error boxes go through the prompter.
#pragma once

#include <QImage>
#include <QStringList>

#include "workbench/core/options.h"
#include "workbench/core/plot/plot_export.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/core/run/workbench.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/plot_paint.h"
#include "workbench/ui/prompter.h"

class QPrinter;

namespace brixview::ui {

class PlotCanvas;
class PlotExplorer;

class PlotWindow : public ChildWindow {
  Q_OBJECT

 public:
  // Shows the run's result, captioned plot.caption, with the options of a new plot, in a
  // square of core::kNewPlotSize.
  PlotWindow(core::Plot plot, const core::PlotOptions& options, Prompter& prompter,
             QWidget* parent = nullptr);
  ~PlotWindow() override;

  core::ChildKind kind() const override { return core::ChildKind::Plot; }
  // A new plot window's frame (an MDI sub-window) takes this size for the chart.
  QSize sizeHint() const override;
  const core::Plot& plot() const { return plot_; }
  const core::PlotScene& scene() const { return scene_; }
  // "Plot's coefficient of alienation is ... and average of correlations is ...."
  QString hintText() const { return scene_.HintText(); }

  // The View commands. The point series is the observations map, the arrow series the
  // variables map.
  bool pointsShown() const { return scene_.ObservationsVisible(); }
  void setPointsShown(bool shown);
  bool arrowsShown() const { return scene_.VariablesVisible(); }
  void setArrowsShown(bool shown);
  bool labelsShown() const { return scene_.LabelsShown(); }
  void setLabelsShown(bool shown);
  int arrowRadius() const { return scene_.ArrowRadius(); }
  void setArrowRadius(int radius);
  int pointSize() const { return scene_.PointSize(); }
  void setPointSize(int size);
  bool proportionalArrows() const { return scene_.PropArrows(); }
  void setProportionalArrows(bool proportional);
  void zoomOut();
  // The legend of the groups; a plot without groups has none to show.
  bool hasGroups() const { return !plot_.result.groups.IsEmpty(); }
  bool legendShown() const { return scene_.LegendShown(); }
  void setLegendShown(bool shown);
  // Selection, tooltips, keyboard and search on the map.
  PlotExplorer& explorer() const { return *explorer_; }
  PlotCanvas* canvas() const { return canvas_; }
  // Makes the chart square: the shorter side becomes as long as the longer one.
  void resizeAsRectangle();
  TitleFooter titleFooter() const;
  void setTitleFooter(const TitleFooter& values);
  // The title and footer dialog, applied after OK.
  void editTitleFooter();

  // The chart as it is drawn now: its size, and its image on white.
  QSize chartSize() const;
  QImage chartImage() const;

  // The file the plot was saved to, empty before the first Save As.
  QString savedFile() const;
  // Writes the plot again to its file in that file's format; without one, Save As.
  void save() override;
  // The save plot dialog, then the plot in the format of the chosen name's extension; the
  // window is then captioned "Plot - " + the file.
  void saveAs() override;
  // The print dialog, then the chart in landscape orientation.
  void print() override;
  // The chart as an image on white to the clipboard.
  void copyAll() override;
  bool queryClose() override { return true; }

  // The text report of the run (the text output window's lines and the export's ".txt").
  QStringList textReport() const;
  // The prefix offered by the export dialog.
  QString exportPrefix() const;
  // Writes the export files with the prefix; raises EBrixError at the first file that cannot
  // be written, keeping those before it.
  void exportOutput(const QString& prefix, bool onlyMachineReadable) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void changed();
  void setCaption(const QString& caption);
  void writeFile(const core::PlotFileTarget& target);
  QByteArray fileBytes(core::PlotFileFormat format) const;

  core::Plot plot_;
  core::PlotScene scene_;
  PlotStyle style_;
  Prompter& prompter_;
  PlotCanvas* canvas_;
  PlotExplorer* explorer_;
  core::PlotFileFormat savedFormat_ = core::PlotFileFormat::Bmp;
};

}  // namespace brixview::ui

// The plot window (kind 2): the map of one run with its View commands, its files, printing and
// copying. The main window asks for file names and shows messages; this window does the rest.
#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include "workbench/core/plot_export.h"
#include "workbench/core/plot_layout.h"
#include "workbench/core/plot_scene.h"
#include "workbench/core/workbench.h"
#include "workbench/ui/plot_paint.h"

class QPrinter;

namespace brixview::ui {

class PlotCanvas;

// The title or the footer of a plot as its dialog edits it.
struct PlotTextBlock {
  QStringList lines;
  bool visible = false;
  QFont font;
};

class PlotWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kKind = 2;

  // Shows the run's result, captioned plot.caption, with the options of a new plot, in a
  // square of core::kNewPlotSize.
  PlotWindow(core::Plot plot, const core::PlotDefaults& defaults, QWidget* parent = nullptr);
  ~PlotWindow() override;

  int Kind() const { return kKind; }
  // A new plot window's frame (an MDI sub-window) takes this size for the chart.
  QSize sizeHint() const override { return core::kNewPlotSize; }
  const core::Plot& Plot() const { return plot_; }
  const core::PlotScene& Scene() const { return scene_; }
  // "Plot's coefficient of alienation is ... and average of correlations is ...."
  QString HintText() const { return scene_.HintText(); }

  void ZoomOut();
  bool LabelsShown() const { return scene_.LabelsShown(); }
  void HideLabels();
  void ShowLabels();
  bool ObservationsVisible() const { return scene_.ObservationsVisible(); }
  void SetObservationsVisible(bool visible);
  bool VariablesVisible() const { return scene_.VariablesVisible(); }
  void SetVariablesVisible(bool visible);
  int ArrowRadius() const { return scene_.ArrowRadius(); }
  void SetArrowRadius(int radius);
  int PointSize() const { return scene_.PointSize(); }
  void SetPointSize(int size);
  bool PropArrows() const { return scene_.PropArrows(); }
  void SetPropArrows(bool proportional);
  // Makes the chart square: the shorter side becomes as long as the longer one.
  void ResizeAsRectangle();

  PlotTextBlock Title() const;
  void SetTitle(const PlotTextBlock& title);
  PlotTextBlock Footer() const;
  void SetFooter(const PlotTextBlock& footer);

  // The chart as it is drawn now: its size, and its image on white.
  QSize ChartSize() const;
  QImage ChartImage() const;
  // The chart as an image on white to the clipboard.
  void CopyAll();
  // Prints the chart in landscape orientation; raises EBrixError when the printer fails.
  void Print(QPrinter& printer);

  // The file the plot was saved to, empty before the first Save As.
  QString SavedFile() const;
  // Writes the plot again to its file in that file's format; false when it has none yet (the
  // caller then asks for one and calls SaveAs). Raises EBrixError when the file cannot be
  // written.
  bool Save();
  // Writes the plot to path, in the format of its extension or else of the selected filter
  // (core::PlotSaveFilters), and captions the window "Plot - " + the file.
  void SaveAs(const QString& path, const QString& selectedFilter = {});
  // Writes the chart as a BMP file of the chart's size.
  void SaveBitmap(const QString& path) const;

  // The text report of the run (the text output window's lines and the export's ".txt").
  QStringList TextReport() const;
  // The prefix offered by the export dialog.
  QString ExportPrefix() const;
  // Writes the export files with the prefix; raises EBrixError at the first file that cannot
  // be written, keeping those before it.
  void ExportOutput(const QString& prefix, bool onlyMachineReadable) const;

 signals:
  // A zoom went past the limit; the main window shows the message in an error box.
  void zoomLimitReached(const QString& message);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Changed();
  void SetCaption(const QString& caption);
  void WriteFile(const core::PlotFileTarget& target);
  QByteArray FileBytes(core::PlotFileFormat format) const;

  core::Plot plot_;
  core::PlotScene scene_;
  PlotStyle style_;
  PlotCanvas* canvas_;
  core::PlotFileFormat savedFormat_ = core::PlotFileFormat::Bmp;
};

}  // namespace brixview::ui

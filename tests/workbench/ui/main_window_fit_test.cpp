// The fit commands of the main window on real plot windows: Show Fit rings the markers and
// follows the active plot, Fit Diagram opens a window that saves, prints and copies like a plot.
#include <QApplication>
#include <QClipboard>

#include "tests/workbench/ui/main_window_fixture.h"
#include "workbench/core/plot/fit_view.h"
#include "workbench/core/run/map_fit.h"
#include "workbench/ui/fit_diagram_window.h"

namespace brixview::ui {
namespace {

using core::ActionId;

class MainWindowFit : public MainWindowTest {
 protected:
  // The plot of pipeline.out with the fit of its map to dissimilarities that put the first
  // observation beside the last one.
  PlotWindow* AddFittedPlot() {
    core::Plot plot = MakePlot(QStringLiteral("Plot 1 - /d/t.tbl"));
    const core::TBrixelOutputFile& out = *plot.result.output;
    const std::vector<double> x(out.PointX.begin(), out.PointX.end());
    const std::vector<double> y(out.PointY.begin(), out.PointY.end());
    std::vector<double> truthX = x, truthY = y;
    truthX[0] = x.back() + 1, truthY[0] = y.back() + 1;
    std::vector<float> dissimilarity;
    for (std::size_t i = 0; i < x.size(); ++i)
      for (std::size_t j = i + 1; j < x.size(); ++j)
        dissimilarity.push_back(float(std::hypot(truthX[i] - truthX[j], truthY[i] - truthY[j])));
    plot.result.fit = std::make_shared<const core::MapFit>(core::FitMap(x, y, dissimilarity));
    auto* window = new PlotWindow(std::move(plot), this->window->plotOptions(), prompter);
    this->window->addChild(window);
    return window;
  }
  QAction* Action(ActionId id) const { return window->action(id); }
};

// Where the ring of observation i lies, right of its marker, in the chart as drawn.
QPoint RingPixel(const PlotWindow& plot, int i) {
  const PlotStyle pixels = InPixels(DefaultPlotStyle());
  const core::PlotLayout layout = LayoutFor(plot.scene(), pixels, plot.chartSize());
  const QList<core::FitRing> rings = core::FitRings(plot.scene(), layout);
  const core::FitRing& ring = rings[i];
  return (ring.at + QPointF(ring.radius, 0)).toPoint();
}

TEST_F(MainWindowFit, ShowFitRingsTheMarkersOfTheActivePlot) {
  PlotWindow* plain = AddPlot();
  EXPECT_FALSE(Action(ActionId::ViewShowFit)->isEnabled());
  EXPECT_FALSE(Action(ActionId::ViewFitDiagram)->isEnabled());
  PlotWindow* fitted = AddFittedPlot();
  EXPECT_TRUE(Action(ActionId::ViewShowFit)->isEnabled());
  EXPECT_FALSE(Action(ActionId::ViewShowFit)->isChecked());
  const QImage before = fitted->chartImage();

  Trigger(ActionId::ViewShowFit);
  EXPECT_TRUE(fitted->fitShown());
  EXPECT_TRUE(Action(ActionId::ViewShowFit)->isChecked());
  const QImage after = fitted->chartImage();
  const std::vector<double>& fit = fitted->fit()->fit;
  const int worst = int(std::max_element(fit.begin(), fit.end()) - fit.begin());
  const QPoint ring = RingPixel(*fitted, worst);
  EXPECT_EQ(after.pixelColor(ring), QColor::fromRgb(core::FitColor(fit[worst])));
  EXPECT_EQ(before.pixelColor(ring), QColor(Qt::white));

  // The check follows the active plot.
  window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(plain->parentWidget()));
  EXPECT_FALSE(Action(ActionId::ViewShowFit)->isChecked());
  EXPECT_FALSE(Action(ActionId::ViewShowFit)->isEnabled());
  window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fitted->parentWidget()));
  EXPECT_TRUE(Action(ActionId::ViewShowFit)->isChecked());
  Trigger(ActionId::ViewShowFit);
  EXPECT_FALSE(fitted->fitShown());
  EXPECT_EQ(fitted->chartImage(), before);
}

TEST_F(MainWindowFit, FitDiagramSavesPrintsAndCopiesLikeAPlot) {
  const PlotWindow* plot = AddFittedPlot();
  Trigger(ActionId::ViewFitDiagram);
  auto* diagram = qobject_cast<FitDiagramWindow*>(window->activeChild());
  ASSERT_TRUE(diagram);
  EXPECT_EQ(diagram->windowTitle(), "Fit Diagram 1 - /d/t.tbl");
  EXPECT_EQ(diagram->kind(), core::ChildKind::FitDiagram);
  EXPECT_EQ(diagram->diagram().points.size(), 10);
  EXPECT_NEAR(diagram->diagram().alienation, plot->fit()->alienation, 1e-12);
  // The Plot commands leave with the plot; saving, printing and copying stay.
  EXPECT_FALSE(Action(ActionId::ViewShowFit)->isEnabled());
  EXPECT_TRUE(Action(ActionId::FileSaveAs)->isEnabled());

  const QImage image = diagram->diagramImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 20);  // the step line

  struct Case {
    const char* name;
    QByteArray start;
  };
  const Case cases[] = {{"fit.png", "\x89PNG"}, {"fit.svg", "<?xml"}, {"fit", "BM"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.saveNames = {dir.file(c.name)};
    Trigger(ActionId::FileSaveAs);
    const QString written = dir.file(c.name) + (QString(c.name).contains('.') ? "" : ".bmp");
    EXPECT_TRUE(ReadBytes(written).startsWith(c.start));
    EXPECT_EQ(diagram->savedFile(), written);
  }
  QFile::remove(dir.file("fit.bmp"));
  Trigger(ActionId::FileSave);  // to the file it was saved to last
  EXPECT_TRUE(ReadBytes(dir.file("fit.bmp")).startsWith("BM"));

  prompter.printFiles = {dir.file("fit.pdf")};
  Trigger(ActionId::FilePrint);
  EXPECT_TRUE(ReadBytes(dir.file("fit.pdf")).startsWith("%PDF"));
  Trigger(ActionId::FileCopyAll);
  EXPECT_EQ(QApplication::clipboard()->image().size(), diagram->size());
}

}  // namespace
}  // namespace brixview::ui

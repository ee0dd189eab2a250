// The plot window: creation, mouse zoom with its limit, View commands, title and footer, the
// hint in the status bar, files, export and the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <numbers>

#include "tests/workbench/test_support.h"
#include "tests/workbench/ui/plot_test_support.h"
#include "workbench/core/plot_layout.h"
#include "workbench/ui/plot_canvas.h"
#include "workbench/ui/plot_window.h"

using namespace brixview;
using namespace brixview::ui;

namespace {

class PlotWindowTest : public testing::Test {
 protected:
  PlotCanvas* Canvas() { return window.findChild<PlotCanvas*>(); }
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Canvas(), to);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
  }

  core::ScratchDir dir;
  PlotWindow window{MakePlot(), {7, 30, true}};
};

TEST_F(PlotWindowTest, OpensSquareWithTheCaptionAndTheOptions) {
  EXPECT_EQ(window.windowTitle(), "Plot 1 - judges.tbl");
  EXPECT_EQ(window.Kind(), 2);
  EXPECT_EQ(window.size(), core::kNewPlotSize);
  EXPECT_EQ(window.ChartSize(), core::kNewPlotSize);
  EXPECT_EQ(window.PointSize(), 7);
  EXPECT_EQ(window.ArrowRadius(), 30);
  EXPECT_TRUE(window.PropArrows());
  EXPECT_EQ(window.Scene().Points().size(), 5);
  EXPECT_EQ(window.Scene().Points()[0].label, "Ann");
}

TEST_F(PlotWindowTest, MouseZoomTellsTheLimitOnceAndZoomOutShowsAll) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QSignalSpy limit(&window, &PlotWindow::zoomLimitReached);
  Drag({100, 100}, {102, 102});  // a click, not a zoom
  EXPECT_FALSE(window.Scene().Zoomed());
  Drag({130, 130}, {100, 100});
  EXPECT_TRUE(window.Scene().Zoomed());
  EXPECT_NEAR(window.Scene().Ranges().x.Width(), 30 * 110.0 / (371 - 16), 0.01);
  EXPECT_EQ(limit.count(), 0);
  Drag({100, 100}, {110, 110});  // about a quarter of a unit: widened twice
  ASSERT_EQ(limit.count(), 1);
  EXPECT_EQ(limit.at(0).at(0).toString(), "It is impossible to zoom in any further.");
  EXPECT_GE(window.Scene().Ranges().x.Width(), 1);
  EXPECT_LT(window.Scene().Ranges().x.Width(), 2.6);
  window.ZoomOut();
  EXPECT_FALSE(window.Scene().Zoomed());
}

TEST_F(PlotWindowTest, ViewCommandsChangeTheScene) {
  window.HideLabels();
  EXPECT_FALSE(window.LabelsShown());
  EXPECT_TRUE(window.Scene().Points()[0].label.isEmpty());
  window.ShowLabels();
  EXPECT_EQ(window.Scene().Points()[4].label, "Eve");
  window.SetObservationsVisible(false);
  window.SetVariablesVisible(false);
  EXPECT_FALSE(window.ObservationsVisible());
  EXPECT_FALSE(window.VariablesVisible());
  window.SetArrowRadius(10);
  window.SetPropArrows(false);
  window.SetPointSize(12);
  EXPECT_NEAR(window.Scene().Arrows()[0].tip.x(),
              window.Scene().Gravity().x() + 10 * std::cos(47.221 * std::numbers::pi / 180), 1e-4);
  EXPECT_EQ(window.PointSize(), 12);
}

TEST_F(PlotWindowTest, TitleAndFooterKeepWhatTheDialogGives) {
  QFont font(QStringLiteral("Serif"));
  font.setPointSize(14);
  window.SetTitle({{"Judges", "1977"}, true, font});
  window.SetFooter({{"lawyers"}, false, font});
  EXPECT_EQ(window.Title().lines, QStringList({"Judges", "1977"}));
  EXPECT_TRUE(window.Title().visible);
  EXPECT_EQ(window.Title().font, font);
  EXPECT_FALSE(window.Footer().visible);
  EXPECT_TRUE(window.Scene().Title().Shown());
}

TEST_F(PlotWindowTest, HintShowsInTheStatusBarWhileTheMouseIsOverThePlot) {
  QMainWindow main;
  main.statusBar();
  auto* plot = new PlotWindow(MakePlot(), {});
  main.setCentralWidget(plot);
  PlotCanvas* canvas = plot->findChild<PlotCanvas*>();
  QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
  QApplication::sendEvent(canvas, &enter);
  EXPECT_EQ(main.statusBar()->currentMessage(), plot->HintText());
  EXPECT_EQ(plot->HintText(),
            "Plot's coefficient of alienation is 0.08 and average of correlations is 0.78.");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(canvas, &leave);
  EXPECT_TRUE(main.statusBar()->currentMessage().isEmpty());
}

TEST_F(PlotWindowTest, SaveAsNamesTheWindowAndSaveWritesThatFileAgain) {
  EXPECT_TRUE(window.SavedFile().isEmpty());
  EXPECT_FALSE(window.Save());
  window.SaveAs(dir.file("map"), core::PlotSaveFilters()[1]);
  const QString png = dir.file("map.png");
  EXPECT_EQ(window.windowTitle(), "Plot - " + png);
  EXPECT_EQ(window.SavedFile(), png);
  EXPECT_EQ(QImage(png, "PNG").size(), core::kNewPlotSize);
  QFile::remove(png);
  EXPECT_TRUE(window.Save());
  EXPECT_TRUE(core::ReadBytes(png).startsWith("\x89PNG"));
  window.SaveBitmap(dir.file("map.bmp"));
  EXPECT_EQ(QImage(dir.file("map.bmp"), "BMP").size(), core::kNewPlotSize);
}

TEST_F(PlotWindowTest, ExportWritesTheFilesOfTheCaptionsPrefix) {
  core::Plot plot = MakePlot("Plot 12 - " + dir.file("judges.tbl"));
  PlotWindow exported(std::move(plot), {});
  EXPECT_EQ(exported.ExportPrefix(), dir.file("judges.tbl"));
  exported.ExportOutput(exported.ExportPrefix(), false);
  for (const char* extension : {".bmp", ".txt", ".obs", ".var", ".coa"})
    EXPECT_TRUE(QFile::exists(dir.file("judges.tbl") + extension)) << extension;
  EXPECT_EQ(QImage(dir.file("judges.tbl.bmp")).size(), exported.ChartSize());
  EXPECT_EQ(core::ReadBytes(dir.file("judges.tbl.txt")),
            (exported.TextReport().join("\r\n") + "\r\n").toUtf8());
}

TEST_F(PlotWindowTest, CopyAllPutsTheChartOnWhiteOnTheClipboard) {
  window.CopyAll();
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_EQ(copied.size(), window.ChartSize());
  EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(PlotWindowTest, ResizeAsRectangleMakesTheChartSquare) {
  window.resize(300, 200);
  window.ResizeAsRectangle();
  EXPECT_EQ(window.size(), QSize(300, 300));
  QMdiArea area;
  area.resize(900, 900);
  auto* plot = new PlotWindow(MakePlot(), {});
  QMdiSubWindow* frame = area.addSubWindow(plot);
  area.show();
  frame->resize(250, 420);
  const int longer = plot->height();
  ASSERT_LT(plot->width(), longer);
  plot->ResizeAsRectangle();
  EXPECT_EQ(plot->size(), QSize(longer, longer));
}

}  // namespace

// The plot window on its own: creation, mouse zoom with its limit, View commands, export and
// Resize as Rectangle (the commands through the main window: main_window_plots_test).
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
#include <QWheelEvent>
#include <cmath>
#include <numbers>

#include "workbench/ui/plot_window.h"
#include "tests/workbench/test_support.h"
#include "tests/workbench/ui/plot_test_support.h"
#include "tests/workbench/ui/ui_test_support.h"
#include "workbench/core/plot/plot_layout.h"
#include "workbench/ui/plot_canvas.h"

using namespace brixview;
using namespace brixview::ui;

namespace {

class PlotWindowTest : public testing::Test {
 protected:
  // The canvas is looked up on each call rather than stored.
  PlotCanvas* Canvas() { return window.findChild<PlotCanvas*>(); }
  // A plain left drag with no modifiers, which zooms the plot when it is long enough.
  void Drag(QPoint from, QPoint to) {
    QTest::mousePress(Canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Canvas(), to);
    QTest::mouseRelease(Canvas(), Qt::LeftButton, {}, to);
  }

  core::ScratchDir dir;
  FakePrompter prompter;
  // Declared after prompter, so that prompter is constructed before the window that receives it
  // and destroyed after it. The default MakePlot gives the caption "Plot 1 - judges.tbl".
  PlotWindow window{MakePlot(), {7, 30, true}, prompter};
};

TEST_F(PlotWindowTest, OpensSquareWithTheCaptionAndTheOptions) {
  EXPECT_EQ(window.windowTitle(), "Plot 1 - judges.tbl");
  EXPECT_EQ(window.kind(), core::ChildKind::Plot);
  EXPECT_EQ(window.size(), core::kNewPlotSize);
  EXPECT_EQ(window.chartSize(), core::kNewPlotSize);
  EXPECT_EQ(window.pointSize(), 7);
  EXPECT_EQ(window.arrowRadius(), 30);
  EXPECT_TRUE(window.proportionalArrows());
  EXPECT_EQ(window.scene().Points().size(), 5);
  EXPECT_EQ(window.scene().Points()[0].label, "Ann");
}

TEST_F(PlotWindowTest, MouseZoomTellsTheLimitOnceAndZoomOutShowsAll) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A 2-pixel movement counts as a click.
  Drag({100, 100}, {102, 102});  // a click, not a zoom
  EXPECT_FALSE(window.scene().Zoomed());
  // The drag runs up and to the left, and it still zooms to the rectangle between the two corners.
  Drag({130, 130}, {100, 100});
  EXPECT_TRUE(window.scene().Zoomed());
  // The 30 dragged pixels are 30 of the 355 pixels of the mapping rectangle. Taking 110 as the
  // full width, they leave about 9.3 data units.
  EXPECT_NEAR(window.scene().Ranges().x.Width(), 30 * 110.0 / (371 - 16), 0.01);
  EXPECT_TRUE(prompter.errors.isEmpty());
  // 10 pixels of the 9.3-unit view are about 0.26 units.
  Drag({100, 100}, {110, 110});  // about a quarter of a unit: widened twice
  EXPECT_EQ(prompter.errors, QStringList{"It is impossible to zoom in any further."});
  EXPECT_GE(window.scene().Ranges().x.Width(), 1);
  EXPECT_LT(window.scene().Ranges().x.Width(), 2.6);
  window.zoomOut();
  EXPECT_FALSE(window.scene().Zoomed());
}

TEST_F(PlotWindowTest, TheWheelZoomsAboutTheCursorAndAMiddleDragPans) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPointF cursor(100, 120);
  const auto dataAt = [this](QPointF view) {
    return core::PlotMapping(window.scene().Ranges(), QRectF(8, 8, 371 - 16, 371 - 16)).ToData(view);
  };
  const QPointF under = dataAt(cursor);
  // An angle delta of 240 is two standard wheel steps of 120.
  QWheelEvent wheel(cursor, Canvas()->mapToGlobal(cursor), {}, {0, 240}, Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(Canvas(), &wheel);
  EXPECT_NEAR(window.scene().Ranges().x.Width(), 110 * 0.64, 1e-9);
  // The data point under the cursor stays under the cursor after the zoom.
  EXPECT_NEAR(dataAt(cursor).x(), under.x(), 1e-9);
  EXPECT_NEAR(dataAt(cursor).y(), under.y(), 1e-9);

  const double left = window.scene().Ranges().x.min;
  QTest::mousePress(Canvas(), Qt::MiddleButton, {}, {200, 200});
  QTest::mouseMove(Canvas(), {150, 200});
  QTest::mouseRelease(Canvas(), Qt::MiddleButton, {}, {150, 200});
  // Dragging the content 50 pixels left moves the visible range right by 50 pixels' worth of data,
  // and the width stays the same.
  EXPECT_NEAR(window.scene().Ranges().x.min, left + 50 * 110 * 0.64 / (371 - 16), 1e-9);
  EXPECT_NEAR(window.scene().Ranges().x.Width(), 110 * 0.64, 1e-9);
  EXPECT_TRUE(prompter.errors.isEmpty());
  window.zoomOut();
  EXPECT_FALSE(window.scene().Zoomed());
}

TEST_F(PlotWindowTest, ViewCommandsChangeTheScene) {
  window.setLabelsShown(false);
  EXPECT_FALSE(window.labelsShown());
  EXPECT_TRUE(window.scene().Points()[0].label.isEmpty());
  window.setLabelsShown(true);
  EXPECT_EQ(window.scene().Points()[4].label, "Eve");
  window.setPointsShown(false);
  window.setArrowsShown(false);
  EXPECT_FALSE(window.pointsShown());
  EXPECT_FALSE(window.arrowsShown());
  window.setArrowRadius(10);
  window.setProportionalArrows(false);
  window.setPointSize(12);
  // With proportional arrows off, the tip lies at the new radius 10 from gravity along the arrow's
  // angle, and the expected value uses no correlation.
  EXPECT_NEAR(window.scene().Arrows()[0].tip.x(),
              window.scene().Gravity().x() + 10 * std::cos(47.221 * std::numbers::pi / 180), 1e-4);
  EXPECT_EQ(window.pointSize(), 12);
}

TEST_F(PlotWindowTest, ExportWritesTheFilesOfTheCaptionsPrefix) {
  core::Plot plot = MakePlot("Plot 12 - " + dir.file("judges.tbl"));
  PlotWindow exported(std::move(plot), {}, prompter);
  // The prefix is the caption without its "Plot 12 - " part, here the table's full path.
  EXPECT_EQ(exported.exportPrefix(), dir.file("judges.tbl"));
  exported.exportOutput(exported.exportPrefix(), false);
  for (const char* extension : {".bmp", ".txt", ".obs", ".var", ".coa"})
    EXPECT_TRUE(QFile::exists(dir.file("judges.tbl") + extension)) << extension;
  EXPECT_EQ(QImage(dir.file("judges.tbl.bmp")).size(), exported.chartSize());
  // Each line of the text report ends with CRLF, the last line included.
  EXPECT_EQ(core::ReadBytes(dir.file("judges.tbl.txt")),
            (exported.textReport().join("\r\n") + "\r\n").toUtf8());
}

TEST_F(PlotWindowTest, ResizeAsRectangleMakesTheChartSquare) {
  window.resize(300, 200);
  window.resizeAsRectangle();
  // A top-level window is squared to its longer side: 300 by 200 becomes 300 by 300.
  EXPECT_EQ(window.size(), QSize(300, 300));
  QMdiArea area;
  area.resize(900, 900);
  auto* plot = new PlotWindow(MakePlot(), {}, prompter);
  QMdiSubWindow* frame = area.addSubWindow(plot);
  area.show();
  // Inside an MDI frame the plot window is smaller than its frame, so the expected square is taken
  // from the plot's own height.
  frame->resize(250, 420);
  const int longer = plot->height();
  ASSERT_LT(plot->width(), longer);
  plot->resizeAsRectangle();
  EXPECT_EQ(plot->size(), QSize(longer, longer));
}

}  // namespace

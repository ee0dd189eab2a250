// The drawing of a plot: pixels where they matter, a control image under a colour tolerance,
// the file formats and the printer.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "workbench/ui/plot_render.h"
#include "tests/workbench/test_support.h"
#include "tests/workbench/ui/plot_test_support.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/core/run/colors.h"

using namespace brixview;
using namespace brixview::ui;

namespace {

constexpr QSize kSize{230, 230};

// Blue at (0, 0), green at (100, 100), an automatic colour at (100, 0); one arrow straight up
// to (50, 80); large markers so that their centres are solid.
class PlotRenderTest : public testing::Test {
 protected:
  // Point size 10, arrow radius 30 and proportional arrows, as the {7, 30, true} of the plot
  // window test shows. The one arrow at angle 90 has correlation 1, so its tip is 30 units
  // straight above the centre of gravity: (50, 50) becomes (50, 80).
  PlotRenderTest()
      : plot(MakePlot({{0, 0}, {100, 100}, {100, 0}}, {1, 3, core::kAutomaticColor}, {90})),
        scene(core::SceneOfRun(plot.result, {10, 30, true})) {}

  // Uses the same layout as the renderer for kSize, so a data point maps to the pixel where its
  // marker was drawn.
  QPointF ViewOf(QPointF data) const {
    return LayoutFor(scene, InPixels(style), kSize).mapping.ToView(data);
  }
  static QColor At(const QImage& image, QPointF at) { return image.pixelColor(at.toPoint()); }

  core::Plot plot;
  core::PlotScene scene;
  PlotStyle style = DefaultPlotStyle();
};

// The size of a PDF file's first page in points.
QSizeF PdfPageSize(const QByteArray& pdf) {
  // Reads the first /MediaBox in the bytes as Latin-1 text. An empty QSizeF means no box was
  // found, and that fails any size comparison.
  const QRegularExpressionMatch box =
      QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])").match(QString::fromLatin1(pdf));
  return box.hasMatch() ? QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()) : QSizeF();
}

// Red dominant and the other two channels well below it, with room for antialiasing around the
// shaft's pixels.
bool Reddish(QColor c) {
  return c.red() >= 200 && c.green() <= 140 && c.blue() <= 140;
}

TEST_F(PlotRenderTest, PointsArrowsAndGroundWhereTheyBelong) {
  const QImage image = RenderPlotImage(scene, style, kSize);
  ASSERT_EQ(image.size(), kSize);
  EXPECT_TRUE(ColorsNear(At(image, ViewOf({0, 0})), QColor(0x0000FF)));
  EXPECT_TRUE(ColorsNear(At(image, ViewOf({100, 100})), QColor(0x008000)));
  // The third point has no colour code of its own, so it takes the colour that core::PointColor
  // gives for it.
  EXPECT_TRUE(ColorsNear(At(image, ViewOf({100, 0})), QColor::fromRgb(core::PointColor(0, 2))));
  // The shaft just below the tip, and the head at the centre of gravity.
  EXPECT_TRUE(Reddish(At(image, ViewOf({50, 80}) + QPointF(0, 3))));
  EXPECT_TRUE(Reddish(At(image, ViewOf({50, 50}) + QPointF(0, -2))));
  const core::PlotLayout layout = LayoutFor(scene, InPixels(style), kSize);
  const QRectF label = layout.arrows[0].label.rect;
  // View y grows downwards, so a smaller bottom puts the label above the tip.
  EXPECT_LT(label.bottom(), ViewOf({50, 80}).y());
  EXPECT_TRUE(ColorsNear(At(image, label.topLeft() + QPointF(1, 1)), Qt::yellow));
  // The two corners and two data positions lie off every marker, the shaft and the label, so they
  // must stay the exact white background.
  for (QPointF empty : {QPointF(1, 1), QPointF(228, 228), ViewOf({20, 60}), ViewOf({80, 30})})
    EXPECT_EQ(At(image, empty), QColor(Qt::white)) << empty.x() << ", " << empty.y();
}

TEST_F(PlotRenderTest, HiddenSeriesAreNotDrawn) {
  // With both series hidden, the marker centre and the shaft pixel checked by the first test must
  // be pure background.
  scene.SetObservationsVisible(false);
  scene.SetVariablesVisible(false);
  const QImage image = RenderPlotImage(scene, style, kSize);
  EXPECT_EQ(At(image, ViewOf({0, 0})), QColor(Qt::white));
  EXPECT_EQ(At(image, ViewOf({50, 80}) + QPointF(0, 3)), QColor(Qt::white));
}

// Without texts, whose glyphs differ from one machine's fonts to another's.
TEST_F(PlotRenderTest, MatchesTheControlImage) {
  const core::PlotScene unlabelled(*plot.result.output, plot.result.colors, {}, {}, {10, 30, true});
  // The size must equal the control image's. On a size mismatch, DifferentPixels counts every
  // pixel, which fails the test.
  const QImage image = RenderPlotImage(unlabelled, style, {120, 120});
  const QImage control(QStringLiteral(BRIX_SOURCE_DIR "/tests/workbench/data/plot_control.png"));
  const qsizetype different = DifferentPixels(image, control.convertToFormat(image.format()));
  // At most 72 of the 14400 pixels, half a percent, may differ beyond the colour tolerance.
  if (different > 120 * 120 / 200) {
    // Saved in the working directory so the drawing can be inspected, or used as the new control
    // image.
    image.save(QDir::current().filePath(QStringLiteral("plot_control.actual.png")));
    FAIL() << different << " pixels differ; the drawing is in plot_control.actual.png";
  }
}

TEST_F(PlotRenderTest, TitleAndFooterAreDrawnInTheirStrips) {
  scene.SetTitle({{"Judges"}, true});
  scene.SetFooter({{"1977"}, true});
  const core::PlotLayout layout = LayoutFor(scene, InPixels(style), kSize);
  const QImage image = RenderPlotImage(scene, style, kSize);
  for (const QRectF strip : {layout.title, layout.footer}) {
    ASSERT_FALSE(strip.isEmpty());
    bool inked = false;
    // Scans every row of the strip across the full width for one dark pixel (HSV value below 100),
    // which only drawn text can give on the white ground.
    for (int y = int(strip.top()); y < int(strip.bottom()); ++y)
      for (int x = 0; x < kSize.width(); ++x) inked = inked || image.pixelColor(x, y).value() < 100;
    EXPECT_TRUE(inked);
  }
}

TEST_F(PlotRenderTest, EveryFileFormatHoldsTheDrawing) {
  for (const core::PlotFileFormat format : {core::PlotFileFormat::Bmp, core::PlotFileFormat::Png}) {
    // Bitmap formats are decoded back and must keep the pixel size and the blue point.
    const QImage image = QImage::fromData(PlotFileBytes(scene, style, kSize, format));
    ASSERT_EQ(image.size(), kSize);
    EXPECT_TRUE(ColorsNear(At(image, ViewOf({0, 0})), QColor(0x0000FF)));
  }
  // "BM" is the signature that opens every BMP file.
  EXPECT_TRUE(PlotFileBytes(scene, style, kSize, core::PlotFileFormat::Bmp).startsWith("BM"));

  const QByteArray svg = PlotFileBytes(scene, style, kSize, core::PlotFileFormat::Svg);
  // The SVG's coordinate box is the chart size in pixels, so ViewOf positions hold for it as well.
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 230 230\""));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  QImage drawn(kSize, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  QPainter painter(&drawn);
  // Rasterised onto white at kSize, so the same view position must show the green marker.
  renderer.render(&painter);
  painter.end();
  EXPECT_TRUE(ColorsNear(At(drawn, ViewOf({100, 100})), QColor(0x008000)));

  const QByteArray pdf = PlotFileBytes(scene, style, kSize, core::PlotFileFormat::Pdf);
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_EQ(PdfPageSize(pdf), QSizeF(173, 173));  // 230 pixels of 1/96 inch, in whole points
}

TEST_F(PlotRenderTest, PrintsEachCopyInLandscapeAndRestoresTheOrientation) {
  core::ScratchDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.file("plot.pdf"));
  // Portrait is set first so that the test can see PrintPlot switch to landscape and then switch
  // back.
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setCopyCount(2);
  PrintPlot(printer, scene, style);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  const QByteArray pdf = core::ReadBytes(dir.file("plot.pdf"));
  const QSizeF page = PdfPageSize(pdf);
  // A page wider than it is tall shows that the copies were printed in landscape.
  EXPECT_GT(page.width(), page.height());
  EXPECT_TRUE(pdf.contains("/Count 2")) << "a page per copy";
}

}  // namespace

// The chart of a plot window: draws the plot scene, zooms and pans.
#include "workbench/ui/plot_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>

#include "workbench/core/plot/plot_navigation.h"
#include "workbench/core/plot/plot_scene.h"

namespace brixview::ui {

namespace {

// A smaller rectangle is taken for a click, not a zoom.
constexpr int kMinimumBand = 4;

}  // namespace

PlotCanvas::PlotCanvas(core::PlotScene& scene, const PlotStyle& style, QWidget* parent)
    : QWidget(parent),
      scene_(scene),
      style_(style),
      pixelStyle_(InPixels(style)),
      band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  // Qt does not erase the background before each paint, so PaintLayout's white fill is what clears
  // the area it draws over.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Wheel focus means a click, Tab or the wheel gives the canvas the keyboard, which is how Space
  // and Escape reach keyPressEvent.
  setFocusPolicy(Qt::WheelFocus);
  setCursor(Qt::CrossCursor);
  setAccessibleName(QStringLiteral("Plot"));
  sceneChanged();
}

void PlotCanvas::sceneChanged() {
  pixelStyle_ = InPixels(style_);
  layout_.reset();
  // The hint shows in the main window's status bar while the mouse is over the plot.
  setStatusTip(scene_.HintText());
  setAccessibleDescription(scene_.HintText());
  update();
}

QSize PlotCanvas::sizeHint() const {
  return core::kNewPlotSize;
}

// The layout depends on the widget's size and the scene, so it is built only when first asked for
// after sceneChanged or a resize has dropped it.
const core::PlotLayout& PlotCanvas::plotLayout() {
  if (!layout_) layout_ = LayoutFor(scene_, pixelStyle_, size());
  return *layout_;
}

void PlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLayout(painter, plotLayout(), scene_, pixelStyle_);
}

void PlotCanvas::resizeEvent(QResizeEvent*) {
  layout_.reset();
}

// The left button draws the rectangle to zoom into; the middle button, or the left one with
// Space held, pans.
void PlotCanvas::mousePressEvent(QMouseEvent* event) {
  // Space must already be down when the button goes down; pressing Space mid-drag does not turn a
  // band into a pan.
  const bool pans = event->button() == Qt::MiddleButton ||
                    (event->button() == Qt::LeftButton && spaceHeld_);
  if (pans) {
    panFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    return;
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  bandOrigin_ = event->position().toPoint();
  // The band starts empty at the press point and grows with each move until release.
  band_->setGeometry(QRect(bandOrigin_, QSize()));
  band_->show();
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (panFrom_) {
    // Each move pans only by its own step, measured from the previous position with the current
    // mapping. For moves from x=100 to 110 to 115, the pans are 10 and then 5 pixels. sceneChanged
    // drops the layout, so the next step maps through the new view.
    core::Pan(scene_, plotLayout().mapping, *panFrom_, event->position());
    panFrom_ = event->position();
    sceneChanged();
  } else if (band_->isVisible()) {
    // Normalized, so a drag up or to the left still gives a positive width and height.
    band_->setGeometry(QRect(bandOrigin_, event->position().toPoint()).normalized());
  }
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // Any button's release ends a pan, not only the one that started it.
  if (panFrom_) {
    panFrom_.reset();
    // Returns to the open hand if Space is still down, else to the crosshair.
    showPanCursor();
    return;
  }
  if (event->button() != Qt::LeftButton || !band_->isVisible())
    return QWidget::mouseReleaseEvent(event);
  band_->hide();
  zoomToBand(QRectF(bandOrigin_, event->position()).normalized());
}

void PlotCanvas::wheelEvent(QWheelEvent* event) {
  const int angle = event->angleDelta().y();
  // A purely horizontal wheel turn has no vertical angle and is left to QWidget.
  if (angle == 0) return QWidget::wheelEvent(event);
  core::WheelZoom(scene_, plotLayout().mapping, event->position(), angle);
  sceneChanged();
}

void PlotCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    // Auto-repeat presses leave the flag as it is.
    if (!event->isAutoRepeat()) spaceHeld_ = true;
    showPanCursor();
  } else if (event->key() == Qt::Key_Escape && band_->isVisible()) {
    // Hiding the band makes the later release fall through to QWidget, so nothing is zoomed.
    band_->hide();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void PlotCanvas::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) return QWidget::keyReleaseEvent(event);
  // Qt sends a release before each auto-repeat press, and those must not end the held state.
  if (!event->isAutoRepeat()) spaceHeld_ = false;
  showPanCursor();
}

void PlotCanvas::showPanCursor() {
  // During a pan the closed hand stays until the release.
  if (!panFrom_) setCursor(spaceHeld_ ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void PlotCanvas::zoomToBand(const QRectF& band) {
  // A band of 3×50 pixels is taken as a click and ignored.
  if (band.width() < kMinimumBand || band.height() < kMinimumBand) return;
  const core::ZoomOutcome outcome = scene_.ZoomTo(plotLayout().mapping.ToData(band));
  sceneChanged();
  if (outcome == core::ZoomOutcome::Limited)
    emit zoomLimitReached(QString::fromLatin1(core::kZoomLimitMessage));
}

}  // namespace brixview::ui

// The chart of a plot window: draws the plot scene, zooms and pans.
#include "workbench/ui/plot_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QWheelEvent>

#include "workbench/core/plot/plot_navigation.h"
#include "workbench/core/plot/plot_scene.h"
#include "workbench/ui/plot_accessible.h"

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
  // Before anything asks for the canvas's accessible interface, so that it is the plot's own.
  InstallPlotAccessibility();
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tab reaches the plot, whose points the arrow keys then walk; the wheel zooms it.
  setFocusPolicy(Qt::WheelFocus);
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setAccessibleName(QStringLiteral("Plot"));
  sceneChanged();
}

void PlotCanvas::sceneChanged() {
  pixelStyle_ = InPixels(style_);
  // Selected points are ringed on screen only, in the colour of the desktop's selections.
  pixelStyle_.highlight = palette().color(QPalette::Highlight);
  invalidateLayout();
  // The hint shows in the main window's status bar while the mouse is over the plot.
  setStatusTip(scene_.HintText());
  setAccessibleDescription(scene_.HintText());
  update();
}

void PlotCanvas::selectionChanged() {
  if (layout_ && !core::UpdateSelection(*layout_, scene_.Selection())) invalidateLayout();
  update();
}

QSize PlotCanvas::sizeHint() const {
  return core::kNewPlotSize;
}

const core::PlotLayout& PlotCanvas::plotLayout() {
  if (!layout_) layout_ = LayoutFor(scene_, pixelStyle_, size());
  return *layout_;
}

const core::PlotHits& PlotCanvas::hits() {
  if (!hits_) hits_.emplace(plotLayout());
  return *hits_;
}

void PlotCanvas::invalidateLayout() {
  hits_.reset();
  layout_.reset();
}

void PlotCanvas::setFocusPoint(int point) {
  focusPoint_ = point;
  update();
}

void PlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLayout(painter, plotLayout(), scene_, pixelStyle_);
  if (hasFocus()) PaintFocusPoint(painter, plotLayout(), focusPoint_);
}

void PlotCanvas::resizeEvent(QResizeEvent*) {
  invalidateLayout();
}

// The left button draws the rectangle to zoom into; the middle button, or the left one with
// Space held, pans.
void PlotCanvas::mousePressEvent(QMouseEvent* event) {
  const bool pans = event->button() == Qt::MiddleButton ||
                    (event->button() == Qt::LeftButton && spaceHeld_);
  if (pans) {
    panFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    return;
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressModifiers_ = event->modifiers();
  bandOrigin_ = event->position().toPoint();
  band_->setGeometry(QRect(bandOrigin_, QSize()));
  band_->show();
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (panFrom_) {
    core::Pan(scene_, plotLayout().mapping, *panFrom_, event->position());
    panFrom_ = event->position();
    sceneChanged();
  } else if (band_->isVisible()) {
    band_->setGeometry(QRect(bandOrigin_, event->position().toPoint()).normalized());
  }
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (panFrom_) {
    panFrom_.reset();
    showPanCursor();
    return;
  }
  if (event->button() != Qt::LeftButton || !band_->isVisible())
    return QWidget::mouseReleaseEvent(event);
  band_->hide();
  const QRectF band = QRectF(bandOrigin_, event->position()).normalized();
  if (band.width() < kMinimumBand && band.height() < kMinimumBand)
    emit clicked(event->position(), pressModifiers_);
  else if (pressModifiers_ & Qt::ShiftModifier)
    emit bandSelected(band, pressModifiers_);
  else
    zoomToBand(band);
}

void PlotCanvas::wheelEvent(QWheelEvent* event) {
  const int angle = event->angleDelta().y();
  if (angle == 0) return QWidget::wheelEvent(event);
  core::WheelZoom(scene_, plotLayout().mapping, event->position(), angle);
  sceneChanged();
}

void PlotCanvas::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    if (!event->isAutoRepeat()) spaceHeld_ = true;
    showPanCursor();
  } else if (event->key() == Qt::Key_Escape && band_->isVisible()) {
    band_->hide();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void PlotCanvas::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) return QWidget::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) spaceHeld_ = false;
  showPanCursor();
}

void PlotCanvas::showPanCursor() {
  if (!panFrom_) setCursor(spaceHeld_ ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void PlotCanvas::zoomToBand(const QRectF& band) {
  if (band.width() < kMinimumBand || band.height() < kMinimumBand) return;
  const core::ZoomOutcome outcome = scene_.ZoomTo(plotLayout().mapping.ToData(band));
  sceneChanged();
  if (outcome == core::ZoomOutcome::Limited)
    emit zoomLimitReached(QString::fromLatin1(core::kZoomLimitMessage));
}

}  // namespace brixview::ui

// The chart of a plot window: draws the plot scene, zooms into a rectangle drawn with the
// mouse or about the cursor with the wheel, and pans with the middle button or Space held.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "workbench/core/plot/plot_hits.h"
#include "workbench/core/plot/plot_layout.h"
#include "workbench/ui/plot_paint.h"

class QRubberBand;

namespace brixview::core {
class PlotScene;
}

namespace brixview::ui {

class PlotCanvas : public QWidget {
  Q_OBJECT

 public:
  // Draws scene in the style; both belong to the caller and outlive the canvas.
  PlotCanvas(core::PlotScene& scene, const PlotStyle& style, QWidget* parent = nullptr);

  // To be called after every change of the scene or the style.
  void sceneChanged();
  // To be called after a change of the scene's selection only.
  void selectionChanged();

  QSize sizeHint() const override;

  // The plot as drawn now, and what lies where in it.
  const core::PlotLayout& plotLayout();
  const core::PlotHits& hits();
  // The point that the keyboard is on, marked when the canvas has the focus; none: -1.
  void setFocusPoint(int point);

 signals:
  // A click (no drag) at a view position, with the modifiers held at the press.
  void clicked(const QPointF& at, Qt::KeyboardModifiers modifiers);
  // A rectangle dragged with Shift held, to select the points in it.
  void bandSelected(const QRectF& band, Qt::KeyboardModifiers modifiers);
  // A zoom went past the limit and was widened back; message is what the user is told.
  void zoomLimitReached(const QString& message);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void zoomToBand(const QRectF& band);
  void invalidateLayout();
  void showPanCursor();

  core::PlotScene& scene_;
  const PlotStyle& style_;
  PlotStyle pixelStyle_;
  std::optional<core::PlotLayout> layout_;  // made again after a change or a resize
  std::optional<core::PlotHits> hits_;      // over layout_, made when first asked
  QRubberBand* band_;
  QPoint bandOrigin_;
  Qt::KeyboardModifiers pressModifiers_;
  int focusPoint_ = -1;
  bool spaceHeld_ = false;
  std::optional<QPointF> panFrom_;  // set while a drag pans
};

}  // namespace brixview::ui

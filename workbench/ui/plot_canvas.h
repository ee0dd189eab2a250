// The chart of a plot window: draws the plot scene, zooms into a rectangle drawn with the
// mouse or about the cursor with the wheel, and pans with the middle button or Space held.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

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

  QSize sizeHint() const override;

 signals:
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
  const core::PlotLayout& plotLayout();
  void zoomToBand(const QRectF& band);
  void showPanCursor();

  core::PlotScene& scene_;
  const PlotStyle& style_;
  PlotStyle pixelStyle_;
  std::optional<core::PlotLayout> layout_;  // made again after a change or a resize
  QRubberBand* band_;
  QPoint bandOrigin_;
  bool spaceHeld_ = false;
  std::optional<QPointF> panFrom_;  // set while a drag pans
};

}  // namespace brixview::ui

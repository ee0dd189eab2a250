// Draws the fit of the observations on a plot: rings and the key of their scale.
#include "workbench/ui/fit_paint.h"

#include <QLinearGradient>
#include <QPainter>

#include "workbench/core/plot/fit_view.h"
#include "workbench/core/plot/plot_scene.h"

namespace brixview::ui {

namespace {

// The gradient takes FitColor at five evenly spaced points from 0 to kFitScaleEnd. Qt interpolates
// between these stops, so the bar only approximates FitColor between them.
void DrawKey(QPainter& painter, const core::FitKey& key, const QFont& font) {
  QLinearGradient ramp(key.bar.topLeft(), key.bar.topRight());
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
    ramp.setColorAt(t, QColor::fromRgb(core::FitColor(t * core::kFitScaleEnd)));
  painter.setPen(Qt::NoPen);
  painter.fillRect(key.bar, ramp);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font);
  // Tick labels sit 1 pixel under the bar, each centred on its x position.
  const double textTop = key.bar.bottom() + 1;
  for (const auto& [x, text] : key.ticks) {
    const double width = metrics.horizontalAdvance(text);
    painter.drawText(QRectF(x - width / 2, textTop, width, metrics.height()), Qt::AlignCenter,
                     text);
  }
  // The key's title is placed left of the bar with a 4-pixel gap and centred on the bar's middle
  // height.
  const double titleWidth = metrics.horizontalAdvance(key.title);
  painter.drawText(
      QRectF(key.bar.left() - titleWidth - 4, key.bar.center().y() - metrics.height() / 2,
             titleWidth, metrics.height()),
      Qt::AlignCenter, key.title);
}

}  // namespace

// save and restore keep the pens, brush and font set here from reaching the markers drawn
// afterwards.
void DrawFitRings(QPainter& painter, const core::PlotScene& scene, const core::PlotLayout& layout,
                  const QFont& font) {
  if (!scene.FitShown()) return;
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // Each ring brings its own colour and pen width; the brush stays empty, so only the outline is
  // drawn.
  for (const core::FitRing& ring : core::FitRings(scene, layout)) {
    painter.setPen(QPen(QColor::fromRgb(ring.rgb), ring.width));
    painter.drawEllipse(ring.at, ring.radius, ring.radius);
  }
  DrawKey(painter, core::FitKeyIn(layout.chart), font);
  painter.restore();
}

}  // namespace brixview::ui

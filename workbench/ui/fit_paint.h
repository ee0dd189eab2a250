// Draws the fit of the observations on a plot: a ring around each marker and the scale's key.
#pragma once

class QFont;
class QPainter;

namespace brixview::core {
class PlotScene;
struct PlotLayout;
}  // namespace brixview::core

namespace brixview::ui {

// Nothing unless the scene shows the fit; drawn before the markers, which cover the rings'
// inner edge.
void DrawFitRings(QPainter& painter, const core::PlotScene& scene, const core::PlotLayout& layout,
                  const QFont& font);

}  // namespace brixview::ui

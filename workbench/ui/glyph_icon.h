// Icons drawn as vector glyphs in the palette's colours, so that they stay sharp at any scale
// and readable on light and dark palettes.
#pragma once

#include <QColor>
#include <QIcon>
#include <functional>

class QPainter;

namespace brixview::ui {

// The colours a glyph draws with: ink for outlines, accent for what the command acts on.
struct GlyphPens {
  QColor ink;
  QColor accent;
};

// Draws on a 16 x 16 canvas; the icon scales it to the size asked for.
using GlyphPainter = std::function<void(QPainter& painter, const GlyphPens& pens)>;

QIcon GlyphIcon(GlyphPainter paint);

}  // namespace brixview::ui

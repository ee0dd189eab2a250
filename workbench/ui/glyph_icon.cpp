// Icons drawn as vector glyphs in the palette's colours.
#include "workbench/ui/glyph_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace brixview::ui {

namespace {

// Side length of the square coordinate space a GlyphPainter draws in.
constexpr qreal kCanvas = 16.0;

// A disabled icon draws ink and accent both in the disabled text colour, so the accent no longer
// stands out. A selected icon draws both in the highlighted text colour, so it reads on the
// selection. Otherwise ink is the window text and accent the highlight.
GlyphPens PensFor(QIcon::Mode mode) {
  const QPalette palette = QGuiApplication::palette();
  if (mode == QIcon::Disabled)
    return {palette.color(QPalette::Disabled, QPalette::WindowText),
            palette.color(QPalette::Disabled, QPalette::WindowText)};
  if (mode == QIcon::Selected)
    return {palette.color(QPalette::HighlightedText), palette.color(QPalette::HighlightedText)};
  return {palette.color(QPalette::WindowText), palette.color(QPalette::Highlight)};
}

class GlyphIconEngine : public QIconEngine {
 public:
  explicit GlyphIconEngine(GlyphPainter paint) : paint_(std::move(paint)) {}

  // The glyph is fitted into the largest centred square of rect. For a 32 × 24 rect the side is
  // 24, the origin moves 4 pixels right, and the scale is 1.5, so the default 1.2-unit pen becomes
  // 1.8 pixels. The icon state is ignored.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal side = std::min(rect.width(), rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter->scale(side / kCanvas, side / kCanvas);
    const GlyphPens pens = PensFor(mode);
    painter->setPen(QPen(pens.ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    paint_(*painter, pens);
    painter->restore();
  }

  // Starts transparent, so only the glyph's strokes cover the pixmap.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  // The copy gets the same painter function, so the cloned icon draws the same glyph.
  QIconEngine* clone() const override { return new GlyphIconEngine(paint_); }

 private:
  GlyphPainter paint_;
};

}  // namespace

QIcon GlyphIcon(GlyphPainter paint) {
  return QIcon(new GlyphIconEngine(std::move(paint)));
}

}  // namespace brixview::ui

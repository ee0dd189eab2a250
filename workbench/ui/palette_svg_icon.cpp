// Icons from SVG files drawn in the palette's colours.
#include "workbench/ui/palette_svg_icon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

namespace brixview::ui {

namespace {

struct InkAndAccent {
  QColor ink;
  QColor accent;
};

// Disabled and Selected use one colour for both ink and accent, so the accent does not stand out
// in those modes. Every other mode uses the window text and the highlight colours.
InkAndAccent ColorsFor(QIcon::Mode mode) {
  const QPalette palette = QGuiApplication::palette();
  if (mode == QIcon::Disabled)
    return {palette.color(QPalette::Disabled, QPalette::WindowText),
            palette.color(QPalette::Disabled, QPalette::WindowText)};
  if (mode == QIcon::Selected)
    return {palette.color(QPalette::HighlightedText), palette.color(QPalette::HighlightedText)};
  return {palette.color(QPalette::WindowText), palette.color(QPalette::Highlight)};
}

// The SVG text with its colour names as attribute values replaced by the mode's colours.
QByteArray Colored(QByteArray svg, QIcon::Mode mode) {
  const InkAndAccent colors = ColorsFor(mode);
  // QColor::name gives the #rrggbb form. The quotes make only quoted attribute values match, not
  // the same words elsewhere in the text.
  const auto quoted = [](const QColor& color) { return '"' + color.name().toLatin1() + '"'; };
  return svg.replace("\"WindowText\"", quoted(colors.ink))
      .replace("\"Highlight\"", quoted(colors.accent));
}

// A file that cannot be opened yields an empty array, which makes the engine's isNull true.
QByteArray ReadSvg(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Renders the SVG anew at each size asked for, so that 1x and 2x stay sharp.
class PaletteSvgEngine : public QIconEngine {
 public:
  explicit PaletteSvgEngine(QByteArray svg) : svg_(std::move(svg)) {}

  // Colours are taken from the current application palette at each paint, so a palette change
  // shows on the next repaint. The SVG is drawn in a square of the rect's shorter side, centred.
  // For example, a 32 by 20 rect gets a 20-pixel square starting 6 pixels in.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    QSvgRenderer renderer(Colored(svg_, mode));
    const qreal side = std::min(rect.width(), rect.height());
    renderer.render(painter, QRectF(rect.x() + (rect.width() - side) / 2,
                                    rect.y() + (rect.height() - side) / 2, side, side));
  }

  // The pixmap is filled transparent before painting, so any part the square does not cover stays
  // clear.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  QIconEngine* clone() const override { return new PaletteSvgEngine(svg_); }

  bool isNull() override { return svg_.isEmpty(); }

 private:
  QByteArray svg_;
};

}  // namespace

QIcon PaletteSvgIcon(const QString& fileName) {
  return QIcon(new PaletteSvgEngine(ReadSvg(fileName)));
}

}  // namespace brixview::ui

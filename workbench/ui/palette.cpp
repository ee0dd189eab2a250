// An explicit light or dark palette.
#include "workbench/ui/palette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace brixview::ui {

namespace {

// Every role is set from a few base colours, and Light, Midlight, Mid and Dark are lightened or
// darkened from them. The two-argument setColor sets a role in every colour group.
QPalette DarkPalette() {
  const QColor window(0x2b, 0x2d, 0x30), base(0x1e, 0x1f, 0x22), text(0xe6, 0xe6, 0xe6);
  const QColor disabledText(0x7f, 0x82, 0x87), highlight(0x3d, 0x7e, 0xd6);
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::ToolTipBase, base);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, disabledText);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, Qt::white);
  palette.setColor(QPalette::Light, window.lighter(150));
  palette.setColor(QPalette::Midlight, window.lighter(125));
  palette.setColor(QPalette::Mid, window.darker(130));
  palette.setColor(QPalette::Dark, base.darker(130));
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, highlight.lighter(130));
  // These Disabled overrides come after the every-group calls; in the reverse order those calls
  // would overwrite them. Highlight gets its own Disabled colour too, and every other role keeps
  // one colour in all groups.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabledText);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, window.lighter(130));
  return palette;
}

}  // namespace

// Any value other than dark or light returns before the style is touched. Both choices switch to
// Fusion first, and light then reads the standard palette of the style just set. That is why the
// style must be changed before that read.
void ApplyPaletteChoice(QApplication& app, const QString& choice) {
  if (choice != u"dark" && choice != u"light") return;
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app.setPalette(choice == u"dark" ? DarkPalette() : QApplication::style()->standardPalette());
}

}  // namespace brixview::ui

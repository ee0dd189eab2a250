// The icons of the commands, the program and its child windows: each one draws something at
// every size, and its ink and accent take the palette's colours while fixed colours stay.
#include "workbench/ui/action_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <set>

#include "workbench/ui/palette.h"

namespace brixview::ui {
namespace {

using core::ActionId;

// How many pixels of the icon drawn at side x side device pixels are not transparent.
int PaintedPixels(const QIcon& icon, int side, qreal scale) {
  const QImage image = icon.pixmap(QSize(side, side), scale).toImage();
  EXPECT_EQ(image.size(), QSize(side, side) * scale);
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return painted;
}

// The colours of the fully covered pixels of the icon drawn at 32 px in the mode.
std::set<QRgb> SolidColors(const QIcon& icon, QIcon::Mode mode) {
  const QImage image = icon.pixmap(QSize(32, 32), mode).toImage();
  std::set<QRgb> colors;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) colors.insert(image.pixel(x, y));
  return colors;
}

TEST(ActionIconsTest, EveryIconDrawsSomethingAtEachSizeAndScale) {
  std::vector<std::pair<QString, QIcon>> icons = {{"program", AppIcon()}};
  for (int i = 0; i < core::kActionCount; ++i)
    icons.emplace_back(QStringLiteral("action %1").arg(i), ActionIcon(ActionId(i)));
  for (core::ChildKind kind : {core::ChildKind::Table, core::ChildKind::Plot,
                               core::ChildKind::TextOutput, core::ChildKind::Correlations})
    icons.emplace_back(QStringLiteral("child %1").arg(int(kind)), ChildIcon(kind));
  for (const auto& [name, icon] : icons) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(icon.isNull());
    for (qreal scale : {1.0, 2.0}) {
      EXPECT_GT(PaintedPixels(icon, 16, scale), 0) << "16 px at scale " << scale;
      EXPECT_GT(PaintedPixels(icon, 32, scale), 0) << "32 px at scale " << scale;
    }
  }
}

// Icons without a theme name, so that an installed icon theme cannot stand in for them, whose
// colours do not overlap, so that every fully covered pixel shows one of them.
TEST(ActionIconsTest, InkAndAccentFollowThePaletteAndFixedColoursStay) {
  using Role = std::pair<QPalette::ColorGroup, QPalette::ColorRole>;
  const Role ink{QPalette::Active, QPalette::WindowText};
  const Role accent{QPalette::Active, QPalette::Highlight};
  const Role disabledInk{QPalette::Disabled, QPalette::WindowText};
  const Role selectedInk{QPalette::Active, QPalette::HighlightedText};
  const std::set<QRgb> colorCodes = {0xff0000ff, 0xffff0000, 0xff008000, 0xffffff00};
  struct Case {
    const char* palette;
    ActionId id;
    QIcon::Mode mode;
    std::vector<Role> roles;  // the palette's colours the icon shows
    std::set<QRgb> fixed;
  };
  const Case cases[] = {
      {"light", ActionId::WindowTileHorizontal, QIcon::Normal, {ink}, {}},
      {"dark", ActionId::WindowTileHorizontal, QIcon::Normal, {ink}, {}},
      {"light", ActionId::FileSaveAnalysisOutput, QIcon::Normal, {ink, accent}, {}},
      {"dark", ActionId::FileSaveAnalysisOutput, QIcon::Normal, {ink, accent}, {}},
      {"dark", ActionId::FileSaveAnalysisOutput, QIcon::Disabled, {disabledInk}, {}},
      {"light", ActionId::FileSaveAnalysisOutput, QIcon::Selected, {selectedInk}, {}},
      {"light", ActionId::HelpColorCodes, QIcon::Normal, {}, colorCodes},
      {"dark", ActionId::HelpColorCodes, QIcon::Disabled, {}, colorCodes},
  };
  const QPalette original = QApplication::palette();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.palette) + " palette, icon " + std::to_string(int(c.id)) +
                 ", mode " + std::to_string(c.mode));
    ApplyPaletteChoice(*qApp, QString::fromLatin1(c.palette));
    const QPalette palette = QApplication::palette();
    if (c.palette == std::string("dark")) {
      ASSERT_GT(qGray(palette.color(QPalette::WindowText).rgb()), 160) << "light ink when dark";
    }
    std::set<QRgb> expected = c.fixed;
    for (const auto& [group, role] : c.roles) expected.insert(palette.color(group, role).rgb());
    EXPECT_EQ(SolidColors(ActionIcon(c.id), c.mode), expected);
  }
  QApplication::setPalette(original);
}

}  // namespace
}  // namespace brixview::ui

// Icons from SVG files drawn in the palette's colours, so that they stay sharp at any scale and
// readable on light and dark palettes.
#pragma once

#include <QIcon>
#include <QString>

namespace brixview::ui {

// The SVG at fileName (a resource path) with its two colour names replaced when painted: the
// system colour WindowText by the palette's text colour (the ink) and Highlight by its
// highlight (the accent), both as the icon's mode shows them. Other colours stay as written.
QIcon PaletteSvgIcon(const QString& fileName);

}  // namespace brixview::ui

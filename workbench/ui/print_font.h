// The font of printed text: the screen's font two points larger.
#pragma once

#include <QFont>

namespace brixview::ui {

QFont TwoPointsLarger(QFont font);

}  // namespace brixview::ui

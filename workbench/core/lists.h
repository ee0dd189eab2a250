// Growable lists of grid indices and of single-precision numbers.
#pragma once

#include <QList>

namespace brixview::core {

using TIntegerList = QList<int>;
using TNumbersList = QList<float>;

}  // namespace brixview::core

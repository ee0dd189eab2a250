// Helpers of the plot tests: runs' results made up for a test, and images compared under a
// colour tolerance.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "workbench/core/run/workbench.h"

namespace brixview::ui {

// The result of tests/workbench/data/pipeline.out (5 points, 3 arrows) with names and the
// given colour codes, as a run on a table of that name would give it.
core::Plot MakePlot(const QString& caption = QStringLiteral("Plot 1 - judges.tbl"),
                    const QList<int>& colors = {});

// A run's result with the given points (data coordinates) and one arrow per angle, of
// correlation 1 around the centre of gravity (50, 50).
core::Plot MakePlot(const QList<QPointF>& points, const QList<int>& colors,
                    const QList<float>& angles);

// Whether each channel differs by at most tolerance.
bool ColorsNear(QColor actual, QColor expected, int tolerance = 40);

// The number of pixels where the images differ by more than tolerance in some channel; every
// pixel when their sizes differ.
qsizetype DifferentPixels(const QImage& actual, const QImage& expected, int tolerance = 40);

}  // namespace brixview::ui

// The engine script of a run: map the n analysed observations in two dimensions.
#pragma once

#include <QString>
#include <QStringList>

namespace brixview::core {

// The engine's classic limit of observations; a larger table lifts it with MAXVARS sentences.
constexpr int kClassicObservations = 200;

// The script's lines. Up to kClassicObservations observations and without searchHarder they
// are the classic eleven; a larger table adds the MAXVARS sentences, searchHarder the
// sentences that fit twenty starts to convergence.
QStringList EngineScriptLines(int n, bool searchHarder = false);

// Writes basePath + ".dsk".
void WriteScript(const QString& basePath, int n, bool searchHarder = false);

}  // namespace brixview::core

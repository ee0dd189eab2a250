// The engine script of a run: map the n analysed observations in two dimensions.
#pragma once

#include <QString>
#include <QStringList>

namespace brixview::core {

// The engine's classic limit of observations; a larger table lifts it with MAXVARS sentences.
constexpr int kClassicObservations = 200;
// The most observations whose distances trel writes as text: for more (the input's header then
// holds the count behind "***") it writes them as a binary matrix, which the script reads with
// FORMAT = 'BINARY'.
constexpr int kLargestTextMatrix = 999;

// The script's lines. Up to kClassicObservations observations and without searchHarder they
// are the classic eleven; a larger table adds the MAXVARS sentences, searchHarder the
// sentences that fit twenty starts to convergence; more than kLargestTextMatrix observations
// read the binary matrix; both of these have the engine write its progress lines.
QStringList EngineScriptLines(int n, bool searchHarder = false);

// Writes basePath + ".dsk".
void WriteScript(const QString& basePath, int n, bool searchHarder = false);

}  // namespace brixview::core

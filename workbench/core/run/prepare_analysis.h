// Picks the analysed lines and columns of a table and writes them as the preprocessor input.
#pragma once

#include <QString>
#include <QStringList>

#include "workbench/core/lists.h"

namespace brixview::core {

class TTableForm;

struct AnalysisInput {
  TIntegerList rows;  // analysed grid rows
  QStringList observationNames;
  QStringList variableNames;
  TIntegerList columns;  // analysed grid columns
  int n = 0;             // analysed observations
};

// The analysed lines and columns of the table with their names; raises EBrixError when no
// line or no column is marked for the analysis.
AnalysisInput SelectAnalysis(const TTableForm& table);

// Raises EBrixError when the selection has more observations or variables than the
// preprocessor takes, saying how many it has and how many are allowed.
void CheckPreprocessorLimits(const AnalysisInput& input);

// Writes basePath + ".in" from the selection's cells; raises EGridConvertError for a missing
// or non-numeric analysed cell.
void WriteAnalysisInput(const TTableForm& table, const AnalysisInput& input,
                        const QString& basePath);

// The texts of the selection's cells, trimmed: one list per analysed row, one text per analysed
// column.
QList<QStringList> AnalysedCells(const TTableForm& table, const AnalysisInput& input);

// SelectAnalysis, then WriteAnalysisInput.
AnalysisInput PrepareAnalysis(const TTableForm& table, const QString& basePath);

}  // namespace brixview::core

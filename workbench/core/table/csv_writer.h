// Writes a table as comma, semicolon or tab separated text, the counterpart of the reader of
// files/csv_table.h.
#pragma once

#include <QChar>
#include <QString>

namespace brixview::core {

class TTableForm;

// The file text of the table's extent (LastRow lines of LastCol fields), lines ended by CR LF.
// A cell is quoted only when reading it back needs it: when it holds a quote, a line break or
// any of the separators ParseCsvText tells apart. With ';', numbers get a decimal comma.
QString CsvText(const TTableForm& table, QChar separator);

// One field of such a file: the cell as it is, or in double quotes (its quotes doubled) when it
// holds a quote, a line break or a separator.
QString CsvField(const QString& cell);

}  // namespace brixview::core

// Loading the tables of workbooks, statistics files and table files into the grid, with the
// layout each kind gives marked.
#include "workbench/core/files/statistics_reader.h"
#include "workbench/core/files/table_layout.h"
#include "workbench/core/files/workbook_reader.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

std::optional<TableLoadInfo> TTableForm::LoadWorkbook(const LoadChoices& choices) {
  QList<WorkbookSheet> sheets = ReadWorkbookFile(fileName_, KindOfFileName(fileName_));
  int chosen = 0;
  // The chooser is asked only when there are several sheets and a chooser is set; otherwise sheet
  // 0 is loaded.
  if (sheets.size() > 1 && choices.chooseSheet) {
    QStringList summaries;
    for (const WorkbookSheet& sheet : sheets) summaries.append(SheetSummary(sheet));
    const std::optional<int> choice = choices.chooseSheet(summaries);
    // A cancelled choice or an index outside the list returns nothing before Load, so the grid
    // stays unchanged.
    if (!choice || *choice < 0 || *choice >= sheets.size()) return std::nullopt;
    chosen = *choice;
  }
  TableFileContent& table = sheets[chosen].table;
  // The layout is recognised before Load, because Load moves the table's lines away.
  const TableLayout layout = RecogniseLayout(table);
  const TableLoadInfo info = Load(std::move(table));
  MarkLayout(layout);
  return info;
}

TableLoadInfo TTableForm::LoadStatistics() {
  StatisticsTable statistics = ReadStatisticsFile(fileName_, KindOfFileName(fileName_));
  const TableLoadInfo info = Load(std::move(statistics.table));
  MarkLayout(statistics.layout);
  return info;
}

TableLoadInfo TTableForm::LoadTableFile(bool recognise) {
  TableFileContent content = ParseTableBytes(ReadTableFile(fileName_));
  // Without recognition the layout is empty, so MarkLayout changes nothing and every mark stays
  // "In".
  const TableLayout layout = recognise ? RecogniseLayout(content) : TableLayout{};
  const TableLoadInfo info = Load(std::move(content));
  MarkLayout(layout);
  return info;
}

void TTableForm::MarkLayout(const TableLayout& layout) {
  if (layout.nameRow) SetNameRow(1);
  if (layout.nameCol >= 0) SetNameCol(layout.nameCol + 1);
  for (const int col : layout.wordCols) SetCell(col + 1, 0, kMarkOut);
}

}  // namespace brixview::core

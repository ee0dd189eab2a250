// A data table as a printable document.
#include "workbench/ui/table_document.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextTable>

#include "workbench/core/app/table_commands.h"
#include "workbench/core/table/table_form.h"
#include "workbench/ui/print_font.h"

namespace brixview::ui {

namespace {

QTextTableFormat PlainTableFormat() {
  QTextTableFormat format;
  format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
  format.setCellPadding(2);
  format.setCellSpacing(0);
  return format;
}

}  // namespace

std::unique_ptr<QTextDocument> TableDocument(const core::TTableForm& table) {
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(TwoPointsLarger(QGuiApplication::font()));
  QTextCursor cursor(document.get());
  cursor.insertText(core::PrintTitle(table));
  // The saved form of the table, one datum per cell, so that its columns line up.
  const QStringList lines = table.TableText(u'\n').split(u'\n', Qt::SkipEmptyParts);
  QTextTable* grid =
      cursor.insertTable(static_cast<int>(lines.size()), table.LastCol(), PlainTableFormat());
  for (int r = 0; r < lines.size(); ++r) {
    const QStringList datums = lines[r].split(u' ');
    for (int c = 0; c < datums.size() && c < grid->columns(); ++c)
      grid->cellAt(r, c).firstCursorPosition().insertText(datums[c]);
  }
  return document;
}

}  // namespace brixview::ui

// A data table as a printable document: its title, then its lines and columns.
#pragma once

#include <QTextDocument>
#include <memory>

namespace brixview::core {
class TTableForm;
}

namespace brixview::ui {

// "Visual Brixel Data - " + name, then the table text (the saved form, "_" for an empty cell)
// laid out as a table, in the default font two points larger.
std::unique_ptr<QTextDocument> TableDocument(const core::TTableForm& table);

}  // namespace brixview::ui

// The dialog that asks which sheet of a workbook to open.
#include "workbench/ui/sheet_dialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "workbench/core/app/window_texts.h"
#include "workbench/ui/dialog_buttons.h"

namespace brixview::ui {

SheetDialog::SheetDialog(const QString& fileName, const QStringList& sheets, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("SheetDialog"));
  setWindowTitle(core::kProductTitle);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(
      tr("%1 holds several sheets. Which one do you wish to open?")
          .arg(QFileInfo(fileName).fileName()),
      this));
  list_->addItems(sheets);
  // The first sheet is preselected, so OK without a click opens sheet 0.
  list_->setCurrentRow(0);
  layout->addWidget(list_);
  layout->addWidget(OkCancelButtons(this));
  // A double click accepts the dialog with the clicked row already current.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<int> SheetDialog::ChooseSheet(QWidget* parent, const QString& fileName,
                                            const QStringList& sheets) {
  SheetDialog dialog(fileName, sheets, parent);
  // An empty list leaves the current row at -1, so even OK then gives nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.list()->currentRow() < 0) return std::nullopt;
  return dialog.list()->currentRow();
}

}  // namespace brixview::ui

// The dialog that asks which sheet of a workbook to open: the sheets that hold cells, each
// with its name and size.
#pragma once

#include <QDialog>
#include <optional>

class QListWidget;

namespace brixview::ui {

class SheetDialog : public QDialog {
  Q_OBJECT

 public:
  SheetDialog(const QString& fileName, const QStringList& sheets, QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }
  // The chosen sheet's index after OK (a double click chooses too); nothing after Cancel.
  static std::optional<int> ChooseSheet(QWidget* parent, const QString& fileName,
                                        const QStringList& sheets);

 private:
  QListWidget* list_;
};

}  // namespace brixview::ui

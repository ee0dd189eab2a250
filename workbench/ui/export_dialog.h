// The export dialog: where the results of a plot go, and whether the bitmap and the text
// report go with them.
#pragma once

#include <QDialog>

#include "workbench/ui/prompter.h"

class QCheckBox;
class QLineEdit;

namespace brixview::ui {

class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ExportDialog(QWidget* parent = nullptr);

  void setChoice(const ExportChoice& choice);
  ExportChoice choice() const;

  QLineEdit* prefixEdit() const { return prefixEdit_; }
  QCheckBox* onlyMachineReadableCheckBox() const { return onlyMachineReadable_; }

 private:
  QWidget* createPrefixRow();
  void browse();

  QLineEdit* prefixEdit_;
  QCheckBox* onlyMachineReadable_;
};

}  // namespace brixview::ui

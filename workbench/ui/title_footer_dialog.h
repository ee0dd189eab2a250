// The title and footer dialog of a plot: whether each is shown, its text and its font.
#pragma once

#include <QDialog>
#include <QFont>

#include "workbench/ui/prompter.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;

namespace brixview::ui {

class TitleFooterDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TitleFooterDialog(QWidget* parent = nullptr);

  void setValues(const TitleFooter& values);
  TitleFooter values() const;

  QCheckBox* titleCheckBox() const { return title_.check; }
  QPlainTextEdit* titleMemo() const { return title_.memo; }
  QCheckBox* footerCheckBox() const { return footer_.check; }
  QPlainTextEdit* footerMemo() const { return footer_.memo; }

 private:
  // One group: the check box, the memo and the font its button chooses.
  struct Part {
    QCheckBox* check = nullptr;
    QPlainTextEdit* memo = nullptr;
    QFont font;
  };
  QGroupBox* createGroup(Part& part, const QString& title, const QString& checkText,
                         const QString& fontButtonText, const QString& name);
  void chooseFont(Part& part);

  Part title_;
  Part footer_;
};

}  // namespace brixview::ui

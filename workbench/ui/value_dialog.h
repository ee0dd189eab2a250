// The value dialog that every number prompt uses: a caption, a prompt and one edit field.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace brixview::ui {

class ValueDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ValueDialog(QWidget* parent = nullptr);

  void setPrompt(const QString& caption, const QString& prompt, const QString& value);
  QString value() const;
  QLineEdit* edit() const { return edit_; }

  // Shows the dialog modally: the edit field's text after OK, the empty text otherwise.
  static QString InputValue(QWidget* parent, const QString& caption, const QString& prompt,
                            const QString& value);

 private:
  QLabel* label_;
  QLineEdit* edit_;
};

}  // namespace brixview::ui

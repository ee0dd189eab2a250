// The value dialog that every number prompt uses.
#include "workbench/ui/value_dialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace brixview::ui {

// Label and edit field have no parent until the bevel's layout takes them.
ValueDialog::ValueDialog(QWidget* parent)
    : QDialog(parent), label_(new QLabel), edit_(new QLineEdit) {
  setObjectName(QStringLiteral("GetValueDialog"));
  label_->setObjectName(QStringLiteral("DialogLabel"));
  edit_->setObjectName(QStringLiteral("DialogEdit"));
  edit_->setMinimumWidth(129);
  label_->setBuddy(edit_);  // the edit field takes the prompt as its accessible name

  auto* bevel = new QFrame;
  // The sunken panel sets the prompt and field apart from the buttons.
  bevel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* bevelLayout = new QVBoxLayout(bevel);
  bevelLayout->addWidget(label_);
  bevelLayout->addWidget(edit_, 0, Qt::AlignLeft);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // OK accepts and Cancel rejects, which ends exec in InputValue.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addWidget(buttons);
}

void ValueDialog::setPrompt(const QString& caption, const QString& prompt, const QString& value) {
  setWindowTitle(caption);
  label_->setText(prompt);
  edit_->setAccessibleName(prompt);
  // The given value fills the field, fully selected, so typing replaces it.
  edit_->setText(value);
  edit_->selectAll();
  // The field has the focus when the dialog opens.
  edit_->setFocus();
  // A fixed dialog border, as large as the prompt needs.
  setFixedSize(sizeHint().expandedTo(QSize(313, 134)));
}

QString ValueDialog::value() const {
  // The text as typed; nothing here checks that it is a number.
  return edit_->text();
}

QString ValueDialog::InputValue(QWidget* parent, const QString& caption, const QString& prompt,
                                const QString& value) {
  ValueDialog dialog(parent);
  dialog.setPrompt(caption, prompt, value);
  // Cancel and OK on an empty field both give the empty text, so a caller cannot tell them apart.
  return dialog.exec() == QDialog::Accepted ? dialog.value() : QString();
}

}  // namespace brixview::ui

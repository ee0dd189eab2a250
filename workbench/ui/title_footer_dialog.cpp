// The title and footer dialog of a plot.
#include "workbench/ui/title_footer_dialog.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "workbench/ui/dialog_buttons.h"

namespace brixview::ui {

// Both groups come from createGroup, whose name argument gives object names such as TitleCheckBox
// and FooterMemo.
TitleFooterDialog::TitleFooterDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Plot Title and Footer"));
  setObjectName(QStringLiteral("TitleFooterFrm"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(createGroup(title_, tr("Title"), tr("&Show Title with the following text:"),
                                tr("&Title Font..."), QStringLiteral("Title")));
  layout->addWidget(createGroup(footer_, tr("Footer"),
                                tr("Show &footer with the following text:"),
                                tr("F&ooter Font..."), QStringLiteral("Footer")));
  layout->addWidget(OkCancelButtons(this));
}

QGroupBox* TitleFooterDialog::createGroup(Part& part, const QString& title,
                                          const QString& checkText, const QString& fontButtonText,
                                          const QString& name) {
  // The widgets are made without a parent and take the group as parent when laid out in it.
  auto* group = new QGroupBox(title);
  part.check = new QCheckBox(checkText);
  part.check->setObjectName(name + QStringLiteral("CheckBox"));
  part.memo = new QPlainTextEdit;
  part.memo->setObjectName(name + QStringLiteral("Memo"));
  part.memo->setAccessibleName(title);
  part.memo->setTabChangesFocus(true);  // Tab moves on, so the dialog works from the keyboard
  auto* fontButton = new QPushButton(fontButtonText);
  // part is the member title_ or footer_, so the reference the button keeps lives as long as the
  // dialog.
  connect(fontButton, &QPushButton::clicked, this, [this, &part] { chooseFont(part); });
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(part.check);
  groupLayout->addWidget(part.memo);
  groupLayout->addWidget(fontButton, 0, Qt::AlignLeft);
  return group;
}

void TitleFooterDialog::chooseFont(Part& part) {
  bool ok = false;
  // The font dialog opens on the part's current font; on Cancel ok stays false and the font is
  // kept.
  const QFont font = QFontDialog::getFont(&ok, part.font, this);
  if (ok) part.font = font;
}

void TitleFooterDialog::setValues(const TitleFooter& values) {
  // The fonts are held in the parts, not shown in any widget, until values returns them.
  title_.check->setChecked(values.showTitle);
  title_.memo->setPlainText(values.title);
  title_.font = values.titleFont;
  footer_.check->setChecked(values.showFooter);
  footer_.memo->setPlainText(values.footer);
  footer_.font = values.footerFont;
}

TitleFooter TitleFooterDialog::values() const {
  // Brace order must follow TitleFooter's fields: shown, text and font of the title, then of the
  // footer.
  return {title_.check->isChecked(),  title_.memo->toPlainText(),  title_.font,
          footer_.check->isChecked(), footer_.memo->toPlainText(), footer_.font};
}

}  // namespace brixview::ui

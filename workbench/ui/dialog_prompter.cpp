// The real dialogs behind the Prompter interface.
#include "workbench/ui/dialog_prompter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include "workbench/core/app/window_texts.h"
#include "workbench/core/files/table_format.h"
#include "workbench/ui/about_box.h"
#include "workbench/ui/export_dialog.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/options_dialog.h"
#include "workbench/ui/recovery_dialog.h"
#include "workbench/ui/sheet_dialog.h"
#include "workbench/ui/title_footer_dialog.h"
#include "workbench/ui/value_dialog.h"

namespace brixview::ui {

namespace {

// An empty string stands for both a cancelled dialog and an accepted one with no file selected.
QString ChosenFile(QFileDialog& dialog) {
  return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
             ? dialog.selectedFiles().first()
             : QString();
}

void Configure(QFileDialog& dialog, const FileDialogSetup& setup) {
  // An empty title keeps QFileDialog's own caption.
  if (!setup.title.isEmpty()) dialog.setWindowTitle(setup.title);
  dialog.setNameFilters(setup.filters);
}

// A name typed without an extension gets the one of the filter chosen at that moment.
void FollowFilterWithSuffix(QFileDialog& dialog, const QString& fallback) {
  // The lambda holds the dialog by reference; this holds because the dialog is also the
  // connection's context object, so the connection ends when the dialog is destroyed.
  const auto follow = [&dialog, fallback](const QString& filter) {
    dialog.setDefaultSuffix(core::DefaultSuffixOf(filter, fallback));
  };
  // Applied once now for the filter already selected, since filterSelected is emitted only when
  // the user changes it later.
  follow(dialog.selectedNameFilter());
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
}

}  // namespace

QString DialogPrompter::inputValue(const QString& caption, const QString& prompt,
                                   const QString& value) {
  return ValueDialog::InputValue(parent_, caption, prompt, value);
}

void DialogPrompter::showError(const QString& message) {
  QMessageBox::critical(parent_, core::kProductTitle, message);
}

void DialogPrompter::showDetailedError(const QString& message, const QString& detail) {
  QMessageBox box(QMessageBox::Critical, core::kProductTitle, message, QMessageBox::Ok, parent_);
  box.setDetailedText(detail);
  box.exec();
}

void DialogPrompter::showInformation(const QString& message) {
  QMessageBox::information(parent_, core::kProductTitle, message);
}

core::CloseAnswer DialogPrompter::askYesNoCancel(const QString& question) {
  // Yes is the default button, so Enter answers Yes; any result other than Yes or No, including
  // Esc or closing the box, becomes Cancel.
  switch (QMessageBox::question(parent_, core::kProductTitle, question,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return core::CloseAnswer::Yes;
    case QMessageBox::No:
      return core::CloseAnswer::No;
    default:
      return core::CloseAnswer::Cancel;
  }
}

bool DialogPrompter::offerSaveAs(const QString& message) {
  // Cancel is the only standard button; Save As is added with AcceptRole and made the default, so
  // Enter picks it, and only a click on it returns true.
  QMessageBox box(QMessageBox::Critical, core::kProductTitle, message, QMessageBox::Cancel,
                  parent_);
  QPushButton* saveAs = box.addButton(QObject::tr("Save &As..."), QMessageBox::AcceptRole);
  box.setDefaultButton(saveAs);
  box.exec();
  return box.clickedButton() == saveAs;
}

QString DialogPrompter::openFileName(const FileDialogSetup& setup) {
  QFileDialog dialog(parent_);
  Configure(dialog, setup);
  // ExistingFile lets the user pick only a file that already exists.
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  return ChosenFile(dialog);
}

QString DialogPrompter::saveFileName(const FileDialogSetup& setup, const QString& suggestedPath) {
  QFileDialog dialog(parent_);
  Configure(dialog, setup);
  dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before replacing a file
  dialog.setFileMode(QFileDialog::AnyFile);
  // The suggested name is preselected, and the filter FilterForName finds for it (empty when none
  // fits) is selected before FollowFilterWithSuffix reads the current filter, so the first default
  // suffix matches the suggested file's type.
  if (!suggestedPath.isEmpty()) {
    dialog.selectFile(suggestedPath);
    const QString filter = core::FilterForName(setup.filters, suggestedPath);
    if (!filter.isEmpty()) dialog.selectNameFilter(filter);
  }
  FollowFilterWithSuffix(dialog, setup.defaultSuffix);
  return ChosenFile(dialog);
}

std::optional<int> DialogPrompter::chooseSheet(const QString& fileName, const QStringList& sheets) {
  return SheetDialog::ChooseSheet(parent_, fileName, sheets);
}

// The print dialog writes the user's choices straight into printer; true means they were accepted.
bool DialogPrompter::choosePrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<core::OptionsReply> DialogPrompter::editOptions(const core::PlotOptions& options,
                                                              bool searchHarder) {
  OptionsDialog dialog(parent_);
  dialog.setOptions(options, searchHarder);
  // A cancelled dialog gives nullopt; the reply is read only after acceptance, as are the values
  // and the choice of the two dialogs below.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.reply();
}

std::optional<TitleFooter> DialogPrompter::editTitleFooter(const TitleFooter& values) {
  TitleFooterDialog dialog(parent_);
  dialog.setValues(values);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.values();
}

std::optional<ExportChoice> DialogPrompter::chooseExport(const ExportChoice& values) {
  ExportDialog dialog(parent_);
  dialog.setChoice(values);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

void DialogPrompter::showAbout() {
  // A temporary about box, shown modally; this returns once it is closed.
  AboutBox(parent_).exec();
}

core::RecoveryChoice DialogPrompter::chooseRecovery(const QList<QStringList>& entries) {
  // The choice is read whatever exec returned, so closing the recovery dialog yields whatever
  // RecoveryDialog reports for that case.
  RecoveryDialog dialog(entries, parent_);
  dialog.exec();
  return dialog.choice();
}

}  // namespace brixview::ui

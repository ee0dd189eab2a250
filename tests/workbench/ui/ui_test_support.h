// Helpers of the window tests: a scripted prompter in place of the modal dialogs, and a way to
// answer a real modal dialog without blocking.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "tests/workbench/test_support.h"
#include "workbench/ui/prompter.h"

// Readable failure messages for Qt strings (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace brixview::ui {

using core::MakeTable;
using core::MemorySettings;
using core::ReadBytes;
using core::ScratchDir;
using core::TestData;
using core::WriteBytes;

// Answers from queues filled by the test, and records every message and question. A dialog the
// test did not expect fails the test and is cancelled.
class FakePrompter : public Prompter {
 public:
  QString inputValue(const QString& caption, const QString& prompt, const QString& value) override;
  void showError(const QString& message) override { errors.append(message); }
  void showDetailedError(const QString& message, const QString& detail) override {
    errors.append(message);
    details.append(detail);
  }
  void showInformation(const QString& message) override { informations.append(message); }
  core::CloseAnswer askYesNoCancel(const QString& question) override;
  bool offerSaveAs(const QString& message) override;
  QString openFileName(const FileDialogSetup& setup) override;
  QString saveFileName(const FileDialogSetup& setup, const QString& suggestedPath) override;
  std::optional<int> chooseSheet(const QString& fileName, const QStringList& sheets) override;
  bool choosePrinter(QPrinter& printer) override;
  std::optional<core::OptionsReply> editOptions(const core::PlotOptions& options,
                                                bool searchHarder) override;
  std::optional<TitleFooter> editTitleFooter(const TitleFooter& values) override;
  std::optional<ExportChoice> chooseExport(const ExportChoice& values) override;
  void showAbout() override { ++aboutBoxes; }
  core::RecoveryChoice chooseRecovery(const QList<QStringList>& entries) override;

  // Replies, used in order.
  QStringList inputReplies;
  QList<core::CloseAnswer> answers;
  QList<bool> saveAsOffers;
  QStringList openNames;
  QStringList saveNames;
  QStringList printFiles;  // each print dialog prints to the next PDF file ("" = cancel)
  QList<std::optional<core::OptionsReply>> optionsReplies;
  QList<std::optional<TitleFooter>> titleFooterReplies;
  QList<std::optional<ExportChoice>> exportReplies;
  QList<core::RecoveryChoice> recoveryReplies;
  QList<std::optional<int>> sheetReplies;

  // What the windows showed.
  QStringList errors;
  QStringList details;  // of the errors shown with a detailed text
  QStringList informations;
  QStringList questions;
  QStringList prompts;  // caption + "|" + prompt + "|" + default value
  QStringList failedSaves;
  QStringList saveDialogs;  // of each save dialog: its first filter + "|" + the suggested path
  QList<TitleFooter> titleFooters;    // what each title and footer dialog was filled with
  QList<ExportChoice> exportChoices;  // what each export dialog was filled with
  QList<QList<QStringList>> recoveryLists;  // what each recovery dialog listed
  QList<QStringList> sheetChoices;    // of each sheet dialog: the file name, then the sheets
  int printDialogs = 0;
  int aboutBoxes = 0;
};

// Runs `answer` on the next modal dialog as soon as it is shown, so that a test can call a
// function that shows one and waits for it.
void WhenModalShown(std::function<void(QWidget* dialog)> answer);

}  // namespace brixview::ui

// Helpers of the window tests.
#include "tests/workbench/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QTimer>

#include "workbench/ui/file_dialogs.h"

namespace brixview::ui {

namespace {

// Takes the oldest queued reply. An empty queue records a non-fatal failure naming the dialog and
// returns nullopt, so each caller falls back to a default and the test goes on.
template <typename T>
std::optional<T> Next(QList<T>& replies, const char* what) {
  if (replies.isEmpty()) {
    ADD_FAILURE() << "unexpected " << what;
    return std::nullopt;
  }
  return replies.takeFirst();
}

}  // namespace

// Records caption, prompt and value joined by bars, so that a test can check all three at once.
QString FakePrompter::inputValue(const QString& caption, const QString& prompt,
                                 const QString& value) {
  prompts.append(caption + u'|' + prompt + u'|' + value);
  return Next(inputReplies, "value dialog").value_or(QString());
}

core::CloseAnswer FakePrompter::askYesNoCancel(const QString& question) {
  questions.append(question);
  // An unexpected question is answered Cancel.
  return Next(answers, "question").value_or(core::CloseAnswer::Cancel);
}

bool FakePrompter::offerSaveAs(const QString& message) {
  failedSaves.append(message);
  return Next(saveAsOffers, "offer to save under another name").value_or(false);
}

QString FakePrompter::openFileName(const FileDialogSetup&) {
  return Next(openNames, "open dialog").value_or(QString());
}

QString FakePrompter::saveFileName(const FileDialogSetup& setup, const QString& suggestedPath) {
  // Records the first filter and the suggested path, joined by a bar.
  saveDialogs.append(setup.filters.value(0) + u'|' + suggestedPath);
  return Next(saveNames, "save dialog").value_or(QString());
}

// An empty queued name, or none at all, means the dialog was cancelled. Otherwise printing goes to
// that PDF file. Every call counts in printDialogs, cancelled ones included.
bool FakePrompter::choosePrinter(QPrinter& printer) {
  ++printDialogs;
  const QString file = Next(printFiles, "print dialog").value_or(QString());
  if (file.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  return true;
}

std::optional<core::OptionsReply> FakePrompter::editOptions(const core::PlotOptions&, bool) {
  // The queued item is itself optional, so a queued nullopt stands for a dismissed dialog, just as
  // an empty queue does.
  return Next(optionsReplies, "options dialog").value_or(std::nullopt);
}

std::optional<TitleFooter> FakePrompter::editTitleFooter(const TitleFooter& values) {
  titleFooters.append(values);
  return Next(titleFooterReplies, "title and footer dialog").value_or(std::nullopt);
}

std::optional<ExportChoice> FakePrompter::chooseExport(const ExportChoice& values) {
  exportChoices.append(values);
  return Next(exportReplies, "export dialog").value_or(std::nullopt);
}

core::RecoveryChoice FakePrompter::chooseRecovery(const QList<QStringList>& entries) {
  recoveryLists.append(entries);
  return Next(recoveryReplies, "recovery dialog").value_or(core::RecoveryChoice::Later);
}

std::optional<int> FakePrompter::chooseSheet(const QString& fileName, const QStringList& sheets) {
  sheetChoices.append(QStringList(fileName) + sheets);
  return Next(sheetReplies, "sheet dialog").value_or(std::nullopt);
}

// Polls every 10 ms through a timer owned by the application. On the first tick that finds a modal
// widget, it stops, schedules its own deletion and calls `answer` once. If no modal dialog ever
// appears, the timer keeps running.
void WhenModalShown(std::function<void(QWidget* dialog)> answer) {
  // Polls, because the dialog appears only once the caller has entered its event loop.
  auto* timer = new QTimer(qApp);
  // The timer is the connection's context, so the lambda is disconnected when the timer is
  // deleted.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    answer(dialog);
  });
  timer->start(10);
}

}  // namespace brixview::ui

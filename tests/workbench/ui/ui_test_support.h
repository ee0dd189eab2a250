// Helpers of the window tests: a scripted prompter in place of the modal dialogs, a stand-in
// plot window, and a way to answer a real modal dialog without blocking.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "tests/workbench/test_support.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/plot_commands.h"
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
  void showInformation(const QString& message) override { informations.append(message); }
  core::CloseAnswer askYesNoCancel(const QString& question) override;
  bool offerSaveAs(const QString& message) override;
  QString openFileName(const FileDialogSpec& spec) override;
  QString saveFileName(const FileDialogSpec& spec, const QString& suggestedPath) override;
  bool choosePrinter(QPrinter& printer) override;
  std::optional<core::OptionsReply> editOptions(const core::PlotOptions& options) override;
  std::optional<TitleFooter> editTitleFooter(const TitleFooter& values) override;
  std::optional<ExportChoice> chooseExport(const ExportChoice& values) override;
  void showAbout() override { ++aboutBoxes; }

  // Replies, used in order.
  QStringList inputReplies;
  QList<core::CloseAnswer> answers;
  QList<bool> saveAsOffers;
  QStringList openNames;
  QStringList saveNames;
  QStringList printFiles;  // each print dialog prints to the next PDF file ("" = cancel)
  QList<std::optional<core::OptionsReply>> optionsReplies;

  // What the windows showed.
  QStringList errors;
  QStringList informations;
  QStringList questions;
  QStringList prompts;  // caption + "|" + prompt + "|" + default value
  QStringList failedSaves;
  int printDialogs = 0;
  int aboutBoxes = 0;
};

// A plot window of kind Plot that records what the main window asks of it.
class StandInPlot : public ChildWindow, public PlotCommands {
  Q_OBJECT

 public:
  StandInPlot() { setWindowTitle(QStringLiteral("Plot 1 - /d/t.tbl")); }

  core::ChildKind kind() const override { return core::ChildKind::Plot; }
  void save() override { calls.append(QStringLiteral("save")); }
  void saveAs() override { calls.append(QStringLiteral("saveAs")); }
  void print() override { calls.append(QStringLiteral("print")); }
  void copyAll() override { calls.append(QStringLiteral("copyAll")); }
  bool queryClose() override { return true; }

  bool pointsShown() const override { return points; }
  bool arrowsShown() const override { return arrows; }
  void setPointsShown(bool shown) override { points = shown; }
  void setArrowsShown(bool shown) override { arrows = shown; }
  void setLabelsShown(bool shown) override { labels = shown; }
  void editTitleFooter() override { calls.append(QStringLiteral("editTitleFooter")); }
  int arrowRadius() const override { return radius; }
  void setArrowRadius(int value) override { radius = value; }
  int pointSize() const override { return size; }
  void setPointSize(int value) override { size = value; }
  void setProportionalArrows(bool on) override { proportional = on; }
  void zoomOut() override { calls.append(QStringLiteral("zoomOut")); }
  ChildWindow* createTextOutput() override;
  void exportOutput() override { calls.append(QStringLiteral("exportOutput")); }

  QStringList calls;
  bool points = true, arrows = true, labels = true, proportional = true;
  int radius = 30, size = 4;
};

// Runs `answer` on the next modal dialog as soon as it is shown, so that a test can call a
// function that shows one and waits for it.
void WhenModalShown(std::function<void(QWidget* dialog)> answer);

}  // namespace brixview::ui

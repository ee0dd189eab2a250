// The main window's start-up and its File and Help commands.
#include <QAction>
#include <QMdiArea>
#include <QStatusBar>

#include "workbench/core/errors.h"
#include "workbench/core/table_form.h"
#include "workbench/core/window_texts.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/prompter.h"
#include "workbench/ui/table_window.h"

namespace brixview::ui {

using core::ActionId;

void MainWindow::connectCommands() {
  connectFileCommands();
  connectEditCommands();
  connectViewCommands();
  connectWindowCommands();
}

void MainWindow::startUp() {
  statusBar()->showMessage(core::kInitializingStatus);
  try {
    workbench_.InitWorkDir(programDir_);
  } catch (const core::EBrixError& error) {
    statusBar()->clearMessage();
    prompter_.showError(error.message());
    emit startUpFinished();
    return;
  }
  statusBar()->clearMessage();
  if (startFiles_.isEmpty()) {
    newTable();
  } else {
    for (const QString& file : startFiles_) runGuarded([&] { openTable(file); });
  }
  emit startUpFinished();
}

TableWindow* MainWindow::newTable() {
  auto* window = new TableWindow(workbench_.CreateTableWindow(), prompter_);
  addChild(window);
  return window;
}

TableWindow* MainWindow::openTable(const QString& path) {
  auto table = workbench_.CreateTableWindow(path);
  // Loaded before the window exists, so that a failed load leaves no window behind.
  const core::TableLoadInfo info = table->LoadFromFile();
  auto* window = new TableWindow(std::move(table), prompter_);
  addChild(window);
  statusBar()->showMessage(core::OpenedTableMessage(info));
  return window;
}

void MainWindow::openFromDialog() {
  const QString path = prompter_.openFileName(kOpenTableDialog);
  if (!path.isEmpty()) openTable(path);
}

void MainWindow::editOptions() {
  const std::optional<core::OptionsReply> reply = prompter_.editOptions(options_);
  if (!reply) return;
  if (!core::SavePlotOptions(*reply, options_, settings_))
    prompter_.showInformation(core::kOptionsSaveErrorMessage);
  updateMenuItems();
}

void MainWindow::connectFileCommands() {
  onTriggered(ActionId::FileNew, [this] { newTable(); });
  onTriggered(ActionId::FileOpen, [this] { openFromDialog(); });
  onTriggered(ActionId::FileClose, [this] { mdiArea_->closeActiveSubWindow(); });
  onActive(ActionId::FileSave, &MainWindow::activeChild, &ChildWindow::save);
  onActive(ActionId::FileSaveAs, &MainWindow::activeChild, &ChildWindow::saveAs);
  onTriggered(ActionId::FileSaveAnalysisOutput, [this] { exportOutput(); });
  onActive(ActionId::FileCopyAll, &MainWindow::activeChild, &ChildWindow::copyAll);
  onActive(ActionId::FilePrint, &MainWindow::activeChild, &ChildWindow::print);
  onTriggered(ActionId::FileOptions, [this] { editOptions(); });
  onTriggered(ActionId::FileExit, [this] { close(); });
  onTriggered(ActionId::HelpColorCodes, [this] { prompter_.showInformation(core::kColorCodesText); });
  onTriggered(ActionId::HelpAbout, [this] { prompter_.showAbout(); });
}

}  // namespace brixview::ui

// The main window's start-up, its File and Help commands, the recent files and the files
// dropped from the desktop.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>

#include "workbench/core/app/window_texts.h"
#include "workbench/core/errors.h"
#include "workbench/core/table/table_form.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/guide_window.h"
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

// The work directory is set up under programDir_ while kInitializingStatus shows. If that raises
// EBrixError, the message is shown and no table opens. startUpFinished is emitted on both paths.
// On success, an empty startFiles_ gives one new blank table, and otherwise each start file is
// opened.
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
  // Start files go through openTables, so each one is loaded in its own runGuarded call.
  if (startFiles_.isEmpty())
    newTable();
  else
    openTables(startFiles_);
  emit startUpFinished();
}

// The table windows made in these files all come through here, so each file one of them saves
// joins the recent files. Plot and fit windows use addChild directly.
void MainWindow::addTable(TableWindow* window) {
  connect(window, &TableWindow::fileSaved, this,
          [this](const QString& file) { recentFiles_.Add(file); });
  addChild(window);
}

TableWindow* MainWindow::newTable() {
  auto* window = new TableWindow(workbench_.CreateTableWindow(), prompter_);
  addTable(window);
  return window;
}

// An exception from LoadFromFile reaches the caller before any window exists. openTables wraps
// each call in runGuarded, while openFromDialog calls this directly. The path joins the recent
// files only after the window is added.
TableWindow* MainWindow::openTable(const QString& path) {
  auto table = workbench_.CreateTableWindow(path);
  // Loaded before the window exists, so that a failed load leaves no window behind.
  const core::TableLoadInfo info = table->LoadFromFile();
  auto* window = new TableWindow(std::move(table), prompter_);
  addTable(window);
  recentFiles_.Add(path);
  statusBar()->showMessage(core::OpenedTableMessage(info));
  return window;
}

void MainWindow::openTables(const QStringList& paths) {
  // Each path gets its own runGuarded call, so a throw from one path is dealt with before the next
  // path is tried. An empty list opens nothing.
  for (const QString& path : paths) runGuarded([&] { openTable(path); });
}

void MainWindow::openFromDialog() {
  // An empty path from the dialog opens nothing.
  const QString path = prompter_.openFileName(kOpenTableDialog);
  if (!path.isEmpty()) openTable(path);
}

// searchHarder starts from the workbench's current value so SaveOptions can change it in place. It
// is written back to the workbench whether or not saving succeeded, and only then is a save
// failure reported. Menus are refreshed last.
void MainWindow::editOptions() {
  const std::optional<core::OptionsReply> reply =
      prompter_.editOptions(options_, workbench_.SearchHarder());
  if (!reply) return;
  bool searchHarder = workbench_.SearchHarder();
  const bool saved = core::SaveOptions(*reply, options_, searchHarder, settings_);
  workbench_.SetSearchHarder(searchHarder);
  if (!saved) prompter_.showInformation(core::kOptionsSaveErrorMessage);
  updateMenuItems();
}

// FileClose closes the active MDI subwindow. Save, Save As, Copy All and Print go through onActive
// to the active child of any kind, while Save Analysis Output works only on a plot.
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
  onTriggered(ActionId::HelpGuide, [this] { ShowGuide(this); });
  onTriggered(ActionId::HelpColorCodes,
              [this] { prompter_.showInformation(core::kColorCodesText); });
  onTriggered(ActionId::HelpAbout, [this] { prompter_.showAbout(); });
}

// The submenu goes just before the File menu's Close item. It is rebuilt each time the File menu
// is about to show, so it follows recentFiles_ without being touched on each Add.
void MainWindow::createRecentMenu() {
  recentMenu_ = new QMenu(tr("Open &Recent"), this);
  recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
  recentMenu_->setIcon(QIcon::fromTheme(QStringLiteral("document-open-recent")));
  QMenu* fileMenu = menu(QStringLiteral("FileMenu"));
  fileMenu->insertMenu(action(ActionId::FileClose), recentMenu_);
  connect(fileMenu, &QMenu::aboutToShow, this, &MainWindow::updateRecentMenu);
  updateRecentMenu();
}

// The menu is rebuilt from scratch. RecentMenuTexts must give at least one text per file, since
// texts[i] is read for each index. Each entry shows its full path as status and tool tip. Its
// lambda holds its own copy of the path, so a later rebuild does not change what an existing entry
// opens. With no files the submenu is disabled.
void MainWindow::updateRecentMenu() {
  recentMenu_->clear();
  const QStringList files = recentFiles_.Files();
  const QStringList texts = core::RecentMenuTexts(files);
  for (qsizetype i = 0; i < files.size(); ++i) {
    QAction* entry = recentMenu_->addAction(texts[i]);
    entry->setStatusTip(files[i]);
    entry->setToolTip(files[i]);
    connect(entry, &QAction::triggered, this, [this, file = files[i]] { openTables({file}); });
  }
  recentMenu_->menuAction()->setEnabled(!files.isEmpty());
}

namespace {

// Only URLs that name local files are kept; any other URLs in the drag are skipped.
QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files.append(url.toLocalFile());
  return files;
}

}  // namespace

// A drag is accepted only when it carries at least one local file. Otherwise it is left
// unaccepted, and Qt then delivers no drop for it.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The drop is checked again here. The list of files is copied into the timer's lambda, because the
// drop event is gone by the time the timer fires.
void MainWindow::dropEvent(QDropEvent* event) {
  const QStringList files = LocalFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has ended, so that an error box does not hold up the program the files
  // came from.
  QTimer::singleShot(0, this, [this, files] { openTables(files); });
}

}  // namespace brixview::ui

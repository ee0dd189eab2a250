// The main window: frame, actions, menus, toolbars, status bar, settings and the active
// child window's command states.
#include "workbench/ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "workbench/core/app/window_texts.h"
#include "workbench/core/errors.h"
#include "workbench/core/files/table_file.h"
#include "workbench/core/run/run_driver.h"
#include "workbench/core/settings_store.h"
#include "workbench/ui/action_icons.h"
#include "workbench/ui/child_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/prompter.h"
#include "workbench/ui/run_progress.h"
#include "workbench/ui/table_window.h"

namespace brixview::ui {

namespace {

// The bar layout, under the settings group "Bars".
const QString kBarsKey = QStringLiteral("Bars/State");
// Passed to both saveState and restoreState; Qt rejects a saved state whose version differs, and
// the default bar layout then stays.
constexpr int kBarsVersion = 1;

}  // namespace

// The recent files list is given a check that a path is an existing regular file.
MainWindow::MainWindow(Prompter& prompter, core::SettingsStore& settings, const QString& programDir,
                       QWidget* parent)
    : QMainWindow(parent),
      prompter_(prompter),
      settings_(settings),
      recentFiles_(settings, [](const QString& file) { return QFileInfo(file).isFile(); }),
      programDir_(programDir),
      options_(core::LoadPlotOptions(settings)),
      mdiArea_(new QMdiArea) {
  // The setting is in seconds, and the workbench takes milliseconds: a limit of 30 becomes 30000.
  workbench_.SetTimeLimitMs(core::PipelineTimeLimitSeconds(settings) * 1000);
  workbench_.SetSearchHarder(core::SearchHarder(settings));
  setWindowTitle(core::kProductTitle);
  setWindowIcon(AppIcon());
  setObjectName(QStringLiteral("MainForm"));
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setAccessibleName(tr("Windows"));
  setCentralWidget(mdiArea_);
  setAcceptDrops(true);
  // Switching sub-windows re-enables the commands for the newly active child.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenuItems);

  // Actions must exist before the menus and toolbars that add them. readSettings follows
  // createToolBars because restoreState finds bars by their object names. updateMenuItems comes
  // last, once every action is in place.
  createActions();
  createMenus();
  createToolBars();
  createStatusBar();
  connectCommands();
  readSettings();
  resize(791, 597);
  updateMenuItems();
}

MainWindow::~MainWindow() {
  // The frame's children go after the menus; their last activation changes need no commands.
  disconnect(mdiArea_, nullptr, this, nullptr);
}

void MainWindow::createActions() {
  // actions_ is indexed by the integer value of each ActionId, which is how action() finds an
  // entry later.
  for (const core::ActionEntry& entry : core::ActionEntries()) {
    auto* action = new QAction(ActionIcon(entry.id), tr(entry.caption), this);
    action->setObjectName(QString::fromLatin1(entry.name));
    const QString hint = tr(entry.hint);
    if (!hint.isEmpty()) {
      action->setToolTip(hint);
      action->setStatusTip(hint);
    }
    // An entry with an empty shortcut string gets an empty key sequence, that is, no shortcut.
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    action->setCheckable(entry.checkable);
    actions_[static_cast<int>(entry.id)] = action;
  }
  // The check mark starts from the saved plot options.
  action(core::ActionId::ViewPropArrows)->setChecked(options_.proportionalArrows);
}

template <typename Bar>
void MainWindow::addEntries(Bar& bar, const QList<core::ActionId>& entries) {
  for (core::ActionId id : entries) {
    // The Separator id adds a separator line instead of an action.
    if (id == core::ActionId::Separator)
      bar.addSeparator();
    else
      bar.addAction(action(id));
  }
}

void MainWindow::createMenus() {
  menuBar()->setObjectName(QStringLiteral("Main Menu"));
  for (const core::BarLayout& bar : core::MenuBars()) {
    QMenu* menu = menuBar()->addMenu(tr(bar.title));
    menu->setObjectName(QString::fromLatin1(bar.name));
    addEntries(*menu, bar.entries);
    menus_.append(menu);
  }
  // The Window menu also lists the open child windows.
  windowMenu_ = menu(QStringLiteral("WindowMenu"));
  // Taken right after the menu's own entries are added, so updateWindowMenu can tell them apart
  // from the window list that follows.
  windowMenuCommands_ = windowMenu_->actions().size();
  connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
  createRecentMenu();
}

void MainWindow::createToolBars() {
  for (const core::BarLayout& bar : core::ToolBars()) {
    QToolBar* toolBar = addToolBar(tr(bar.title));
    toolBar->setObjectName(QString::fromLatin1(bar.name));
    toolBar->setMovable(true);
    addEntries(*toolBar, bar.entries);
    toolBars_.append(toolBar);
  }
}

void MainWindow::createStatusBar() {
  // One text panel: the hint of the command or widget under the mouse, and status messages.
  statusBar()->setSizeGripEnabled(true);
  // The panel starts empty.
  statusBar()->showMessage(QString());
}

// A linear search by object name; null if no menu has that name. The same holds for toolBar below.
QMenu* MainWindow::menu(const QString& name) const {
  for (QMenu* menu : menus_)
    if (menu->objectName() == name) return menu;
  return nullptr;
}

QToolBar* MainWindow::toolBar(const QString& name) const {
  for (QToolBar* toolBar : toolBars_)
    if (toolBar->objectName() == name) return toolBar;
  return nullptr;
}

void MainWindow::readSettings() {
  const QByteArray state = settings_.value(kBarsKey).toByteArray();
  // On a first run no state is stored, and the bars keep the layout built by createToolBars.
  if (!state.isEmpty()) restoreState(state, kBarsVersion);
}

void MainWindow::writeSettings() {
  settings_.setValue(kBarsKey, saveState(kBarsVersion));
  // Flushed at once, so the bar layout is stored before the window closes.
  settings_.sync();
}

ChildWindow* MainWindow::activeChild() const {
  // The current sub-window stays current while a dialog or another program has the focus.
  QMdiSubWindow* current = mdiArea_->currentSubWindow();
  // Null when no sub-window is current or its widget is not a ChildWindow.
  return current ? qobject_cast<ChildWindow*>(current->widget()) : nullptr;
}

TableWindow* MainWindow::activeTable() const {
  return qobject_cast<TableWindow*>(activeChild());
}

PlotWindow* MainWindow::activePlot() const {
  return qobject_cast<PlotWindow*>(activeChild());
}

QList<ChildWindow*> MainWindow::children() const {
  QList<ChildWindow*> result;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList())
    if (auto* child = qobject_cast<ChildWindow*>(sub->widget())) result.append(child);
  return result;
}

core::ActiveChild MainWindow::activeChildState() const {
  core::ActiveChild state;
  // Counts every sub-window in the area, whether or not its widget is a ChildWindow.
  state.childCount = static_cast<int>(mdiArea_->subWindowList().size());
  if (ChildWindow* child = activeChild()) state.kind = child->kind();
  // The plot and table fields keep their default values unless the active child is of that kind.
  if (PlotWindow* plot = activePlot()) {
    state.pointsShown = plot->pointsShown();
    state.arrowsShown = plot->arrowsShown();
    state.legendShown = plot->legendShown();
  }
  if (TableWindow* table = activeTable()) {
    state.canUndo = table->canUndo();
    state.canRedo = table->canRedo();
  }
  return state;
}

void MainWindow::updateMenuItems() {
  const core::MenuState state =
      core::UpdateMenuItems(activeChildState(), options_.proportionalArrows);
  for (const core::ActionEntry& entry : core::ActionEntries())
    action(entry.id)->setEnabled(state.Enabled(entry.id));
  // menus_ and toolBars_ were appended in the order of MenuBars() and ToolBars(), so index i in
  // one refers to the same bar as index i in the other.
  for (int i = 0; i < menus_.size(); ++i)
    menus_[i]->menuAction()->setVisible(state.Holds(core::MenuBars()[i].shown));
  for (int i = 0; i < toolBars_.size(); ++i)
    toolBars_[i]->setVisible(state.Holds(core::ToolBars()[i].shown));
  action(core::ActionId::ViewPropArrows)->setChecked(state.proportionalArrowsChecked);
  action(core::ActionId::ViewShowLegend)->setChecked(state.legendChecked);
  // Without an active plot the two map commands keep whatever caption they had last.
  if (state.plot) {
    action(core::ActionId::ViewHideObservations)->setText(state.observationsMapCaption);
    action(core::ActionId::ViewHideVariables)->setText(state.variablesMapCaption);
  }
}

QMdiSubWindow* MainWindow::addChild(ChildWindow* child) {
  QMdiSubWindow* sub = mdiArea_->addSubWindow(child);
  // Closing the sub-window deletes it and, through it, the child widget.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowIcon(ChildIcon(child->kind()));
  // Closing the last child activates none, which also updates the commands; closing another
  // one changes the child count.
  connect(sub, &QObject::destroyed, this, &MainWindow::updateMenuItems, Qt::QueuedConnection);
  connect(child, &ChildWindow::commandsChanged, this, &MainWindow::updateMenuItems);
  child->show();
  mdiArea_->setActiveSubWindow(sub);
  updateMenuItems();
  return sub;
}

// Handlers are tried in the order written, so an exception that matches an earlier type never
// reaches a later one. Exceptions not derived from std::exception pass through unhandled.
void MainWindow::runGuarded(const std::function<void()>& command) {
  try {
    command();
  } catch (const core::ETableReadError& error) {
    prompter_.showError(core::ReadErrorText(error));
  } catch (const core::ERunFailed& failure) {
    // A failure with detail text gets the box that can show that detail.
    if (failure.detail().isEmpty())
      prompter_.showError(failure.message());
    else
      prompter_.showDetailedError(failure.message(), failure.detail());
  } catch (const core::EBrixError& error) {
    prompter_.showError(error.message());
  } catch (const std::exception& error) {
    // The text of what() is read in the local 8-bit encoding.
    prompter_.showError(QString::fromLocal8Bit(error.what()));
  }
}

// The command is moved into the lambda, and each trigger runs it through runGuarded.
void MainWindow::onTriggered(core::ActionId id, std::function<void()> command) {
  connect(action(id), &QAction::triggered, this,
          [this, command = std::move(command)] { runGuarded(command); });
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Later shows, such as after un-minimizing, must not run the start-up again.
  if (shown_) return;
  shown_ = true;
  // After the window has appeared, so that the status message and any error box show over it.
  QTimer::singleShot(0, this, &MainWindow::startUp);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A run in progress is cancelled from its progress dialog, not by closing under it.
  if (RunInProgress()) {
    event->ignore();
    return;
  }
  // Every child is asked before any closes; one Cancel keeps them all.
  for (ChildWindow* child : children()) {
    if (!child->queryClose()) {
      event->ignore();
      return;
    }
  }
  // Settings are written only when the close goes ahead.
  writeSettings();
  event->accept();
}

}  // namespace brixview::ui

// The main window: a frame of child windows (tables, correlations matrices, plots, text
// outputs), the commands as actions shown in menus and toolbars, and the status bar.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "workbench/core/app/commands.h"
#include "workbench/core/app/menu_state.h"
#include "workbench/core/clock.h"
#include "workbench/core/files/recent_files.h"
#include "workbench/core/options.h"
#include "workbench/core/run/pipeline_process.h"
#include "workbench/core/run/workbench.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace brixview::core {
class SettingsStore;
}

namespace brixview::ui {

class ChildWindow;
class PlotWindow;
class Prompter;
class TableWindow;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // programDir: where the pipeline's programs are found to install them in the work directory.
  MainWindow(Prompter& prompter, core::SettingsStore& settings, const QString& programDir,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  QAction* action(core::ActionId id) const { return actions_[static_cast<int>(id)]; }
  QMenu* menu(const QString& name) const;
  QToolBar* toolBar(const QString& name) const;
  QMdiArea* mdiArea() const { return mdiArea_; }
  core::Workbench& workbench() { return workbench_; }
  const core::PlotOptions& plotOptions() const { return options_; }
  // The tables to open at start instead of a new empty one.
  void setStartFiles(const QStringList& files) { startFiles_ = files; }
  // What the Run command starts the pipeline with and times it by: by default the real
  // process and the system's clock. Both must outlive the window.
  void setPipeline(core::PipelineLauncher& launcher, const core::Clock& clock);

  ChildWindow* activeChild() const;
  // The active table window (data table or correlations matrix), or null.
  TableWindow* activeTable() const;
  // The active plot window, or null.
  PlotWindow* activePlot() const;
  QList<ChildWindow*> children() const;
  // Puts a child window into the frame and shows it; it becomes the active window.
  QMdiSubWindow* addChild(ChildWindow* child);

  // The first show's start-up: the work directory, then the start files or a new table. A
  // refusal of the work directory is shown, and no table is created.
  void startUp();
  // A new empty table window.
  TableWindow* newTable();
  // A table window for the file, or an error (no window stays open). The file goes to the top
  // of the recent files.
  TableWindow* openTable(const QString& path);
  // Opens each file as a table; a file that fails shows its error and the others still open.
  void openTables(const QStringList& paths);

 public slots:
  // Enables and shows the commands for the active child window.
  void updateMenuItems();

 signals:
  // The start-up has finished (successfully or not).
  void startUpFinished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Files dropped from the desktop open as tables.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createActions();
  // Adds the actions of a menu or toolbar layout.
  template <typename Bar>
  void addEntries(Bar& bar, const QList<core::ActionId>& entries);
  void createMenus();
  // The File menu's submenu of the files opened lately.
  void createRecentMenu();
  void updateRecentMenu();
  void createToolBars();
  void createStatusBar();
  void readSettings();
  void writeSettings();
  void connectCommands();
  void connectFileCommands();
  void connectEditCommands();
  void connectViewCommands();
  void connectWindowCommands();
  // Find and Show Legend on the active plot.
  void connectExploreCommands();
  void findOnPlot();
  void toggleLegend();
  // Connects an action to a command; errors it raises reach the standard error box.
  void onTriggered(core::ActionId id, std::function<void()> command);
  void runGuarded(const std::function<void()>& command);
  // Connects an action to a command of the active child found by `active`; without one the
  // action does nothing.
  template <typename Target>
  void onActive(core::ActionId id, Target* (MainWindow::*active)() const,
                void (Target::*command)()) {
    onTriggered(id, [this, active, command] {
      if (Target* target = (this->*active)()) (target->*command)();
    });
  }

  core::ActiveChild activeChildState() const;

  // File commands.
  void openFromDialog();
  // Shows the table window and keeps its file among the recent files when it is saved.
  void addTable(TableWindow* window);
  void editOptions();
  // Edit and Run commands on the active table.
  void changeMarks(core::ActionId id);
  void changeLinesOrColumns(core::ActionId id);
  void showCorrelationsMatrix();
  // Run on the active table: the pipeline behind a progress dialog, then a new plot window.
  void runAnalysis();
  // Export Output... of the active plot: the export dialog, then the files.
  void exportOutput();
  // View commands on the active plot.
  void toggleMap(bool observations);
  void toggleLabels();
  void askPlotNumber(core::ActionId id);
  void toggleProportionalArrows();
  void produceTextOutput();
  // Window commands.
  void tileWindows(bool oneAboveTheOther);
  void arrangeIcons();
  void minimizeAll();
  void updateWindowMenu();

  Prompter& prompter_;
  core::SettingsStore& settings_;
  core::RecentFiles recentFiles_;
  QString programDir_;
  core::Workbench workbench_;
  core::PlotOptions options_;
  QMdiArea* mdiArea_;
  std::array<QAction*, core::kActionCount> actions_{};
  QList<QMenu*> menus_;
  QList<QToolBar*> toolBars_;
  QMenu* windowMenu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  qsizetype windowMenuCommands_ = 0;  // the Window menu's own entries, before the window list
  QStringList startFiles_;
  bool shown_ = false;
  core::QProcessLauncher processLauncher_;
  core::SteadyClock steadyClock_;
  core::PipelineLauncher* launcher_ = &processLauncher_;
  const core::Clock* clock_ = &steadyClock_;
  // The export dialog's check box keeps its state from one export to the next.
  bool exportOnlyMachineReadable_ = false;
};

}  // namespace brixview::ui

// A shown main window whose start-up has run (so NONAME1 is open), with a scripted prompter
// and settings in memory.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <memory>

#include "tests/workbench/ui/plot_test_support.h"
#include "tests/workbench/ui/ui_test_support.h"
#include "workbench/core/run/work_dir.h"
#include "workbench/core/table/table_form.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/plot_window.h"
#include "workbench/ui/table_window.h"

namespace brixview::ui {

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(dir.file("programs"));
    for (const QString& program : core::PipelinePrograms())
      WriteBytes(dir.file("programs/") + program, "#!/bin/sh\n");
    window = std::make_unique<MainWindow>(prompter, settings, dir.file("programs"));
    BeforeShow();
    QSignalSpy started(window.get(), &MainWindow::startUpFinished);
    window->show();
    ASSERT_TRUE(started.wait(5000));
  }

  void TearDown() override {
    EXPECT_TRUE(prompter.inputReplies.isEmpty());
    EXPECT_TRUE(prompter.answers.isEmpty());
    EXPECT_TRUE(prompter.saveNames.isEmpty());
    EXPECT_TRUE(prompter.openNames.isEmpty());
    EXPECT_TRUE(prompter.optionsReplies.isEmpty());
    EXPECT_TRUE(prompter.titleFooterReplies.isEmpty());
    EXPECT_TRUE(prompter.exportReplies.isEmpty());
    EXPECT_TRUE(prompter.printFiles.isEmpty());
  }

  // What a test sets up between the window's creation and its start-up (the start files).
  virtual void BeforeShow() {}

  void Trigger(core::ActionId id) { window->action(id)->trigger(); }
  // Lets closed windows go, so that the frame's list of children is current.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  int ChildCount() const { return static_cast<int>(window->mdiArea()->subWindowList().size()); }
  QStringList Captions() const {
    QStringList captions;
    for (ChildWindow* child : window->children()) captions.append(child->windowTitle());
    return captions;
  }
  // A new table window with the given cells (rows of blank-separated cells, "_" empty), named
  // as New names it.
  TableWindow* AddTable(const QStringList& rows) {
    auto table = MakeTable(rows);
    table->SetFileName(window->workbench().CreateTableWindow()->FileName());
    auto* child = new TableWindow(std::move(table), prompter);
    window->addChild(child);
    return child;
  }
  // A plot window of the result of tests/workbench/data/pipeline.out, as a run gives it.
  PlotWindow* AddPlot(const QString& caption = QStringLiteral("Plot 1 - /d/t.tbl")) {
    auto* plot = new PlotWindow(MakePlot(caption), window->plotOptions(), prompter);
    window->addChild(plot);
    return plot;
  }

  ScratchDir dir;
  MemorySettings settings;
  FakePrompter prompter;
  std::unique_ptr<MainWindow> window;
};

}  // namespace brixview::ui

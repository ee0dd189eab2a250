// Run folders: one per process inside the shared work directory, private, removed with their
// owner; folders left over by ended processes are removed by the next one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "workbench/core/run/run_folder.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/run/workbench.h"

using namespace brixview::core;

namespace {

QStringList RunFoldersIn(const QString& workDir) {
  QStringList names = QDir(workDir).entryList({"run-*"}, QDir::Dirs | QDir::NoSymLinks);
  names.sort();
  return names;
}

TEST(RunFolder, EachOwnerHasAPrivateFolderRemovedWithIt) {
  ScratchDir dir;
  QString kept;
  {
    RunFolder first(dir.workDir());
    RunFolder second(dir.workDir());
    EXPECT_TRUE(RunFoldersIn(dir.path()).isEmpty()) << "created before the first run";
    kept = first.Path();
    EXPECT_TRUE(kept.startsWith(dir.workDir() + "run-"));
    EXPECT_TRUE(kept.endsWith(u'/'));
    EXPECT_NE(second.Path(), kept);
    EXPECT_EQ(first.Path(), kept);
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(kept).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    WriteBytes(kept + "brixview.in", "x");
    QDir().mkdir(kept + "sub");
    EXPECT_EQ(RunFoldersIn(dir.path()).size(), 2);
  }
  EXPECT_TRUE(RunFoldersIn(dir.path()).isEmpty());
}

TEST(RunFolder, AFolderThatWentIsCreatedAgain) {
  ScratchDir dir;
  RunFolder folder(dir.workDir());
  const QString first = folder.Path();
  ASSERT_TRUE(QDir(first).removeRecursively());
  const QString again = folder.Path();
  EXPECT_TRUE(QFileInfo(again).isDir());
  EXPECT_EQ(RunFoldersIn(dir.path()).size(), 1);
}

// A process that ends without removing its folder (killed, say) leaves it unlocked; the next
// folder's creation removes it, but never the folder of a process that still runs.
TEST(RunFolder, FoldersOfEndedProcessesAreRemoved) {
  ScratchDir dir;
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) {
    RunFolder folder(dir.workDir());
    WriteBytes(folder.Path() + "brixview.out", "left over");
    _exit(0);  // no destructor runs
  }
  int status = 0;
  ASSERT_EQ(waitpid(ended, &status, 0), ended);
  ASSERT_EQ(RunFoldersIn(dir.path()).size(), 1);
  QDir().mkdir(dir.file("elsewhere"));
  QFile::link(dir.file("elsewhere"), dir.file("run-link"));  // not a folder of a run

  RunFolder running(dir.workDir());
  const QString runningPath = running.Path();
  RunFolder next(dir.workDir());
  const QString nextPath = next.Path();
  QStringList expected{QDir(runningPath).dirName(), QDir(nextPath).dirName()};
  expected.sort();
  EXPECT_EQ(RunFoldersIn(dir.path()), expected);
  EXPECT_TRUE(QFileInfo(dir.file("run-link")).isSymLink());
  EXPECT_TRUE(QFileInfo(dir.file("elsewhere")).isDir());
}

TEST(RunFolder, TheWorkbenchRunsInItsRunFolder) {
  ScratchDir dir;
  QString runDir;
  {
    Workbench workbench;
    workbench.SetWorkDir(dir.workDir());
    auto table = MakeTable({"1 2 3", "4 5 6", "7 8 1"});
    FakeLauncher launcher;
    workbench.Run(*table, launcher);
    runDir = workbench.RunDir();
    EXPECT_EQ(launcher.arguments,
              QStringList({dir.file("brixel.sh"), runDir + "brixview", runDir, ""}));
    EXPECT_TRUE(QFile::exists(runDir + "brixview.in"));
    EXPECT_FALSE(QFile::exists(dir.file("brixview.in")));
  }
  EXPECT_FALSE(QFileInfo::exists(runDir));
}

}  // namespace

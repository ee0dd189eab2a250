// Whole-file writes: a symbolic link at the name is replaced, never followed, by every writer
// of the workbench (whole files, table saves, export files); modes and failures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "workbench/core/files/text_files.h"
#include "tests/workbench/test_support.h"
#include "workbench/core/errors.h"
#include "workbench/core/run/output_file.h"
#include "workbench/core/run/reports.h"
#include "workbench/core/run/run_driver.h"
#include "workbench/core/table/table_form.h"

using namespace brixview::core;

namespace {

// lstat describes a link itself, not its target. On failure the EXPECT reports the name and a
// zeroed mode is returned.
mode_t ModeOf(const QString& fileName) {
  struct stat info {};
  EXPECT_EQ(lstat(QFile::encodeName(fileName).constData(), &info), 0) << fileName.toStdString();
  return info.st_mode;
}

// The umask can only be read by setting it, so it is set to 0 and put back at once.
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// Each writer writes the file `name` (the export writes name + ".obs" and its siblings).
struct Writer {
  const char* what;
  const char* extension;  // of the file whose name holds the link
  std::function<void(const QString& name)> write;
};

// The export writes name + ".obs", so its link is placed at that name. Its run holds one output
// point so that the file written is not empty.
const Writer kWriters[] = {
    {"WriteWholeFile", "", [](const QString& name) { WriteWholeFile(name, "new\r\n"); }},
    {"table save", "",
     [](const QString& name) {
       auto table = MakeTable({"1 2", "3 4"});
       table->SetFileName(name);
       table->SaveToFile();
     }},
    {"export", ".obs",
     [](const QString& name) {
       RunResult run;
       run.output = std::make_unique<TBrixelOutputFile>("o.out");
       run.output->PointX = {1};
       run.output->PointY = {2};
       ExportMachineReadable(run, name);
     }},
};

// Each writer writes through two links: one to an existing file and one to a target that does not
// exist. Both names must end up as non-empty regular files, while the target keeps its bytes and
// the dangling target is never created.
TEST(TextFiles, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.what);
    ScratchDir dir;
    const QString target = dir.file("target");
    const QString dangling = dir.file("never-created");
    WriteBytes(target, "precious");
    const QString toTarget = dir.file("a");
    const QString toNowhere = dir.file("b");
    ASSERT_TRUE(QFile::link(target, toTarget + writer.extension));
    ASSERT_TRUE(QFile::link(dangling, toNowhere + writer.extension));

    writer.write(toTarget);
    writer.write(toNowhere);

    for (const QString& name : {toTarget, toNowhere}) {
      const QFileInfo written(name + writer.extension);
      EXPECT_FALSE(written.isSymLink()) << name.toStdString();
      EXPECT_TRUE(written.isFile());
      EXPECT_GT(written.size(), 0);
    }
    EXPECT_EQ(ReadBytes(target), "precious");
    EXPECT_FALSE(QFileInfo::exists(dangling));
    // Nothing but the written files, the links' target and the settings home is left.
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
      EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
  }
}

// A new file gets 0666 with the umask bits cleared; with a umask of 022 that is 0644. A file being
// replaced keeps the 0640 that chmod gave it.
TEST(TextFiles, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  ScratchDir dir;
  const QString fresh = dir.file("fresh.txt");
  WriteWholeFile(fresh, "x");
  EXPECT_EQ(ModeOf(fresh) & 07777, 0666 & ~CurrentUmask());

  const QString kept = dir.file("kept.txt");
  WriteBytes(kept, "old");
  ASSERT_EQ(chmod(QFile::encodeName(kept).constData(), 0640), 0);
  WriteWholeFile(kept, "new");
  EXPECT_EQ(ReadBytes(kept), "new");
  EXPECT_EQ(ModeOf(kept) & 07777, 0640);
}

TEST(TextFiles, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  ScratchDir dir;
  QDir().mkdir(dir.file("folder"));
  struct Case {
    QString name;
    QString message;  // how the message starts
  };
  // A missing folder fails at creation, with "Cannot create file". A name that is a folder fails
  // at writing, with "Cannot write file".
  const Case cases[] = {
      {dir.file("no/such/dir/t.txt"), "Cannot create file " + dir.file("no/such/dir/t.txt") + ": "},
      {dir.file("folder"), "Cannot write file " + dir.file("folder") + ": "},
  };
  for (const Case& c : cases) {
    try {
      WriteWholeFile(c.name, "x");
      ADD_FAILURE() << "written " << c.name.toStdString();
    } catch (const EBrixError& error) {
      EXPECT_TRUE(error.message().startsWith(c.message)) << error.message().toStdString();
    }
  }
  EXPECT_TRUE(QFileInfo(dir.file("folder")).isDir());
  // The folder is still a folder, and the scratch directory holds no file at all, hidden ones
  // included, so no temporary file is left behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace

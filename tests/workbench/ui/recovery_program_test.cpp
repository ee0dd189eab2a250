// The real brixview program and its recovery files: a table edited and then killed outright
// (SIGKILL) is offered at the next start and comes back with every cell and mark, but never to
// a second workbench while the first still runs; SIGTERM writes the file at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "workbench/core/table/table_form.h"

namespace {

const QString kBrixview = QStringLiteral(BRIX_BIN_DIR "/brixview");

// Marks and cells pasted at the table's corner: a name line, a colour column, a line and a
// column out, a cell of words and an empty one.
const QString kPasted = QStringLiteral(
    "\tName\tIn\tOut\tColor\n"
    "Name\tcity\tsize\tnote\tcolour\n"
    "In\tZ\u00fcrich\t1.5\ttwo words\t3\n"
    "Out\tBern\t\t_\t12\n");

class RecoveryProgram : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    QDir().mkpath(scratch.filePath("config/Kestrane"));
    QFile settings(scratch.filePath("config/Kestrane/Brixel.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nAutosaveSeconds=1\n");
    QFile paste(scratch.filePath("paste.txt"));
    ASSERT_TRUE(paste.open(QIODevice::WriteOnly));
    paste.write(kPasted.toUtf8());
  }

  // brixview on the offscreen platform with private folders and the given test hooks.
  std::unique_ptr<QProcess> Start(const QStringList& hooks) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("BRIXVIEW_WORKDIR", scratch.filePath("work"));
    environment.insert("XDG_CONFIG_HOME", scratch.filePath("config"));
    environment.insert("XDG_STATE_HOME", scratch.filePath("state"));
    for (const QString& hook : hooks) environment.insert(hook.section('=', 0, 0), hook.section('=', 1));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(kBrixview, {});
    EXPECT_TRUE(process->waitForStarted());
    return process;
  }

  // A workbench whose new table gets kPasted once it has started.
  std::unique_ptr<QProcess> StartEditing() {
    return Start({"BRIXVIEW_PASTE_AFTER_START=" + scratch.filePath("paste.txt")});
  }

  // The captions and cells that a workbench answering Recover lists once it has started.
  QString StartAndList() {
    auto process = Start({"BRIXVIEW_RECOVERY_ANSWER=recover", "BRIXVIEW_EXIT_AFTER_START=1",
                          "BRIXVIEW_LIST_CELLS=1"});
    EXPECT_TRUE(process->waitForFinished(60000));
    return QString::fromUtf8(process->readAllStandardOutput());
  }

  QStringList RecoveryFiles() const {
    QStringList files;
    QDirIterator found(scratch.filePath("state/brixview/recovery"), {"*.json"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) files.append(found.next());
    return files;
  }

  bool WaitForRecoveryFile() const {
    for (int i = 0; i < 300 && RecoveryFiles().isEmpty(); ++i) QThread::msleep(50);
    return !RecoveryFiles().isEmpty();
  }

  // What the listing shows of a table window: its caption, then its whole grid.
  static QString Listed(const QString& caption, const brixview::core::TTableForm& table) {
    return caption + '\n' + table.CellsText(0, 0, table.ColCount() - 1, table.RowCount() - 1);
  }

  QTemporaryDir scratch;
};

TEST_F(RecoveryProgram, AKilledTableComesBackWholeButNotWhileItsWorkbenchRuns) {
  auto killed = StartEditing();
  ASSERT_TRUE(WaitForRecoveryFile());

  // A second workbench meanwhile has nothing to offer.
  EXPECT_EQ(StartAndList(), Listed("Data - NONAME1", brixview::core::TTableForm()));

  kill(static_cast<pid_t>(killed->processId()), SIGKILL);
  killed->waitForFinished();
  brixview::core::TTableForm expected;
  expected.PasteText(kPasted, 0, 0);
  EXPECT_EQ(StartAndList(), Listed("Data - NONAME1", brixview::core::TTableForm()) +
                                Listed("Data - NONAME2 (recovered)", expected));
  // Closed without saving (the hook answers No): nothing is left to offer.
  EXPECT_TRUE(RecoveryFiles().isEmpty());
}

TEST_F(RecoveryProgram, TerminatingTheProgramWritesItsRecoveryFilesAtOnce) {
  QFile settings(scratch.filePath("config/Kestrane/Brixel.conf"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[General]\nAutosaveSeconds=3600\n");
  settings.close();
  auto terminated = StartEditing();
  while (!terminated->canReadLine()) ASSERT_TRUE(terminated->waitForReadyRead(30000));
  EXPECT_EQ(terminated->readLine(), "Pasted into Data - NONAME1\n");
  EXPECT_TRUE(RecoveryFiles().isEmpty());
  terminated->terminate();
  ASSERT_TRUE(terminated->waitForFinished(10000));
  EXPECT_EQ(terminated->exitCode(), 128 + SIGTERM);
  EXPECT_EQ(RecoveryFiles().size(), 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Times brixview -fastbatch (or -fullbatch) on a directory of 100 tables of 50 x 10 (total and
// per table), in a private work directory.
// Usage: workbench_bench [program directory] [tables] [-fastbatch|-fullbatch]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <random>

namespace {

// Deterministic tables, so every run times the same input.
void WriteTables(const QString& dir, int tables, int lines, int variables) {
  std::mt19937 generator(12345);
  std::uniform_real_distribution<double> value(0.0, 100.0);
  for (int t = 0; t < tables; ++t) {
    // Each file is named after its number, padded with zeros to three digits: table 7 is written
    // as table007.tbl.
    QFile file(QStringLiteral("%1/table%2.tbl").arg(dir).arg(t, 3, 10, QChar(u'0')));
    // Writing stops at the first file that cannot be opened, so that table and all later ones are
    // not written.
    if (!file.open(QIODevice::WriteOnly)) return;
    QTextStream out(&file);
    for (int i = 0; i < lines; ++i) {
      // Each value has two decimals and is followed by a space, so every line ends with a space
      // before its line end.
      for (int j = 0; j < variables; ++j) out << QString::number(value(generator), 'f', 2) << ' ';
      out << '\n';
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  // The arguments are positional, so a mode can only be given after a program directory and a
  // table count.
  const QString bin = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BRIX_BIN_DIR);
  const int tables = argc > 2 ? std::atoi(argv[2]) : 100;
  const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("-fastbatch");
  QTemporaryDir scratch;
  QDir().mkdir(scratch.filePath("tables"));
  QDir().mkdir(scratch.filePath("work"));
  // The work directory is limited to the owner's read, write and search rights.
  QFile::setPermissions(scratch.filePath("work"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  WriteTables(scratch.filePath("tables"), tables, 50, 10);

  QProcess brixview;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child inherits this process's whole environment, with only its work directory replaced.
  environment.insert("BRIXVIEW_WORKDIR", scratch.filePath("work"));
  brixview.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  brixview.start(bin + "/brixview", {mode, scratch.filePath("tables")});
  // A timeout of -1 waits for as long as the run takes, so the clock covers the whole batch.
  brixview.waitForFinished(-1);
  // For example, 2.5e9 ns is 2.5 s, and over 100 tables that prints 25.0 ms per table.
  const double seconds = clock.nsecsElapsed() / 1e9;

  const QByteArray errors = brixview.readAllStandardError();
  // Each occurrence of ".tbl: " in the error output counts as one failed table.
  const int failed = static_cast<int>(errors.count(".tbl: "));
  std::printf("brixview %s, %d tables of 50 x 10: %.3f s total, %.1f ms per table\n",
              qPrintable(mode), tables, seconds, 1000 * seconds / tables);
  if (brixview.exitCode() != 0) {
    std::printf(
        "exit status %d, %d tables failed: the figures time the failure path, not the "
        "analyses. First message:\n%s\n",
        brixview.exitCode(), failed, errors.left(errors.indexOf('\n')).constData());
  }
  // The result is 0 even when brixview failed, so only the printed lines show a failure.
  return 0;
}

// The private work directory of the runs and the programs installed in it.
#include "workbench/core/run/work_dir.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "workbench/core/errors.h"
#include "workbench/core/files/file_names.h"
#include "workbench/core/files/file_replacement.h"

namespace brixview::core {

namespace {

QString ChooseWorkDir() {
  const QString explicitDir = PathFromNative(qgetenv("BRIXVIEW_WORKDIR"));
  // A relative name is fixed against the current directory now: the runs enter other
  // directories, where it would name something else.
  if (!explicitDir.isEmpty()) return QDir::cleanPath(QDir::current().absoluteFilePath(explicitDir));
  const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtimeDir.isEmpty()) return runtimeDir + QStringLiteral("/brixview");
  return QDir::tempPath() + QStringLiteral("/brixview-%1").arg(getuid());
}

[[noreturn]] void Refuse(const QString& dir, const QString& why) {
  throw EBrixError(QStringLiteral("The work directory %1 cannot be used: %2.").arg(dir, why));
}

// Other users must not be able to plant programs or results in the directory.
void CheckPrivate(const QString& dir) {
  struct stat info {};
  const QByteArray path = NativePath(dir);
  if (lstat(path.constData(), &info) != 0) Refuse(dir, QStringLiteral("it cannot be created"));
  if (S_ISLNK(info.st_mode)) Refuse(dir, QStringLiteral("it is a symbolic link"));
  if (!S_ISDIR(info.st_mode)) Refuse(dir, QStringLiteral("it is not a directory"));
  if (info.st_uid != getuid()) Refuse(dir, QStringLiteral("it belongs to another user"));
  if (info.st_mode & (S_IRWXG | S_IRWXO)) Refuse(dir, QStringLiteral("it is open to other users"));
}

}  // namespace

QString InitWorkDir() {
  QString dir = ChooseWorkDir();
  while (dir.size() > 1 && dir.endsWith(u'/')) dir.chop(1);
  mkdir(NativePath(dir).constData(), 0700);  // an existing directory is checked below
  CheckPrivate(dir);
  return dir + u'/';
}

QStringList PipelinePrograms() {
  return {QStringLiteral("fendex"), QStringLiteral("trel"), QStringLiteral("korva"),
          QStringLiteral("brixel.sh")};
}

void CopyFileTo(const QString& source, const QString& destination) {
  QString target = QFileInfo(destination).absoluteFilePath();
  if (QFileInfo(target).isDir()) target = QDir(target).filePath(QFileInfo(source).fileName());
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly))
    throw EBrixError(QStringLiteral("Cannot open file %1").arg(source));
  // The copy appears under its name only when complete, so that a process that runs the
  // program at the same moment (another workbench installing it, say) never meets half a copy.
  FileReplacement out(target);
  if (!out.IsOpen()) throw EBrixError(QStringLiteral("Cannot create file %1").arg(target));
  char buffer[8192];
  for (qint64 got = 0; (got = in.read(buffer, sizeof buffer)) > 0;) {
    if (!out.Write(buffer, got))
      throw EBrixError(QStringLiteral("Cannot create file %1").arg(target));
  }
  if (in.error() != QFileDevice::NoError)
    throw EBrixError(QStringLiteral("Cannot open file %1").arg(source));
  // The copy takes the source's mode (the executable bit) and time (so that an unchanged
  // program is not copied again).
  struct stat original {};
  if (fstat(in.handle(), &original) != 0 || !out.SetPermissions(original.st_mode & 0777) ||
      !out.SetModificationTime(QFileInfo(source).lastModified()) || !out.Commit())
    throw EBrixError(QStringLiteral("Cannot create file %1").arg(target));
}

namespace {

// In the installation's own folder of helper programs first, so that an unrelated program of
// the same name beside an installed brixview (in /usr/bin, say) never serves; then beside the
// workbench, as in the build tree.
QString FindProgram(const QString& name, const QString& programDir) {
  if (programDir.isEmpty()) return name;
  for (const QString& folder :
       {programDir + QStringLiteral("/" BRIX_INSTALLED_PROGRAMS), programDir}) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  return name;  // the current directory; a missing file gives "Cannot open file <name>"
}

bool SameFile(const QFileInfo& a, const QFileInfo& b) {
  return a.exists() && b.exists() && a.size() == b.size() && a.lastModified() == b.lastModified();
}

}  // namespace

void InstallProgram(const QString& name, const QString& programDir, const QString& workDir) {
  const QString source = FindProgram(name, programDir);
  const QString installed = workDir + name;
  if (!SameFile(QFileInfo(source), QFileInfo(installed))) CopyFileTo(source, installed);
}

}  // namespace brixview::core

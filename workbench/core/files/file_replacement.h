// A new version of a file, written under a temporary name in the file's folder and renamed
// over the name once complete: nobody sees a partial file, a failure leaves the old file whole,
// and a symbolic link at the name is replaced, never followed.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace brixview::core {

class FileReplacement {
 public:
  // Creates the temporary file; IsOpen() tells whether that worked. A new file gets the mode
  // 0666 less the umask, a replaced regular file keeps its permission bits.
  explicit FileReplacement(const QString& fileName);
  // Removes the temporary file unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool Write(const char* data, qint64 size);
  bool SetPermissions(unsigned mode);
  bool SetModificationTime(const QDateTime& time);
  // Writes the data to the disk and renames the file over its name.
  bool Commit();
  // The system's message for the last failure.
  QString ErrorString() const { return error_; }

 private:
  bool Fail();

  QByteArray name_;  // the file's name as the system spells it
  QByteArray temporary_;
  int fd_ = -1;
  QString error_;
};

}  // namespace brixview::core

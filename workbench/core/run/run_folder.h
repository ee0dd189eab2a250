// The run folder of one workbench process: a private folder inside the work directory that
// holds the files of the process's runs, so that any number of processes share the work
// directory without meeting each other's files.
#pragma once

#include <QString>

namespace brixview::core {

class RunFolder {
 public:
  // Remembers the work directory (with its trailing "/"); nothing is created yet.
  explicit RunFolder(const QString& workDir) : workDir_(workDir) {}
  // Removes the folder with everything in it.
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // The folder with its trailing "/", created (mode 0700) at the first call and again when it
  // has gone; raises EBrixError when it cannot be created. Creating it also removes the run
  // folders of processes that have ended without removing theirs.
  QString Path();

 private:
  void Create();
  void Remove();

  QString workDir_;
  QString path_;
  int lock_ = -1;  // held open and locked while the folder is in use
};

}  // namespace brixview::core

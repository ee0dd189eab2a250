// What a run's progress lines say: the pipeline script appends "stage distances", "stage
// mapping" and "stage arrows" as each stage begins, the engine "percent P" while it maps; the
// run dialog shows the stage and, while mapping, the share done and the time left.
#pragma once

#include <QByteArray>
#include <QString>

namespace brixview::core {

class Clock;

// The file of the progress lines in the run's folder.
inline constexpr const char* kProgressFileName = "__progress";

enum class RunStage { Starting, Distances, Mapping, Arrows };

struct RunProgress {
  RunStage stage = RunStage::Starting;
  int percent = -1;   // the share of the mapping done, once the engine has said; else -1
  qint64 msLeft = -1;  // the time the mapping still needs, once it can be told; else -1
};

// The progress that the complete lines of TEXT say: the last stage, and the last percentage
// given after it. Lines that are not progress lines, and an unfinished last line, count for
// nothing.
RunProgress ParseProgressLines(const QByteArray& text);

// The dialog's text for a run of TABLE.
QString ProgressLabel(const QString& table, const RunProgress& progress);

// Follows the progress file of one run: what it says now, with the time left reckoned from
// how fast the mapping's share has grown since its stage began.
class ProgressWatch {
 public:
  ProgressWatch(QString path, const Clock& clock);
  RunProgress Look();

 private:
  QString path_;
  const Clock& clock_;
  QByteArray text_;
  qint64 mappingSinceMs_ = -1;
};

}  // namespace brixview::core

// Parsing the progress lines and reckoning the time left.
#include "workbench/core/run/progress_lines.h"

#include <QFile>
#include <QList>

#include "workbench/core/clock.h"

namespace brixview::core {

namespace {

// Before this share of the mapping is done, its pace says too little to tell the time left.
constexpr int kFirstTellingPercent = 12;

// An unknown name returns false and leaves stage untouched.
bool StageNamed(const QByteArray& name, RunStage& stage) {
  if (name == "distances") stage = RunStage::Distances;
  else if (name == "mapping") stage = RunStage::Mapping;
  else if (name == "arrows") stage = RunStage::Arrows;
  else return false;
  return true;
}

QString SecondsText(qint64 ms) {
  // Rounds up to whole seconds: 999 ms gives "1 s", 61001 ms gives 62 s, shown as "1 min 2 s".
  const qint64 seconds = (ms + 999) / 1000;
  if (seconds < 60) return QStringLiteral("%1 s").arg(seconds);
  return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

}  // namespace

RunProgress ParseProgressLines(const QByteArray& text) {
  RunProgress progress;
  // Everything up to and including the last newline; text with no newline gives 0, so nothing is
  // parsed.
  const qsizetype complete = text.lastIndexOf('\n') + 1;
  for (const QByteArray& line : text.left(complete).split('\n')) {
    // A line must be exactly two words; a doubled space yields an empty word and a third entry, so
    // the line is skipped.
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 2) continue;
    RunStage stage;
    bool number = false;
    const int percent = words[1].toInt(&number);
    if (words[0] == "stage" && StageNamed(words[1], stage)) {
      progress.stage = stage;
      // A new stage clears the percentage, so a value given before it is never shown for the new
      // stage.
      progress.percent = -1;
    } else if (words[0] == "percent" && number && percent >= 0 && percent <= 100 &&
               progress.stage == RunStage::Mapping) {
      progress.percent = percent;
    }
  }
  return progress;
}

QString ProgressLabel(const QString& table, const RunProgress& progress) {
  const QString analysing = QStringLiteral("Analysing %1").arg(table);
  switch (progress.stage) {
    case RunStage::Starting:
      return analysing + QStringLiteral("...");
    case RunStage::Distances:
      return analysing + QStringLiteral(":\nstandardising the variables and computing the "
                                        "distances...");
    case RunStage::Mapping: {
      QString text = analysing + QStringLiteral(":\nmapping the observations...");
      if (progress.percent >= 0) text += QStringLiteral(" %1%").arg(progress.percent);
      if (progress.msLeft >= 0)
        text += QStringLiteral(", about %1 left").arg(SecondsText(progress.msLeft));
      return text;
    }
    case RunStage::Arrows:
      return analysing + QStringLiteral(":\ndrawing the arrows of the variables...");
  }
  // Reached only for a stage value outside the enumerators handled above.
  return analysing;
}

ProgressWatch::ProgressWatch(QString path, const Clock& clock)
    : path_(std::move(path)), clock_(clock) {}

RunProgress ProgressWatch::Look() {
  QFile file(path_);
  // Reads only the bytes beyond those already held and appends them; until the file exists text_
  // stays as it is. The whole held text is parsed again on each call.
  if (file.open(QIODevice::ReadOnly) && file.size() > text_.size()) {
    file.seek(text_.size());
    text_ += file.readAll();
  }
  RunProgress progress = ParseProgressLines(text_);
  const qint64 now = clock_.elapsedMs();
  if (progress.stage != RunStage::Mapping) return progress;
  // The pace is timed from the first Look that sees the Mapping stage, not from when its line was
  // written.
  if (mappingSinceMs_ < 0) mappingSinceMs_ = now;
  // Remaining time is elapsed * (100 - p) / p: 30000 ms at 25% gives 90000 ms, "1 min 30 s". The
  // 12% floor also keeps p from being 0.
  if (progress.percent >= kFirstTellingPercent && progress.percent < 100 && now > mappingSinceMs_)
    progress.msLeft = (now - mappingSinceMs_) * (100 - progress.percent) / progress.percent;
  return progress;
}

}  // namespace brixview::core

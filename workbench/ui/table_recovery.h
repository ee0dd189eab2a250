// The recovery file of one table window: written a while after an edit (at most once per
// interval) while the table has unsaved changes, and removed once it has none.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace brixview::core {
class RecoverySession;
class TableModel;
}  // namespace brixview::core

namespace brixview::ui {

class TableRecovery : public QObject {
  Q_OBJECT

 public:
  // seconds: the interval after an edit (AutosaveSeconds); 0 writes nothing.
  TableRecovery(core::TableModel& model, core::RecoverySession& session, int seconds,
                QObject* parent = nullptr);

  // After every edit (and undo or redo): schedules the file, or removes it when the table is
  // back to what its file holds.
  void changed();
  // Writes what has not been written yet, now (the session ends, or a table was recovered).
  void writeNow();
  // The table was saved, or closed without saving: its file goes.
  void discard();
  // The time of the last edit, as a recovered table brings it along.
  void setLastEdit(const QDateTime& time) { lastEdit_ = time; }

 private:
  void write();

  core::TableModel& model_;
  core::RecoverySession& session_;
  const int id_;
  const int seconds_;
  QTimer timer_;
  QDateTime lastEdit_;
  bool pending_ = false;  // an edit not yet in the file
  bool written_ = false;  // the file exists
};

}  // namespace brixview::ui

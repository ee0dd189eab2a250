// The recovery file of one table window.
#include "workbench/ui/table_recovery.h"

#include <QDebug>

#include "workbench/core/recovery/recovery_store.h"
#include "workbench/core/table/table_model.h"

namespace brixview::ui {

TableRecovery::TableRecovery(core::TableModel& model, core::RecoverySession& session, int seconds,
                             QObject* parent)
    : QObject(parent), model_(model), session_(session), id_(session.NewId()), seconds_(seconds) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &TableRecovery::write);
}

void TableRecovery::changed() {
  lastEdit_ = QDateTime::currentDateTimeUtc();
  if (!model_.HasUnsavedChanges()) {
    discard();
    return;
  }
  pending_ = true;
  // The first edit after a write starts the interval; later ones join it.
  if (seconds_ > 0 && !timer_.isActive()) timer_.start(seconds_ * 1000);
}

void TableRecovery::writeNow() {
  timer_.stop();
  write();
}

void TableRecovery::write() {
  if (!pending_ || seconds_ <= 0) return;
  if (!model_.HasUnsavedChanges()) return discard();
  try {
    session_.Write(id_, model_.table(), lastEdit_);
    written_ = true;
    pending_ = false;
  } catch (const core::EBrixError& error) {
    // Tried again after the next edit; an error box every interval would stop the user's work.
    qWarning().noquote() << error.message();
  }
}

void TableRecovery::discard() {
  timer_.stop();
  pending_ = false;
  if (written_) session_.Remove(id_);
  written_ = false;
}

}  // namespace brixview::ui

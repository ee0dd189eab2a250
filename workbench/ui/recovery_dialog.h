// The dialog at start that offers the tables a workbench left unsaved when it ended: their
// names, files and times of last edit, with Recover and Discard.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include "workbench/core/recovery/recovery_store.h"

namespace brixview::ui {

class RecoveryDialog : public QDialog {
  Q_OBJECT

 public:
  RecoveryDialog(const QList<QStringList>& entries, QWidget* parent = nullptr);

  // Recover or Discard by the button pressed; Later when the dialog was closed otherwise.
  core::RecoveryChoice choice() const { return choice_; }

 private:
  core::RecoveryChoice choice_ = core::RecoveryChoice::Later;
};

}  // namespace brixview::ui

// A recovery file: the unsaved contents of one table window (cells, marks, extent, name,
// format, comment lines and the file it came from) with the time of its last edit, kept so that
// a crash or the end of the session loses no work.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

#include "workbench/core/errors.h"
#include "workbench/core/table/table_form.h"

namespace brixview::core {

// A recovery file that cannot be read back whole; the message says what is wrong with it.
class ERecoveryDamaged : public EBrixError {
 public:
  using EBrixError::EBrixError;
};

struct RecoveredTable {
  std::unique_ptr<TTableForm> table;  // as it was, Modified set
  QString originalFile;               // the file it came from; empty for a table never saved
  QDateTime lastEdit;                 // in UTC
};

// The file's bytes: a JSON document (readable, so that a user can still pick cells out of it
// by hand) that holds the whole grid, marks included.
QByteArray RecoveryBytes(const TTableForm& table, const QDateTime& lastEdit);

// Reads the bytes back; raises ERecoveryDamaged for anything but a complete recovery file whose
// grid, extent and fields agree with each other.
RecoveredTable ParseRecovery(const QByteArray& bytes);

// Reads a recovery file (a regular file of at most 1 GiB); raises ERecoveryDamaged.
RecoveredTable ReadRecoveryFile(const QString& fileName);

}  // namespace brixview::core

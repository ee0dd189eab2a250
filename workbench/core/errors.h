// Exceptions of the workbench: every failure carries the message shown to the user.
#pragma once

#include <QString>
#include <stdexcept>

namespace brixview::core {

// Base of all workbench errors; the message is the text shown in the error box.
class EBrixError : public std::runtime_error {
 public:
  explicit EBrixError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// A text that should have been a number could not be converted.
class EConvertError : public EBrixError {
 public:
  using EBrixError::EBrixError;
};

// An observation's colour cell holds no colour code from 1 to 16; the message is "color "
// followed by the cell's code.
class EColorError : public EBrixError {
 public:
  using EBrixError::EBrixError;
};

// A "Color" column mixes colour codes with words (or leaves a cell empty among words); the
// message names the first such row and is shown as it stands.
class EColorMixError : public EBrixError {
 public:
  using EBrixError::EBrixError;
};

// A run failed: the message is the one shown to the user; the detail, when there is one, is
// the pipeline's own diagnostic (which program failed, and what it said).
class ERunFailed : public EBrixError {
 public:
  ERunFailed(const QString& message, const QString& detail)
      : EBrixError(message), detail_(detail) {}
  const QString& detail() const { return detail_; }

 private:
  QString detail_;
};

}  // namespace brixview::core

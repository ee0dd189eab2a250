// Whole numbers typed by the user.
#include "workbench/core/integers.h"

#include "workbench/core/errors.h"
#include "workbench/core/numbers.h"

namespace brixview::core {

bool TryStrToInt(const QString& text, int& value) {
  const QString trimmed = TrimBlanks(text);
  // toInt alone would also take other digit forms; only an optional sign and 0-9 are numbers.
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    const QChar ch = trimmed[i];
    const bool sign = i == 0 && (ch == u'+' || ch == u'-') && trimmed.size() > 1;
    if (!sign && (ch < u'0' || ch > u'9')) return false;
  }
  bool ok = false;
  const int converted = trimmed.toInt(&ok, 10);
  if (ok) value = converted;
  return ok;
}

int StrToInt(const QString& text) {
  int value = 0;
  if (!TryStrToInt(text, value))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  return value;
}

}  // namespace brixview::core

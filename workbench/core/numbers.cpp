// Number conversion and formatting shared by the workbench's readers, writers and reports.
#include "workbench/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "workbench/core/errors.h"

namespace brixview::core {

namespace {

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// How many ASCII digits stand in text from position at on.
qsizetype DigitsAt(const QString& text, qsizetype at) {
  qsizetype end = at;
  while (end < text.size() && IsAsciiDigit(text[end])) ++end;
  return end - at;
}

// Plain decimal notation only: an optional sign, digits with at most one point (at least one
// digit), an optional exponent; no "inf", "nan", hexadecimal or digit grouping. Checked by
// hand: every cell of a large table passes through here.
bool IsDecimalNumber(const QString& text) {
  qsizetype at = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
  const qsizetype whole = DigitsAt(text, at);
  at += whole;
  qsizetype fraction = 0;
  if (at < text.size() && text[at] == u'.') {
    fraction = DigitsAt(text, at + 1);
    at += 1 + fraction;
  }
  if (whole + fraction == 0) return false;
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    ++at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) ++at;
    const qsizetype exponent = DigitsAt(text, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

}  // namespace

bool TryStrToFloat(const QString& text, double& value) {
  const QString trimmed = TrimBlanks(text);
  if (!IsDecimalNumber(trimmed)) return false;
  bool ok = false;
  value = trimmed.toDouble(&ok);
  return ok && std::isfinite(value);
}

double StrToFloat(const QString& text) {
  double value = 0;
  if (!TryStrToFloat(text, value))
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
  return value;
}

int RoundHalfEven(double value) {
  const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value));
  return static_cast<int>(rounded);
}

QString FixedText(double value, int decimals) {
  QString text = QString::asprintf("%.*f", decimals, value);
  const bool allZero =
      std::all_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isDigit() || c == u'0'; });
  if (text.startsWith(u'-') && allZero) text.remove(0, 1);
  return text;
}

QString ShortestText(double value) {
  char buffer[400];
  const double magnitude = std::fabs(value);
  const bool fixed = value == 0 || (magnitude >= 1e-6 && magnitude < 1e16);
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value,
                    fixed ? std::chars_format::fixed : std::chars_format::general);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString TrimBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin].unicode() <= u' ') ++begin;
  while (end > begin && text[end - 1].unicode() <= u' ') --end;
  return text.mid(begin, end - begin);
}

}  // namespace brixview::core

// Reads cases through a scan-list plan: one read statement cuts the segments
// of a case into a buffer, then each field is converted on its own.
#include "engine/scanlist/scanread.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/globals/views.h"
#include "engine/util/inputsec.h"
#include "engine/util/listing.h"
#include "engine/util/messages.h"

namespace engine {
namespace {

// Only the first 10 illegal fields are listed. Later ones still take the missing value.
constexpr int kMaxWarnings = 10;
constexpr std::string_view kIllegalFmt =
    "(' **Warning** : Illegal data in variable ',A,' case no. ',I5)";
constexpr std::string_view kNoMoreFmt = "(' **Caution** : No more than ',I3,' warnings reported')";
constexpr std::string_view kReadErrorFmt = "(' **Error** : In reading data file')";

bool allBlank(std::string_view s) {
  return s.find_first_not_of(' ') == std::string_view::npos;
}

// Converts one field with its own format; false when the field is illegal.
bool convert(const ScanField& field, std::string_view text, float& x) {
  // The field text is read as a record of its own with the field's converter. A numeric field
  // yields a real, and any other field copies at most sizeof(float) characters into the bytes of
  // x.
  format::RecordSource source(text);
  const format::Item item = field.numeric
                                ? format::Item::reals(&x)
                                : format::Item::text(reinterpret_cast<char*>(&x), sizeof x);
  return format::FMTRD(source, field.converter, {&item, 1}) == format::ReadStatus::Ok;
}

}  // namespace

bool planFits(EngineState& st, const ScanPlan& plan, int capacity) {
  constexpr std::string_view kTooLongFmt =
      "(' **Error** : The record format built from the NAMES sentence',/,'             "
      "needs',I6,' characters; at most',I4,' are allowed')";
  // The format is refused when it exceeds the buffer it is later copied into.
  const int length = static_cast<int>(plan.recordFormat.size());
  if (length <= capacity) return true;
  errorAt(st, kTooLongFmt, Fields().i(length).i(capacity), 2, 0);
  return false;
}

bool SCNRD(EngineState& st, const ScanPlan& plan, std::span<float> X, int NCASE,
           std::span<const Name8> NAMES, const SectionFile& file, float BLANK) {
  format::RecordSource& in = *st.UNITS.source(file.unit);
  const format::Format recordFormat = format::Format::parse(plan.recordFormat);
  // Each segment is a consecutive slice of one buffer, so a single FMTRD of the record format
  // fills all segments in order. The fields' `first` and `last` are 1-based positions in this
  // buffer.
  std::string buffer(static_cast<size_t>(plan.bufferLength), ' ');
  std::vector<format::Item> segments;
  size_t start = 0;
  for (int length : plan.segmentLengths) {
    segments.push_back(format::Item::text(buffer.data() + start, length));
    start += static_cast<size_t>(length);
  }
  const MatView<float> cases(X.data(), NCASE, static_cast<int>(NAMES.size()));
  int warnings = 0;
  for (int i = 1; i <= NCASE; ++i) {
    const format::ReadStatus status = format::FMTRD(in, recordFormat, segments);
    // A stopped reading is checked before the status and ends the read with false.
    if (reportUnreadFile(st, file)) return false;
    if (status == format::ReadStatus::ReadError) {
      errorAt(st, kReadErrorFmt, Fields(), 1, 0);
      return false;
    }
    if (status == format::ReadStatus::EndOfFile) {
      errorAt(st, kTooManyCasesFmt, Fields(), 3, 0);
      return false;
    }
    for (const ScanField& field : plan.fields) {
      const std::string_view text =
          std::string_view(buffer).substr(field.first - 1, field.last - field.first + 1);
      float& x = cases.at(i, field.column);
      // Only a blank numeric field takes BLANK, and it draws no warning.
      if (field.numeric && allBlank(text)) {
        x = BLANK;
      } else if (!convert(field, text, x)) {
        x = kMissing;
        ++warnings;
        if (warnings <= kMaxWarnings)
          LSTWR(st, kIllegalFmt, Fields().a(NAMES[field.column - 1]).i(i));
        // The caution follows the 10th warning, once.
        if (warnings == kMaxWarnings) LSTWR(st, kNoMoreFmt, Fields().i(kMaxWarnings));
      }
    }
  }
  return true;
}

}  // namespace engine

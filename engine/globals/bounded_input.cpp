// The bounded stream buffer of the engine's inputs.
#include "engine/globals/bounded_input.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <system_error>

#include "format/program.h"

namespace engine {

namespace {

constexpr size_t kChunk = 65536;

}  // namespace

BoundedInput::BoundedInput(std::streambuf& source, int64_t maxChars)
    : source_(source), maxChars_(maxChars), buffer_(kChunk) {}

BoundedInput::int_type BoundedInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (stop_ != Stop::None) return traits_type::eof();
  std::streamsize n = take();
  const bool tooLarge = taken_ + n > maxChars_;
  if (tooLarge) n = static_cast<std::streamsize>(maxChars_ - taken_);
  n = deliverable(n);
  if (tooLarge && stop_ == Stop::None) stop_ = Stop::TooLarge;
  taken_ += n;
  if (n <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
  return traits_type::to_int_type(*gptr());
}

std::streamsize BoundedInput::take() {
  const int64_t room = maxChars_ - taken_ + 1;
  const auto want = static_cast<std::streamsize>(std::min<int64_t>(kChunk, room));
  // A stream buffer reports a failed read by throwing (a file buffer on a
  // directory, say) or, having none, as the end of its input.
  try {
    return std::max<std::streamsize>(source_.sgetn(buffer_.data(), want), 0);
  } catch (const std::system_error& e) {
    failure_ = e.code().message();
  } catch (const std::exception& e) {
    failure_ = e.what();
  }
  stop_ = Stop::ReadFailed;
  return 0;
}

std::streamsize BoundedInput::deliverable(std::streamsize n) {
  const char* const begin = buffer_.data();
  const char* const end = begin + n;
  // The line ends are found with memchr, as this runs over every character
  // read; the next LF is kept, so that each character is looked at once.
  const auto find = [&](const char* from, const char* to, char ch) {
    const void* at = std::memchr(from, ch, static_cast<size_t>(to - from));
    return at ? static_cast<const char*>(at) : to;
  };
  const char* lf = nullptr;
  for (const char* p = begin; p < end;) {
    if (lf == nullptr || lf < p) lf = find(p, end, '\n');
    // The text up to the next line end: CR LF, LF and CR each end one record.
    const char* lineEnd = find(p, lf, '\r');
    const int64_t text = lineEnd - p;
    if (recordLength_ + text > format::kMaxRecord) {
      stop_ = Stop::RecordTooLong;
      return static_cast<std::streamsize>(p - begin + (format::kMaxRecord - recordLength_));
    }
    recordLength_ += text;
    if (text > 0) afterCR_ = false;
    if (lineEnd == end) break;
    if (*lineEnd == '\r' || !afterCR_) ++record_;
    afterCR_ = *lineEnd == '\r';
    recordLength_ = 0;
    p = lineEnd + 1;
  }
  return n;
}

}  // namespace engine

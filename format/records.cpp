// Records: lines of a text stream (any of CR LF, LF or CR ends a line) or one
// text buffer (an internal file), for reading and for writing.
#include <ios>
#include <istream>
#include <ostream>

#include "format/format.h"

namespace format {

RecordSource::RecordSource(std::istream& in, long long maxInput) : in_(&in), maxInput_(maxInput) {}
RecordSource::RecordSource(std::string_view buffer) : buffer_(buffer) {}

bool RecordSource::next(std::string_view& record) {
  if (in_ == nullptr) {
    // An internal file yields exactly one record, the whole buffer, and then reports the end.
    if (bufferTaken_) return false;
    bufferTaken_ = true;
    record = buffer_;
    ++recordsRead_;
    return true;
  }
  std::streambuf* buffer = in_->rdbuf();
  if (failed() || buffer == nullptr) return false;
  // A file stream reports a failed read (a directory, an I/O error) by
  // throwing from its buffer, which no stream state catches here.
  try {
    return readLine(*buffer, record);
  } catch (const std::ios_base::failure& error) {
    return fail("the file cannot be read: " + error.code().message());
  }
}

bool RecordSource::readLine(std::streambuf& buffer, std::string_view& record) {
  constexpr int kEnd = std::char_traits<char>::eof();
  int c = buffer.sbumpc();
  if (c == kEnd) {
    // An end of input at the start of a line sets only eofbit and no failure text, so the caller
    // reports EndOfFile rather than an error.
    in_->setstate(std::ios::eofbit);
    return false;
  }
  line_.clear();
  while (c != kEnd && c != '\n' && c != '\r') {
    // The test comes before the push, so a line of exactly kMaxRecord characters is accepted and
    // only a longer one fails.
    if (line_.size() == kMaxRecord)
      return fail("line " + std::to_string(recordsRead_ + 1) + " is longer than " +
                  std::to_string(kMaxRecord) + " characters");
    line_.push_back(static_cast<char>(c));
    c = buffer.sbumpc();
  }
  // The terminator counts toward maxInput_: for "ab\r\ncd" the first line has taken 2 + 1, plus 1
  // for the LF after the CR, which gives 4.
  long long taken = static_cast<long long>(line_.size()) + (c == kEnd ? 0 : 1);
  if (c == '\r' && buffer.sgetc() == '\n') taken += buffer.sbumpc() == '\n' ? 1 : 0;
  charactersRead_ += taken;
  if (charactersRead_ > maxInput_)
    return fail("the file is larger than " + std::to_string(maxInput_) + " bytes");
  // The record views line_, so it stays valid only until the next call refills it.
  record = line_;
  ++recordsRead_;
  return true;
}

bool RecordSource::fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

RecordSink::RecordSink(std::ostream& out, std::string_view lineEnd)
    : out_(&out), lineEnd_(lineEnd) {}
RecordSink::RecordSink(std::string& buffer) : buffer_(&buffer) {}

bool RecordSink::put(std::string_view record) {
  if (out_ == nullptr) {
    if (bufferWritten_) return fail("an internal file holds one record only");
    if (record.size() > buffer_->size())
      return fail("a record of " + std::to_string(record.size()) +
                  " characters does not fit an internal file of " +
                  std::to_string(buffer_->size()));
    buffer_->replace(0, record.size(), record);
    // The rest of the buffer is blanked, so its size never changes: "abc" into 8 characters gives
    // "abc" and five blanks.
    buffer_->replace(record.size(), std::string::npos, buffer_->size() - record.size(), ' ');
    bufferWritten_ = true;
    return true;
  }
  std::streambuf* buffer = out_->rdbuf();
  auto size = static_cast<std::streamsize>(record.size());
  auto endSize = static_cast<std::streamsize>(lineEnd_.size());
  if (!*out_ || buffer == nullptr || buffer->sputn(record.data(), size) != size ||
      buffer->sputn(lineEnd_.data(), endSize) != endSize) {
    // Setting badbit makes every later put fail at the !*out_ test.
    out_->setstate(std::ios::badbit);
    return fail("the output file cannot be written");
  }
  return true;
}

bool RecordSink::fail(std::string why) {
  error_ = std::move(why);
  return false;
}

}  // namespace format

// BoundedInput: the stream buffer through which the engine reads its script
// and its files. It ends the input, and says why, at a read failure (which
// the underlying buffer may throw), at a record longer than the format
// interpreter follows, or when the input grows past a size limit; so that
// no input, endless or broken, can abort the engine or exhaust its memory.
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace engine {

class BoundedInput : public std::streambuf {
 public:
  enum class Stop { None, ReadFailed, RecordTooLong, TooLarge };

  // Reads `source`, at most `maxChars` characters of it.
  BoundedInput(std::streambuf& source, int64_t maxChars);

  Stop stop() const { return stop_; }
  // The number of the record (line) that was being read at the stop.
  int64_t record() const { return record_; }
  int64_t maxChars() const { return maxChars_; }
  // Why a read failed, as the system says it.
  const std::string& failure() const { return failure_; }

 protected:
  int_type underflow() override;

 private:
  // Reads the next characters of the source into the buffer, one more than
  // the size limit leaves (so that an input of exactly the limit is not
  // taken for a larger one); the count, 0 at the end or after a failure.
  std::streamsize take();
  // Follows the records through the first n characters of the buffer;
  // returns how many of them may be delivered (fewer when a record grew
  // too long).
  std::streamsize deliverable(std::streamsize n);

  std::streambuf& source_;
  int64_t maxChars_;
  int64_t taken_ = 0;
  int64_t record_ = 1;
  int64_t recordLength_ = 0;
  bool afterCR_ = false;
  Stop stop_ = Stop::None;
  std::string failure_;
  std::vector<char> buffer_;
};

}  // namespace engine

// The bounded stream buffer of the engine's inputs: what it delivers, where
// it stops and why, also across the chunks in which it reads.
#include <gtest/gtest.h>

#include <cerrno>
#include <ios>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/globals/bounded_input.h"
#include "format/program.h"

namespace enginetest {
namespace {

using engine::BoundedInput;
using Stop = BoundedInput::Stop;

std::string drain(BoundedInput& input) {
  return std::string(std::istreambuf_iterator<char>(&input), std::istreambuf_iterator<char>());
}

const std::string kLong(format::kMaxRecord + 1, 'x');
const std::string kFullRecord(format::kMaxRecord, 'x');
// A CR LF whose halves lie in two of the chunks the buffer reads.
const std::string kSplitLineEnd = std::string(65535, 'a') + "\r\n";

struct Case {
  const char* what;
  std::string text;
  int64_t maxChars;
  size_t delivered;  // characters of `text` delivered
  Stop stop;
  int64_t record;  // the record being read at the stop
};

TEST(BoundedInput, DeliversUpToItsBoundsAndSaysWhereItStopped) {
  const Case cases[] = {
      {"short lines", "ab\ncd\n", 100, 6, Stop::None, 3},
      {"exactly the size limit", "abcdef", 6, 6, Stop::None, 1},
      {"one character more", "abcdefg", 6, 6, Stop::TooLarge, 1},
      {"a record exactly as long as a record may be", kFullRecord + "\ny", 10000000,
       kFullRecord.size() + 2, Stop::None, 2},
      {"a record one character longer", "a\r\nb\rc\n" + kLong, 10000000, 7 + kFullRecord.size(),
       Stop::RecordTooLong, 4},
      {"a line end split between chunks", kSplitLineEnd + "b\n" + kLong, 10000000,
       kSplitLineEnd.size() + 2 + kFullRecord.size(), Stop::RecordTooLong, 3},
      {"a long record beyond the size limit", kLong, 100, 100, Stop::TooLarge, 1},
  };
  for (const Case& c : cases) {
    std::stringbuf source(c.text);
    BoundedInput input(source, c.maxChars);
    EXPECT_EQ(drain(input), c.text.substr(0, c.delivered)) << c.what;
    EXPECT_EQ(input.stop(), c.stop) << c.what;
    EXPECT_EQ(input.record(), c.record) << c.what;
  }
}

// A stream buffer whose reads fail as a file buffer's do: by throwing.
class FailingBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    throw std::ios_base::failure("read", std::error_code(EIO, std::system_category()));
  }
};

TEST(BoundedInput, AFailedReadEndsTheInputWithTheSystemsReason) {
  FailingBuffer source;
  BoundedInput input(source, 100);
  EXPECT_EQ(drain(input), "");
  EXPECT_EQ(input.stop(), Stop::ReadFailed);
  EXPECT_EQ(input.failure(), std::error_code(EIO, std::system_category()).message());
}

}  // namespace
}  // namespace enginetest

// Stream sources that end before their input does: an over-long line, an
// endless stream and a failed read each stop the records with a reason, and
// the read statements report a read error, not the end of the file.
#include <cerrno>
#include <functional>
#include <ios>
#include <memory>
#include <streambuf>
#include <system_error>

#include "tests/format/support.h"

namespace format {
namespace {

// Serves `text` over and over, without end.
class Endless : public std::streambuf {
 public:
  explicit Endless(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
  }

 private:
  std::string text_;
};

// Serves one line, then fails as a file stream does on an I/O error: by
// throwing from the buffer.
class FailingRead : public std::streambuf {
 protected:
  int_type underflow() override {
    if (served_) throw std::ios_base::failure("read", std::error_code(EIO, std::system_category()));
    served_ = true;
    setg(line_, line_, line_ + 4);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[5] = " 12\n";
  bool served_ = false;
};

struct Case {
  const char* name;
  std::function<std::unique_ptr<std::streambuf>()> make;
  long long maxInput;
  long goodRecords;  // records taken before the failure
  std::string failure;
};

TEST(FormatRecordSource, StreamsThatCannotBeReadToTheirEnd) {
  const std::string longest(kMaxRecord, '7');
  // Lines of 1024 characters with their LF, for a source of a smaller budget
  // than kMaxInput: reading a whole GiB would make the test slow.
  const auto endlessLines = [] { return std::make_unique<Endless>(std::string(1023, ' ') + "\n"); };
  const Case cases[] = {
      {"line one character too long",
       [&] { return std::make_unique<std::stringbuf>(" 12\n" + longest + "8\n"); }, kMaxInput, 1,
       "line 2 is longer than 1000000 characters"},
      {"endless line", [] { return std::make_unique<Endless>("0"); }, kMaxInput, 0,
       "line 1 is longer than 1000000 characters"},
      {"endless lines", endlessLines, 1 << 20, 1024, "the file is larger than 1048576 bytes"},
      {"lines one byte over", endlessLines, 1024 * 5 - 1, 4, "the file is larger than 5119 bytes"},
      {"failed read", [] { return std::make_unique<FailingRead>(); }, kMaxInput, 1,
       "the file cannot be read: Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<std::streambuf> buffer = c.make();
    std::istream in(buffer.get());
    RecordSource source(in, c.maxInput);
    std::string_view record;
    while (source.next(record)) {
    }
    EXPECT_EQ(source.recordsRead(), c.goodRecords);
    EXPECT_TRUE(source.failed());
    EXPECT_EQ(source.failure(), c.failure);
    int32_t value = 0;
    const Item item = Item::integers(&value);
    EXPECT_EQ(FMTRD(source, Format::cached("(I3)"), {&item, 1}), ReadStatus::ReadError);
    EXPECT_EQ(LSTRD(source, {&item, 1}), ReadStatus::ReadError);
  }
}

TEST(FormatRecordSource, LongestLineIsARecord) {
  std::istringstream in(std::string(kMaxRecord, '7') + "\r\n");
  RecordSource source(in);
  std::string_view record;
  ASSERT_TRUE(source.next(record));
  EXPECT_EQ(record.size(), static_cast<size_t>(kMaxRecord));
  EXPECT_FALSE(source.next(record));
  EXPECT_FALSE(source.failed());
}

}  // namespace
}  // namespace format

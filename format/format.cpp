// Parsing of format texts into the operation list of program.h, and the cache
// of the texts that the programs write themselves.
#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>

#include "format/program.h"

namespace format {
namespace {

// Walks the text once, appending ops as it goes; it must be built fresh for each text, since its
// position and group stack are never reset.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Fills `program`; false when the text is invalid (error() says why).
  bool run(Format::Program& program) {
    ops_ = &program.ops;
    if (next() != '(') return fail("the format must begin with \"(\"");
    ++pos_;
    // The -1 stands for the format's own parentheses; the loop ends when the final ")" pops it.
    groups_.push_back(-1);
    while (!groups_.empty())
      if (!item()) return false;
    findReversion(program);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // The next character that is not a blank, upper-cased; 0 at the end.
  char next() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[pos_])))
               : 0;
  }
  bool take(char c) {
    if (next() != c) return false;
    ++pos_;
    return true;
  }

  // The column is 1-based (pos_ + 1), and trailing blanks are left out of the text quoted in the
  // message.
  bool fail(const std::string& what) {
    std::string_view shown = text_;
    while (!shown.empty() && shown.back() == ' ') shown.remove_suffix(1);
    error_ =
        what + " at column " + std::to_string(pos_ + 1) + " of the format " + std::string(shown);
    return false;
  }

  // An unsigned number, blanks ignored; `present` false when none is written here.
  bool number(int& value, bool& present) {
    present = false;
    value = 0;
    while (std::isdigit(static_cast<unsigned char>(next()))) {
      value = value * 10 + (text_[pos_++] - '0');
      present = true;
      // The limit is checked after each digit, so the value stays bounded however many digits
      // follow.
      if (value > kMaxNumber) return fail("a number larger than " + std::to_string(kMaxNumber));
    }
    return true;
  }

  bool requiredNumber(int& value, const char* what, int minimum) {
    bool present;
    if (!number(value, present)) return false;
    if (!present) return fail(std::string("missing ") + what);
    if (value < minimum)
      return fail(std::string(what) + " must be at least " + std::to_string(minimum));
    return true;
  }

  Op& add(OpCode code) {
    ops_->emplace_back().code = code;
    return ops_->back();
  }

  // One item with the comma after it, or the ")" that closes a group.
  bool item() {
    char c = next();
    if (c == ')') return closeGroup();
    if (c == ',') return fail("an item is missing before \",\"");
    // A sign is taken before the count is known to belong to P, so "-2X" fails only once the X is
    // seen.
    bool sign = c == '+' || c == '-';
    bool negative = c == '-';
    if (sign) ++pos_;
    int n;
    bool counted;
    if (!number(n, counted)) return false;
    c = next();
    if (c == 'P') {
      if (!counted) return fail("missing scale factor before P");
      ++pos_;
      add(OpCode::Scale).count = negative ? -n : n;
      return endOfItem();
    }
    if (sign) return fail("a sign is allowed only before P");
    // A zero count is accepted only before X, and an omitted count means 1.
    if (counted && n == 0 && c != 'X') return fail("a repeat count must be at least 1");
    if (!counted) n = 1;
    if (c == '(') return openGroup(n);
    return descriptor(c, n, counted) && endOfItem();
  }

  bool descriptor(char c, int n, bool counted) {
    switch (c) {
      case '\'':
      case '"':
        // Quoted text and H carry their own length; they are literals, not data items.
        if (counted) return fail("a quoted text cannot have a repeat count");
        return quoted(c);
      case 'H':
        if (!counted) return fail("missing length before H");
        ++pos_;
        return hollerith(n);
      case 'X':
        ++pos_;
        add(OpCode::Skip).count = n;
        return true;
      case '/':
        ++pos_;
        add(OpCode::Slash).count = n;
        return true;
      case ':':
      case 'T':
      case 'B':
      case 'S':
        // For T, B and S the letter that follows (L, R, N, Z, P) is read by the routine called
        // below.
        if (counted) return fail(std::string("a count cannot stand before ") + c);
        ++pos_;
        if (c == ':') return add(OpCode::Colon), true;
        return c == 'T' ? tabulation() : c == 'B' ? blankMode() : signMode();
      case 'I':
      case 'F':
      case 'E':
      case 'D':
      case 'G':
      case 'A':
        ++pos_;
        return data(c, n);
      case 0:
        return fail("missing \")\"");
      default:
        return fail(std::string("\"") + text_[pos_] +
                    "\" is not an edit descriptor this program knows");
    }
  }

  bool openGroup(int repeat) {
    ++pos_;
    // groups_ also holds the -1 entry for the outer parentheses, so its size counts the outer
    // level too.
    if (groups_.size() > kMaxDepth) return fail("groups nested too deeply");
    // The GroupOpen's index is stacked so that closeGroup can link the two ops through partner.
    groups_.push_back(static_cast<int>(ops_->size()));
    add(OpCode::GroupOpen).repeat = repeat;
    return true;
  }

  bool data(char c, int n) {
    Op& op = add(c == 'I'   ? OpCode::Integer
                 : c == 'F' ? OpCode::Fixed
                 : c == 'G' ? OpCode::General
                 : c == 'A' ? OpCode::Text
                            : OpCode::Exponent);
    op.repeat = n;
    op.letter = c;
    bool present;
    if (c == 'A') {
      if (!number(op.width, present)) return false;
      return !present || op.width > 0 || fail("A needs a width of at least 1");
    }
    if (!requiredNumber(op.width, "field width", 1)) return false;
    if (c == 'I') {
      op.digits = 1;  // Iw shows at least one digit, like Iw.1
      if (take('.')) return requiredNumber(op.digits, "minimum digits after \".\"", 0);
      return true;
    }
    if (!take('.')) return fail(std::string(1, c) + std::to_string(op.width) + " needs \".d\"");
    if (!requiredNumber(op.digits, "decimals after \".\"", 0)) return false;
    if ((c == 'E' || c == 'G') && next() == 'E') {
      ++pos_;
      return requiredNumber(op.exponentDigits, "exponent digits after E", 1);
    }
    return true;
  }

  bool tabulation() {
    char c = next();
    OpCode code = c == 'L' ? OpCode::Left : c == 'R' ? OpCode::Right : OpCode::Column;
    if (code != OpCode::Column) ++pos_;
    Op& op = add(code);
    // TLn and TRn may be 0, while Tn is a column and must be at least 1.
    return requiredNumber(op.count, "column after T", code == OpCode::Column ? 1 : 0);
  }

  bool blankMode() {
    if (take('N')) return add(OpCode::BlankNull), true;
    if (take('Z')) return add(OpCode::BlankZero), true;
    return fail("B must be followed by N or Z");
  }

  bool signMode() {
    if (take('P')) return add(OpCode::SignPlus), true;
    // S and SS both give SignDefault; only SP gives SignPlus.
    take('S');
    add(OpCode::SignDefault);
    return true;
  }

  // '...' with '' standing for one apostrophe; blanks inside are kept.
  bool quoted(char quote) {
    ++pos_;
    std::string literal;
    for (;;) {
      if (pos_ >= text_.size()) return fail("missing closing quote");
      char c = text_[pos_++];
      if (c == quote) {
        // A doubled quote keeps one quote character and goes on; a single one ends the literal.
        if (pos_ < text_.size() && text_[pos_] == quote) {
          ++pos_;
        } else {
          break;
        }
      }
      literal += c;
    }
    add(OpCode::Literal).text = std::move(literal);
    return true;
  }

  // The n characters right after H are taken as they stand, blanks included.
  bool hollerith(int n) {
    if (text_.size() - pos_ < static_cast<size_t>(n))
      return fail("the format ends inside the nH text");
    add(OpCode::Literal).text = std::string(text_.substr(pos_, n));
    pos_ += n;
    return true;
  }

  // After an item: a comma, or whatever comes next without one.
  bool endOfItem() {
    // The comma is optional, so "(2X I3)" parses; a comma right before ")" or another comma is
    // refused.
    if (take(',')) {
      char c = next();
      if (c == ')' || c == ',') return fail("an item is missing after \",\"");
    }
    return true;
  }

  bool closeGroup() {
    ++pos_;
    int open = groups_.back();
    groups_.pop_back();
    // The outer ")" adds End and skips endOfItem, so any text after it is ignored.
    if (open < 0) {
      add(OpCode::End);
      return true;  // what follows the final ")" is not part of the format
    }
    int close = static_cast<int>(ops_->size());
    add(OpCode::GroupClose).partner = open;
    (*ops_)[open].partner = close;
    return endOfItem();
  }

  // reversionStart is the GroupOpen of the last group opened at depth 0, or 0 when there is no
  // group. In "(I5,2(F8.2,I3),A4)" it is the "2(" group, and reversionHasData is set because F8.2
  // lies from there to the end.
  void findReversion(Format::Program& program) {
    int depth = 0;
    program.reversionStart = 0;
    for (size_t i = 0; i < program.ops.size(); ++i) {
      OpCode code = program.ops[i].code;
      if (code == OpCode::GroupOpen && depth++ == 0) program.reversionStart = static_cast<int>(i);
      if (code == OpCode::GroupClose) --depth;
    }
    for (size_t i = program.reversionStart; i < program.ops.size(); ++i)
      if (isData(program.ops[i].code)) program.reversionHasData = true;
  }

  std::string_view text_;
  size_t pos_ = 0;
  std::vector<Op>* ops_ = nullptr;
  std::vector<int> groups_;  // index of each open group's GroupOpen; -1 for the format itself
  std::string error_;
};

// With is_transparent and std::equal_to<>, find takes a string_view without building a std::string
// key.
struct TransparentHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

Format::Format(std::unique_ptr<Program> program) : program_(std::move(program)) {}
// These are defined here, where Program is complete, because unique_ptr needs the complete type to
// delete it.
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(Format&&) noexcept = default;
Format::~Format() = default;

bool Format::valid() const {
  return program_->error.empty();
}
const std::string& Format::error() const {
  return program_->error;
}
const std::string& Format::text() const {
  return program_->text;
}

long long Format::dataItems() const {
  // Nested repeat counts multiply; a cap keeps the product finite.
  constexpr long long kCap = 1LL << 40;
  // factors holds the product of the open groups' repeats. For "(I5,3(2F8.2))": I5 adds 1, the
  // group pushes 3, 2F8.2 adds 3 x 2 = 6, giving 7.
  std::vector<long long> factors = {1};
  long long count = 0;
  for (const Op& op : program_->ops) {
    if (op.code == OpCode::GroupOpen) factors.push_back(std::min(factors.back() * op.repeat, kCap));
    if (op.code == OpCode::GroupClose) factors.pop_back();
    if (isData(op.code)) count = std::min(count + factors.back() * op.repeat, kCap);
  }
  return count;
}

Format Format::parse(std::string_view text) {
  auto program = std::make_unique<Program>();
  program->text = std::string(text);
  Parser parser(text);
  if (!parser.run(*program)) {
    program->error = parser.error();
    // With the ops cleared, an invalid Format yields 0 from dataItems; valid() rests only on error
    // being empty.
    program->ops.clear();
  }
  return Format(std::move(program));
}

// Entries are never removed, and unordered_map nodes do not move on rehash, so the returned
// reference stays valid for the whole run; invalid texts are cached as well.
const Format& Format::cached(std::string_view text) {
  static std::mutex mutex;
  static std::unordered_map<std::string, Format, TransparentHash, std::equal_to<>> formats;
  std::lock_guard lock(mutex);
  auto found = formats.find(text);
  if (found == formats.end()) found = formats.emplace(std::string(text), parse(text)).first;
  return found->second;
}

}  // namespace format

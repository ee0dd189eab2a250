// The sentence loop and the file handling of the data input sections.
#include "engine/util/inputsec.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/addutil/sentence.h"
#include "engine/util/listing.h"
#include "engine/util/recovery.h"
#include "format/program.h"

namespace engine {
namespace {

// Units that the engine itself uses: command stream, results, listing,
// output files, and one more that its I/O layer keeps for itself.
bool reservedUnit(int unit) {
  // readUnitSentence checks each UNIT value against this fixed set of five numbers; any other
  // integer, including zero or a negative one, passes here.
  return unit == 5 || unit == 6 || unit == 7 || unit == 9 || unit == 13;
}

// Compares whole 8-character names, so the caller must upcase the word first; the first matching
// entry wins, and null sends the caller to the illegal-keyword report.
const SectionKeyword* findKeyword(std::span<const SectionKeyword> keywords, const Name8& word) {
  for (const SectionKeyword& k : keywords)
    if (Name8(k.name) == word) return &k;
  return nullptr;
}

// These formats print the name as an A field, so a blank-padded name from the section is printed
// with its trailing blanks.
constexpr std::string_view kUnreadableFmt = "(' **Error** : File  ',A,' cannot be read.')";
constexpr std::string_view kLongLineFmt =
    "(' **Error** : File  ',A,' line ',A,' is longer than ',A,' characters.')";
constexpr std::string_view kLargeFileFmt =
    "(' **Error** : File  ',A,' is larger than ',A,' characters.')";

}  // namespace

void runSentences(EngineState& st, std::span<const SectionKeyword> keywords,
                  std::string_view illegalKeywordFmt) {
  // A reference, not a copy: handlers, SEMCHK and SKIPSC all move IPOS, and each pass of the loop
  // starts from wherever they left it.
  int32_t& ipos = st.SYMTAB.IPOS;
  for (;;) {
    // The word is a reference into the symbol table, so UPCASE changes the stored symbol itself
    // and later readers see it in upper case.
    Name8& word = st.SYMTAB.SYM(ipos);
    UPCASE(word);
    const SectionKeyword* keyword = findKeyword(keywords, word);
    if (!keyword) {
      LSTWR(st, illegalKeywordFmt, Fields().a(word));
      LINEAT(st, ipos);
    } else if (keyword->handler(st) == 0) {
      int code = 0;
      SEMCHK(st, code);
      if (code == 2) return;
      if (code == 3) continue;
    }
    // An unknown keyword, a faulty sentence or a missing ";": count the
    // error and go on with the next sentence.
    ERRCNT(st, 1);
    // SKIPSC sets the flag to 1 when the skip has reached the section's end, which ends the loop;
    // otherwise IPOS stands on the next sentence.
    int flag = 0;
    SKIPSC(st, flag);
    if (flag == 1) return;
  }
}

int readUnitSentence(EngineState& st, int32_t& unit) {
  constexpr std::string_view kReservedUnitFmt =
      "(' **Error** : Unit ',I4,' is used by the engine itself;',' choose another unit')";
  int32_t value = 0;
  int err = 0;
  NUMSN(st, value, "UNIT", err);
  // A NUMSN failure goes straight back and leaves the unit unchanged. A reserved value is reported
  // and counted here, yet the function returns 0, so the loop still checks the ";" instead of
  // counting a second error.
  if (err != 0) return err;
  if (reservedUnit(value)) {
    errorAt(st, kReservedUnitFmt, Fields().i(value), 1, st.SYMTAB.IPOS);
  } else {
    unit = value;
  }
  return 0;
}

int readQuotedSentence(EngineState& st, std::string_view key, std::span<char> dest, int maxPieces,
                       int& pieces) {
  // QNAMSN fills a blank string of dest's size. Dest is overwritten only when ERR is 0, so a
  // faulty sentence keeps the earlier text.
  std::string text(dest.size(), ' ');
  int p = st.SYMTAB.IPOS;
  int err = 0;
  QNAMSN(st, p, key, text, 8, maxPieces, 0, pieces, err);
  // Written back even when QNAMSN fails, so the caller's skip starts where parsing stopped.
  st.SYMTAB.IPOS = p;
  if (err == 0) std::copy(text.begin(), text.end(), dest.begin());
  return err;
}

int readFileSentence(EngineState& st, std::span<char> name, int32_t& length, int32_t& given) {
  int pieces = 0;
  const int err = readQuotedSentence(st, "FILE", name, 5, pieces);
  if (err == 0) {
    // Length counts whole pieces: with 2 pieces taken it is 16, and the last of those characters
    // may be blanks, which fileName strips.
    length = 8 * pieces;
    given = 1;
  }
  return err;
}

std::string fileName(std::string_view name) {
  // An empty or all-blank name gives npos and so an empty string; "a.dat   " gives "a.dat". Blanks
  // inside the name are kept.
  const size_t end = name.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
}

bool rewindSectionFile(EngineState& st, const SectionFile& file) {
  // Opening the unit again makes reading start at the first record; a failure is counted but names
  // no input line.
  if (st.UNITS.openInput(file.unit, fileName(file.name))) return true;
  errorAt(st, kUnreadableFmt, Fields().a(file.name), 1, 0);
  return false;
}

bool openSectionFile(EngineState& st, const SectionFile& file, std::string_view openErrorFmt) {
  constexpr std::string_view kMissingFileFmt = "(' **Error** : File  ',A,' does not exist.')";
  const std::string_view name = file.name;
  const std::filesystem::path path{fileName(name)};
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // The error_code form of status does not throw. A not_found failure is left to the existence
  // check so that it gets the missing-file message; any other inquiry failure gets the section's
  // own format.
  if (ec && status.type() != std::filesystem::file_type::not_found) {
    errorAt(st, openErrorFmt, Fields(), 1, 0);
    return false;
  }
  if (!std::filesystem::exists(status)) {
    errorAt(st, kMissingFileFmt, Fields().a(name), 1, 0);
    return false;
  }
  // A directory or a file without read permission is reported in the listing
  // instead of ending the run.
  if (std::filesystem::is_directory(status) || !st.UNITS.openInput(file.unit, path.string())) {
    errorAt(st, kUnreadableFmt, Fields().a(name), 1, 0);
    return false;
  }
  return true;
}

bool reportUnreadFile(EngineState& st, const SectionFile& file) {
  const BoundedInput* bounds = st.UNITS.bounds(file.unit);
  // With no bounds for the unit, or with Stop::None, the file counts as read whole and nothing is
  // reported.
  if (bounds == nullptr || bounds->stop() == BoundedInput::Stop::None) return false;
  switch (bounds->stop()) {
    case BoundedInput::Stop::ReadFailed:
      errorAt(st, kUnreadableFmt, Fields().a(file.name), 1, 0);
      break;
    case BoundedInput::Stop::RecordTooLong:
      // The record number where reading stopped and the record limit are turned into text because
      // the format takes them as A fields.
      errorAt(st, kLongLineFmt,
              Fields()
                  .a(file.name)
                  .a(std::to_string(bounds->record()))
                  .a(std::to_string(format::kMaxRecord)),
              1, 0);
      break;
    // Every remaining stop reason is reported as the size limit, naming maxChars.
    default:
      errorAt(st, kLargeFileFmt, Fields().a(file.name).a(std::to_string(bounds->maxChars())), 1, 0);
  }
  return true;
}

}  // namespace engine

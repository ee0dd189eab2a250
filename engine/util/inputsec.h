// What the data input sections (MATRINP, DATA) share: the sentence loop, the
// assignment-sign check of their list sentences, the reserved units, and the
// opening of the section's file at the end of the section.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/globals/engine_state.h"

namespace engine {

// A keyword handler with IPOS on its keyword. Returns ERR: 1 when a sentence
// routine reported an error that the loop counts (then it skips the
// sentence); 0 when the loop checks the ";" next.
struct SectionKeyword {
  const char* name;
  int (*handler)(EngineState& st);
};

// Runs the sentences from IPOS until the "$" that ends the section; an
// unknown keyword is reported with `illegalKeywordFmt` and skipped.
void runSentences(EngineState& st, std::span<const SectionKeyword> keywords,
                  std::string_view illegalKeywordFmt);

// Reads `KEY = n` into `unit`, refusing the engine's own units with a counted
// error (the unit is then unchanged). Returns ERR as a handler does.
int readUnitSentence(EngineState& st, int32_t& unit);

// Reads `KEY = 'text'` of at most maxPieces pieces into `dest` (blank-padded);
// `pieces` receives the number of 8-character pieces taken. Returns ERR.
int readQuotedSentence(EngineState& st, std::string_view key, std::span<char> dest, int maxPieces,
                       int& pieces);

// Reads `FILE = 'name'` (at most 5 pieces): the name, its length in use (8
// times the pieces) and the flag that the file is to be read. Returns ERR.
int readFileSentence(EngineState& st, std::span<char> name, int32_t& length, int32_t& given);

// The file that a data input section reads: its unit, and its name as the
// section keeps it (it may end in blanks, which are not part of the name).
struct SectionFile {
  int unit;
  std::string_view name;
};

// Opens the file for reading: the inquiry, missing-file and unreadable-file
// messages. False when the section reads nothing.
bool openSectionFile(EngineState& st, const SectionFile& file, std::string_view openErrorFmt);

// The file name without its trailing blanks.
std::string fileName(std::string_view name);

// Reads the open file again from its start by opening it anew; false, with
// the unreadable-file error, when that fails.
bool rewindSectionFile(EngineState& st, const SectionFile& file);

// After reading the file: true, with the file's error counted, when the
// reading stopped early at a read failure, at a line longer than a record
// may be or at the size limit of a file. The rows read so far are not to be
// trusted then, and the caller reports nothing more.
bool reportUnreadFile(EngineState& st, const SectionFile& file);

}  // namespace engine

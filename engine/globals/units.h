// The engine's numbered I/O units: 5 the command stream, 6 the results, 7 the
// listing file, and the files that sections open on units of their own.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "engine/globals/bounded_input.h"
#include "format/format.h"

namespace engine {

// A record that begins with this character (Ctrl-Z) ends a text input.
inline constexpr char kEndOfFileMark = 26;

// The most characters the engine reads of its script, and of a file that a
// section names: far above any script (the symbol table holds 18,000
// symbols) and above the largest matrix files (a 5,000 x 5,000 matrix in
// "(10F8.4)" takes some 205 million characters). Records and whole files are
// bounded by the format interpreter's limits.
inline constexpr int64_t kMaxScriptChars = int64_t{1} << 20;
inline constexpr int64_t kMaxFileChars = format::kMaxInput;

class Units {
 public:
  Units();
  ~Units();
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // Puts an already open stream on a unit (standard input, output, the
  // listing); at most maxChars characters of an input are read.
  void attachInput(int unit, std::istream& in, int64_t maxChars);
  void attachOutput(int unit, std::ostream& out);
  // Opens a named file on a unit, closing what the unit had; false when the
  // file cannot be opened. An output file replaces any earlier content; of
  // an input file at most kMaxFileChars characters are read.
  bool openInput(int unit, const std::string& path);
  bool openOutput(int unit, const std::string& path);
  void close(int unit);

  // The unit's records; null when the unit is not open that way.
  format::RecordSource* source(int unit);
  // The bounds of the unit's input: whether and why its reading stopped
  // early. Null when the unit is not open for input.
  const BoundedInput* bounds(int unit) const;
  format::RecordSink* sink(int unit);
  // Flushes every output unit.
  void flush();

 private:
  struct Entry;
  std::map<int, std::unique_ptr<Entry>> units_;
};

}  // namespace engine

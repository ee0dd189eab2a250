// Section dispatch: the table of section names with the routine that parses
// and executes each section, and the run loop that expands the FOR blocks.
#pragma once

#include <array>
#include <istream>
#include <ostream>

#include "engine/globals/engine_state.h"

namespace engine {

// A section routine. With `advance` set in its table entry the dispatcher
// has moved IPOS past the section name (IPOS on the first sentence);
// otherwise IPOS is still on the name. The routine consumes its sentences
// and returns with IPOS on the "$" that ends the section (or just past it,
// on the next section's name). It executes only when RUNCTL.executing().
using SectionRoutine = void (*)(EngineState& st);

struct SectionEntry {
  const char* name;  // null: a position without a section
  bool advance;      // move past the name before calling the routine
  SectionRoutine routine;
};

constexpr int kSectionCount = 27;
constexpr int kSectionEnd = 8;  // END: stop dispatching

// The table itself, position = the section's command number (section_table.cpp).
extern const std::array<SectionEntry, kSectionCount> kSectionTable;

// Dispatches sections from IPOS until END, the end of the symbols or a
// FOR-block code ("{..." or "}...", left at IPOS).
void SECDSP(EngineState& st);
// Reads the whole command stream, then runs it section by section with the
// FOR blocks expanded.
void CMDRUN(EngineState& st);

// One whole run as the program does it: take the workspace (`workspaceWords`
// words), run the script from `in`, write the summary; the listing goes to
// `listing`, or to `out` when null. Returns the exit status: 0, or 1 when
// the script could not be read whole (the reason then goes to `errors`).
int runEngine(std::istream& in, std::ostream& out, std::ostream* listing,
              size_t workspaceWords = Workspace::MAXMEM, std::ostream* errors = nullptr);

}  // namespace engine

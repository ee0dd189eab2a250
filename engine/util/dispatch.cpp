// The run loop CMDRUN and the section dispatcher SECDSP.
#include <algorithm>
#include <memory>
#include <new>

#include "engine/addutil/sentence.h"
#include "engine/for/for_blocks.h"
#include "engine/util/listing.h"
#include "engine/util/reader.h"
#include "engine/util/recovery.h"
#include "engine/util/sections.h"

namespace engine {

namespace {

// The table position of a section name, 0 when it is not a section.
int sectionNumber(const Name8& name) {
  for (int k = 1; k <= kSectionCount; ++k) {
    const char* entry = kSectionTable[static_cast<size_t>(k - 1)].name;
    if (entry && Name8(entry) == name) return k;
  }
  return 0;
}

// Moves IPOS to the next "$" (or past the last symbol) without any message.
void skipSection(EngineState& st) {
  SymbolTable& s = st.SYMTAB;
  while (s.IPOS <= s.NSYM && !(s.SYM(s.IPOS) == Name8("$"))) s.IPOS += 1;
}

void reportIllegalSection(EngineState& st) {
  SymbolTable& s = st.SYMTAB;
  errorAt(st, "(' **Error** Illegal Section Name : ',A)", Fields().a(s.SYM(s.IPOS)), 1, s.IPOS);
  int flag = 0;
  do {
    SKIPSC(st, flag);
  } while (flag != 1);
}

}  // namespace

void SECDSP(EngineState& st) {
  SymbolTable& s = st.SYMTAB;
  for (;;) {
    if (s.SYM(s.IPOS) == Name8("$")) s.IPOS += 1;
    if (s.IPOS > s.NSYM) return;
    UPCASE(s.SYM(s.IPOS));
    char first = s.SYM(s.IPOS)(1);
    if (first == '{' || first == '}') return;
    int number = sectionNumber(s.SYM(s.IPOS));
    if (number == 0) {
      reportIllegalSection(st);
      continue;
    }
    if (number == kSectionEnd) return;
    const SectionEntry& entry = kSectionTable[static_cast<size_t>(number - 1)];
    int name = s.IPOS;
    if (entry.advance) s.IPOS += 1;
    entry.routine(st);
    // A section must move on; one that did not is skipped, so that the
    // dispatcher can never meet the same name again.
    if (s.IPOS <= name) {
      s.IPOS = name + 1;
      skipSection(st);
    }
  }
}

void CMDRUN(EngineState& st) {
  DRKSET(st);
  SymbolTable& s = st.SYMTAB;
  for (int k = FNDFOR(st, s.IPOS); k > 0; k = FNDFOR(st, s.IPOS)) {
    int e = 0;
    CODFOR(st, k, e);
    SECDSP(st);
    DOFOR(st, k, e);
    s.IPOS = std::max(e, k) + 1;
  }
  SECDSP(st);
}

namespace {

// The results unit's line for a run without the memory it needs.
void insufficientMemory(EngineState& st) {
  if (format::RecordSink* console = st.UNITS.sink(st.RUNCTL.OUTUNI))
    console->put(" Insufficient memory");
}

// Runs the script on ST: 0 when it ran to its end or halted, 1 when it could not be read whole.
int runScript(EngineState& st, size_t workspaceWords, std::ostream* errors) {
  if (!st.WORK.take(workspaceWords)) {
    insufficientMemory(st);
    return 0;
  }
  try {
    CMDRUN(st);
    if (st.RUNCTL.NERR == 0)
      LSTWR(st, "('  _No errors_    _Successful process_')");
    else
      LSTWR(st, "('  _',I4,' errors_')", Fields().i(st.RUNCTL.NERR));
  } catch (const EngineHalt&) {
    // mystop has written its message, or the script could not be read
    // whole; the run ends here.
  }
  st.UNITS.flush();
  if (st.unreadScript.empty()) return 0;
  if (errors) *errors << "korva: " << st.unreadScript << "\n";
  return 1;
}

}  // namespace

int runEngine(std::istream& in, std::ostream& out, std::ostream* listing, size_t workspaceWords,
              std::ostream* errors) {
  std::unique_ptr<EngineState> st;
  try {
    st = std::make_unique<EngineState>(in, out, listing);
    return runScript(*st, workspaceWords, errors);
  } catch (const std::bad_alloc&) {
    // Memory ran out beyond the run's own checks of its space (a search's
    // copies for other threads, say): what was written stays, and the run
    // ends as failed. Writing the last line may need memory too; without
    // it, standard error still tells.
    try {
      if (st) {
        insufficientMemory(*st);
        st->UNITS.flush();
      }
    } catch (const std::bad_alloc&) {
    }
    if (errors) *errors << "korva: insufficient memory; the run stopped\n";
    return 1;
  }
}

}  // namespace engine

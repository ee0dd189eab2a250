// The end of the DATA section: counting the cases of the data file and
// reading them into the workspace with a format, list-directed or through the
// scan list.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scanlist/scanplan.h"
#include "engine/scanlist/scanread.h"
#include "engine/util/datsec.h"
#include "engine/util/inputsec.h"
#include "engine/util/listing.h"
#include "engine/util/messages.h"
#include "engine/util/rowread.h"

namespace engine {
namespace {

constexpr std::string_view kOpenErrorFmt = "(' **Error** : Error while trying to open data file.')";
constexpr std::string_view kWrongRecordsFmt =
    "(' **Error** : Wrong value for number of records per case',/,'             Check your "
    "RECORDS sentence in DATA section')";
constexpr std::string_view kRecordsFmt =
    "(' **Error** : Number of records defined in RECORDS ','sentence :',I3,/,'             is "
    "less than number of records found in ','NAMES sentence :',I3)";
constexpr std::string_view kDataMemoryFmt =
    "(' **Error** : The data memory requested :',I8,/,'             is greater than the maximum "
    "allowed :',I8)";
constexpr std::string_view kReadingDataFmt =
    "(' **Error** in reading data',/,'           The error can be one of the followings :',/,/,'"
    "           You use free format while your data are ',/,'           not free formatted. In "
    "that case you have',/,'           to supply the exact format using FORMAT ','sentence.',/,'"
    "                          or',/,'           Your format is wrong. Reenter the correct',' "
    "one.',/,'                          or',/,'           You try to read characters as "
    "numbers.',/,'           Check you data file.')";
constexpr std::string_view kCountedCasesFmt =
    "(' **Error** : The error can be one of the followings :',/,'  ',/,'             The number "
    "of records per case is greater',/,'             than 1 , and you forgot to submit "
    "RECORDS',/,'             sentence in DATA section. Remember that if',/,'             this "
    "sentence is omitted, the default for',/,'             number of records is 1.',/,'        "
    "                  or',/,'             The number of records (per case) specified',/,'     "
    "        in RECORDS sentence is less than it is',/,'             really.',/,'              "
    "            or',/,'             The format specified in FORMAT sentence is',/,'           "
    "  wrong.')";

void setNcasesScalar(EngineState& st) {
  st.SCLTAB.SCLSET(Name8("_NCASES"), static_cast<float>(st.DATINP.DNCASE));
}

// False, with the data-memory error of `lines` lines, when NVAR x DNCASE
// values do not fit the workspace.
bool fitsWorkspace(EngineState& st, int lines) {
  // The product is taken in 64 bits so that large counts cannot overflow. The limit is the smaller
  // of MAXMEM and the workspace size.
  const int64_t requested = int64_t{st.VARDIC.NVAR} * st.DATINP.DNCASE;
  const int64_t available = std::min<int64_t>(Workspace::MAXMEM, st.WORK.size());
  if (requested <= available) return true;
  errorAt(st, kDataMemoryFmt,
          Fields()
              .i(static_cast<int32_t>(std::min<int64_t>(requested, INT32_MAX)))
              .i(static_cast<int32_t>(available)),
          lines, 0);
  return false;
}

// The counting format: skip DNREC - 1 lines, then take one character.
std::string countingFormat(int32_t nrec) {
  // With nrec 1 the format takes one character per line. With nrec 3, skip is "2", giving "(
  // 2(/),a)": two lines are skipped and one character is read from the third, so each read covers
  // one case.
  if (nrec < 2) return "(       a)";
  std::string skip = std::to_string(nrec - 1);
  return "(" + std::string(3 - skip.size(), ' ') + skip + "(/),a)";
}

}  // namespace

bool DATCNT(EngineState& st, const SectionFile& file) {
  DATINP& d = st.DATINP;
  // The skip count must fit the three-column field of the counting format.
  if (int64_t{d.DNREC} - 1 > 999) {
    errorAt(st, kWrongRecordsFmt, Fields(), 2, 0);
    return true;
  }
  const format::Format counting = format::Format::parse(countingFormat(d.DNREC));
  char ch = ' ';
  const format::Item item = format::Item::text(&ch, 1);
  int32_t count = 0;
  char last = ' ';
  format::RecordSource& in = *st.UNITS.source(file.unit);
  while (format::FMTRD(in, counting, {&item, 1}) == format::ReadStatus::Ok) {
    ++count;
    last = ch;
  }
  if (reportUnreadFile(st, file)) return false;
  // When the last read returned the end-of-file mark, that read was not a case, so it is not
  // counted.
  d.DNCASE = last == kEndOfFileMark ? count - 1 : count;
  // The file is reopened to start again from its first case, and the outcome of that reopening is
  // returned.
  return rewindSectionFile(st, file);
}

void DATRD(EngineState& st, const SectionFile& file) {
  DATINP& d = st.DATINP;
  bool counted = false;
  // A DNCASE of 0 or less means the cases are counted first. `counted` then picks the longer
  // message that explains record-count causes.
  if (d.DNCASE < 1) {
    if (!DATCNT(st, file)) return;
    counted = true;
  }
  if (fitsWorkspace(st, 4)) {
    const format::Format caseFormat =
        format::Format::parse(std::string_view(d.DFORM.data(), d.DFORM.size()));
    const format::ReadStatus status =
        readRows(*st.UNITS.source(file.unit), st.MATINP.FREEFM == 1 ? nullptr : &caseFormat,
                 std::span(st.WORK.data(), st.WORK.size()), std::max(d.DNCASE, 0), st.VARDIC.NVAR);
    // A stopped reading has already been reported, so neither error below is added.
    const bool stopped = reportUnreadFile(st, file);
    if (!stopped && status == format::ReadStatus::ReadError)
      errorAt(st, kReadingDataFmt, Fields(), 3, 0);
    if (!stopped && status == format::ReadStatus::EndOfFile)
      errorAt(st, counted ? kCountedCasesFmt : kTooManyCasesFmt, Fields(), counted ? 14 : 3, 0);
  }
  // "_NCASES" is set even after a reading error.
  setNcasesScalar(st);
}

void DATSCR(EngineState& st, const SectionFile& file) {
  DATINP& d = st.DATINP;
  // RECORDS and the highest record of NAMES are reconciled. The default 1 takes the scan value,
  // and a larger RECORDS wins. For example, NAMES reaching record 3 with RECORDS 2 is an error.
  if (d.DNREC == 1) {
    d.DNREC = d.DSCREC;
  } else if (d.DNREC < d.DSCREC) {
    errorAt(st, kRecordsFmt, Fields().i(d.DNREC).i(d.DSCREC), 2, st.SYMTAB.IPOS);
    return;
  } else {
    d.DSCREC = d.DNREC;
  }
  const ScanPlan plan = SCNPLN(d.DSPEC.first(st.VARDIC.NVAR), d.DSCREC);
  if (!planFits(st, plan, DATINP::FMTLEN)) return;
  // The plan's format is stored blank-padded in DFORM, after planFits checked it against FMTLEN.
  d.DFORM.fill(' ');
  std::copy(plan.recordFormat.begin(), plan.recordFormat.end(), d.DFORM.begin());
  // Counting uses DNREC, which now equals DSCREC.
  if (d.DNCASE < 1 && !DATCNT(st, file)) return;
  if (!fitsWorkspace(st, 2)) return;
  SCNRD(st, plan, std::span(st.WORK.data(), st.WORK.size()), std::max(d.DNCASE, 0),
        st.VARDIC.VNAME.first(st.VARDIC.NVAR), file, d.DBLANK);
  setNcasesScalar(st);
}

void dataEnd(EngineState& st) {
  DATINP& d = st.DATINP;
  // DFILE is cleared first, so a later DATA section does not read the file again unless it names
  // one.
  if (d.DFILE == 0) return;
  d.DFILE = 0;
  // When the run is not executing, the unit is closed without reading.
  if (!st.RUNCTL.executing()) {
    st.UNITS.close(d.DUNIT);
    return;
  }
  if (st.VARDIC.NVAR < 1) {
    errorAt(st, kBadNumberOfVariablesFmt, Fields().i(st.VARDIC.NVAR), 3, 0);
    return;
  }
  const SectionFile file{
      d.DUNIT, std::string_view(d.DFNAME.data(),
                                static_cast<size_t>(std::clamp(d.DFNLEN, 0, DATINP::FNMLEN)))};
  if (!openSectionFile(st, file, kOpenErrorFmt)) return;
  if (d.DSCAN == 1) {
    DATSCR(st, file);
  } else {
    DATRD(st, file);
  }
  st.UNITS.close(d.DUNIT);
}

}  // namespace engine

// The end of the MATRINP section: opening the matrix file and reading the
// matrix with a format, list-directed or through the scan list, then CHNSIGN.
#include <algorithm>
#include <fstream>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/globals/views.h"
#include "engine/scanlist/scanplan.h"
#include "format/binary_matrix.h"
#include "engine/scanlist/scanread.h"
#include "engine/util/inputsec.h"
#include "engine/util/listing.h"
#include "engine/util/matrinp.h"
#include "engine/util/messages.h"
#include "engine/util/rowread.h"

namespace engine {
namespace {

// With at most MAXCOL rows and columns the matrix always fits its area; only
// a lifted limit needs a larger one.
static_assert(MATINP::MAXCOL * MATINP::MAXCOL <= MATINP::MAXMAT);

constexpr std::string_view kOpenErrorFmt =
    "(' **Error** : Error while trying to open matrix file.')";
constexpr std::string_view kTooManyRowsFmt =
    "(' **Error** : You try to read more than ',I4,' rows',/,'             in the matrix. Please "
    "check the matrix',/,'             or the input matrix format',/,'             or the NROWS "
    "sentence (if there is)')";
// The same with room for a count of rows that four columns cannot hold.
constexpr std::string_view kTooManyRowsWideFmt =
    "(' **Error** : You try to read more than ',I5,' rows',/,'             in the matrix. Please "
    "check the matrix',/,'             or the input matrix format',/,'             or the NROWS "
    "sentence (if there is)')";
constexpr std::string_view kMatrixFormatFmt =
    "(' **Error** in data matrix or in input matrix Format',/,'           Have you characters "
    "instead of numbers',/,'           in your matrix ?')";
constexpr std::string_view kSignOutsideFmt =
    "(' **Error** : CHNSIGN variable ',A,' is column',I4,' but the matrix',/,'             has "
    "only',I4,' rows and',I4,' columns; its sign is kept')";

constexpr std::string_view kNoMemoryFmt =
    "(' **Error** : Not enough memory for a matrix of',I5,' rows and',I5,' columns')";

void tooManyRows(EngineState& st) {
  const int rows = st.MATINP.MNROW;
  errorAt(st, rows > 9999 ? kTooManyRowsWideFmt : kTooManyRowsFmt, Fields().i(rows), 4, 0);
}

void defaultRows(MATINP& m) {
  if (m.MNROW < 1) m.MNROW = m.MNVAR;
}

// The area holds the MNROW x MNVAR matrix, grown for a lifted limit.
bool areaHoldsMatrix(EngineState& st) {
  MATINP& m = st.MATINP;
  defaultRows(m);
  if (m.growArea(int64_t{m.MNROW} * m.MNVAR)) return true;
  errorAt(st, kNoMemoryFmt, Fields().i(m.MNROW).i(m.MNVAR), 1, 0);
  return false;
}

}  // namespace

bool MATINP::growArea(int64_t words) {
  if (words <= AMAT.size()) return true;
  if (words > std::numeric_limits<int>::max()) return false;
  try {
    AMAT.growTo(static_cast<int>(words), 0.0f);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void MATRD(EngineState& st, const SectionFile& file) {
  MATINP& m = st.MATINP;
  defaultRows(m);
  format::RecordSource& in = *st.UNITS.source(file.unit);
  format::ReadStatus status;
  if (m.FREEFM == 1) {
    status = readRows(in, nullptr, m.area(), m.MNROW, m.MNVAR);
  } else {
    const format::Format rowFormat =
        format::Format::parse(std::string_view(m.MFMT.data(), m.MFMT.size()));
    status = readRows(in, &rowFormat, m.area(), m.MNROW, m.MNVAR);
  }
  if (reportUnreadFile(st, file)) return;
  if (status == format::ReadStatus::ReadError) errorAt(st, kMatrixFormatFmt, Fields(), 3, 0);
  if (status == format::ReadStatus::EndOfFile) tooManyRows(st);
}

// FORMAT = 'BINARY': the first MNVAR values of each of the first MNROW rows
// of a binary matrix file.
void readBinaryMatrix(EngineState& st, const SectionFile& file) {
  MATINP& m = st.MATINP;
  std::ifstream in(fileName(file.name), std::ios::binary);
  int32_t rows = 0, cols = 0;
  if (format::readBinaryHead(in, rows, cols) != format::BinaryRead::Ok || cols < m.MNVAR) {
    errorAt(st, kMatrixFormatFmt, Fields(), 3, 0);
    return;
  }
  // The rows go into the columns of the matrix area a block of rows at a
  // time, so that the writes to each column are runs rather than single words
  // a whole column apart.
  constexpr int kBlock = 64;
  std::vector<float> block(static_cast<size_t>(kBlock) * static_cast<size_t>(cols));
  const MatView<float> matrix(m.area().data(), m.MNROW, m.MNVAR);
  for (int first = 1; first <= m.MNROW; first += kBlock) {
    const int count = std::min(kBlock, m.MNROW - first + 1);
    for (int r = 0; r < count; ++r) {
      const std::span<float> row(block.data() + static_cast<size_t>(r) * cols, static_cast<size_t>(cols));
      if (first + r > rows || format::readBinaryRow(in, row) != format::BinaryRead::Ok) {
        tooManyRows(st);
        return;
      }
    }
    for (int j = 1; j <= m.MNVAR; ++j) {
      for (int r = 0; r < count; ++r)
        matrix.at(first + r, j) = block[static_cast<size_t>(r) * cols + static_cast<size_t>(j - 1)];
    }
  }
}

void MATSCN(EngineState& st, const SectionFile& file) {
  MATINP& m = st.MATINP;
  defaultRows(m);
  const ScanPlan plan = SCNPLN(m.MSPEC.first(m.MNVAR), m.MNREC);
  if (!planFits(st, plan, MATINP::FMTLEN)) return;
  m.MFMT.fill(' ');
  std::copy(plan.recordFormat.begin(), plan.recordFormat.end(), m.MFMT.begin());
  SCNRD(st, plan, m.area(), m.MNROW, m.MCNAME.first(m.MNVAR), file, m.MBLANK);
}

void MATSGN(EngineState& st) {
  MATINP& m = st.MATINP;
  std::vector<int> columns;
  for (int idx = 1; idx <= m.MNCHN; ++idx) {
    const int k = m.MCHN(idx);
    if (k >= 1 && k <= m.MNROW && k <= m.MNVAR) {
      columns.push_back(k);
    } else {
      errorAt(st, kSignOutsideFmt, Fields().a(m.MCNAME(k)).i(k).i(m.MNROW).i(m.MNVAR), 2, 0);
    }
  }
  for (int k : columns)
    for (int j = 1; j <= m.MNVAR; ++j) m.element(k, j) = -m.element(k, j);
  for (int k : columns)
    for (int i = 1; i <= m.MNROW; ++i) m.element(i, k) = -m.element(i, k);
}

void matrinpEnd(EngineState& st) {
  MATINP& m = st.MATINP;
  m.MNMIS += 1;
  m.MMIS(m.MNMIS) = {kMissing, kMissing};
  if (m.MFILE == 0) return;
  m.MFILE = 0;
  if (!st.RUNCTL.executing()) return;
  if (m.MNVAR < 1) {
    errorAt(st, kBadNumberOfVariablesFmt, Fields().i(m.MNVAR), 3, 0);
    return;
  }
  const SectionFile file{
      m.MUNIT, std::string_view(m.MFNAME.data(),
                                static_cast<size_t>(std::clamp(m.MFNLEN, 0, MATINP::FNMLEN)))};
  if (!openSectionFile(st, file, kOpenErrorFmt)) return;
  if (!areaHoldsMatrix(st)) {
    st.UNITS.close(m.MUNIT);
    return;
  }
  if (m.MBINARY == 1) {
    readBinaryMatrix(st, file);
  } else if (m.MSCAN == 1) {
    MATSCN(st, file);
  } else {
    MATRD(st, file);
  }
  if (m.MNCHN > 0) MATSGN(st);
  st.UNITS.close(m.MUNIT);
}

}  // namespace engine

// The input matrix record MATINP, filled by the MATRINP section: the matrix
// area, its column and row names, missing-value intervals and reading settings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/globals/blanks.h"
#include "engine/globals/name8.h"
#include "engine/globals/vec1.h"
#include "engine/globals/views.h"
#include "engine/scanlist/scanfield.h"

namespace engine {

struct MATINP {
  static constexpr int MAXCOL = 200;     // columns, rows and CHNSIGN entries, and their names
  static constexpr int MAXMAT = 200000;  // words of the matrix area
  // The largest number of columns, rows and CHNSIGN entries that a MAXVARS
  // sentence can allow in place of MAXCOL.
  static constexpr int MAXBIG = 10000;
  static constexpr int MAXMIS = 11;  // ten MISSINGS intervals and the appended one
  static constexpr int FMTLEN = 80;
  static constexpr int FNMLEN = 40;

  using Interval = std::array<float, 2>;  // (low, high)

  int32_t MNVAR = 0;
  int32_t MNROW = 0;
  // The limit of columns, rows and CHNSIGN entries of the section: 200, or
  // what a MAXVARS sentence lifted it to (the tables then hold as many).
  int32_t MLIMIT = MAXCOL;
  int32_t MUNIT = 17;
  int32_t FREEFM = 1;  // read list-directed; the DATA section shares this flag
  int32_t MBINARY = 0;  // FORMAT = 'BINARY': the matrix file is a binary matrix
  std::array<char, FMTLEN> MFMT = blanks<FMTLEN>();
  std::array<char, FNMLEN> MFNAME = blanks<FNMLEN>();
  int32_t MFNLEN = 0;
  int32_t MFILE = 0;  // a FILE sentence asks for the matrix file to be read
  Vec1<Name8> MCNAME = Vec1<Name8>(MAXCOL);
  Vec1<Name8> MRNAME = Vec1<Name8>(MAXCOL);
  int32_t MNCHN = 0;
  Vec1<int32_t> MCHN = Vec1<int32_t>(MAXCOL, 0);
  float MBLANK = 1.0E38f;
  int32_t MNMIS = 0;
  Vec1<Interval> MMIS = Vec1<Interval>(MAXMIS, Interval{0.0f, 0.0f});
  int32_t MSCAN = 0;  // the NAMES sentence gave column positions
  int32_t MNREC = 1;  // records per row found in the scan list
  Vec1<ScanSpec> MSPEC = Vec1<ScanSpec>(MAXCOL);
  // The matrix, column after column from word 0; the procedure keeps its
  // work arrays behind the MNROW x MNVAR matrix.
  // Zero until written, without touching its pages before.
  Vec1<float, ZeroPageAllocator<float>> AMAT = Vec1<float, ZeroPageAllocator<float>>(MAXMAT, 0.0f);

  // Lifts the limit of columns, rows and CHNSIGN entries to LIMIT.
  void lift(int limit) {
    MLIMIT = limit;
    MCNAME.growTo(limit);
    MRNAME.growTo(limit);
    MCHN.growTo(limit, 0);
    MSPEC.growTo(limit);
  }

  // Grows the matrix area to WORDS words (a lifted limit needs more than
  // MAXMAT); false when the memory is not available.
  bool growArea(int64_t words);

  // Element (i, j) of the MNROW x MNVAR matrix, both counted from 1. Only
  // the matrix area bounds the indices: the procedure section may name a
  // column beyond the rows that were read.
  float& element(int i, int j) { return AMAT(elementWord(i, j)); }
  float element(int i, int j) const { return AMAT(elementWord(i, j)); }
  // The matrix area from word `first` (counted from 0) to its end.
  std::span<float> area(size_t first = 0) { return AMAT.all().subspan(first); }

 private:
  int elementWord(int i, int j) const { return static_cast<int>(columnMajorWord(i, j, MNROW)) + 1; }
};

}  // namespace engine

// Rewriting the cells of an .ods content part: values the filter library reads, rows repeated
// with their values written out within the limits, everything else kept as it was written.
#include <gtest/gtest.h>

#include "workbench/core/files/ods_content.h"
#include "workbench/core/files/zip_package.h"

using namespace brixview::core;

namespace {

// Content whose spreadsheet holds before and then a sheet of the rows.
QByteArray Content(const QByteArray& rows, const QByteArray& before = {}) {
  return R"(<?xml version="1.0"?><o:document-content )"
         R"(xmlns:o="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
         R"(xmlns:t="urn:oasis:names:tc:opendocument:xmlns:table:1.0"><o:body><o:spreadsheet>)" +
         before + "<t:table>" + rows + "</t:table></o:spreadsheet></o:body></o:document-content>";
}

// ReadableOdsContent gets a cell limit of 3 and a size limit of 1 << 20 bytes. Each expected
// document shows the rewrite: truth values and durations become floats with an o:value, formulas
// are dropped, and rewritten cells end with an end tag. Cells left alone keep their self-closing
// form.
TEST(OdsContent, CellsAndRowsRewritten) {
  struct Case {
    const char* what;
    QByteArray rows;
    QByteArray expected;     // the rows as rewritten
    // before and beforeKept default to empty, so Content builds the same spreadsheet around the
    // rows on both sides of the comparison.
    QByteArray before = {};  // what comes before the sheet
    QByteArray beforeKept = {};
  };
  // Nine rows of one empty cell pass the cell limit of 3 but hold no value, so they count for
  // nothing and stay repeated.
  const QByteArray empty =
      R"(<t:table-row t:number-rows-repeated="9"><t:table-cell/></t:table-row>)";
  // The negative duration is one day and six hours, so 1 + 6/24 = 1.25 days, negated to -1.25. In
  // the last case the rows inside header-rows that stand outside any table are removed, and their
  // emptied container keeps an end tag.
  const Case cases[] = {
      {"a truth value with a formula",
       R"(<t:table-row><t:table-cell o:value-type="boolean" o:boolean-value="false" )"
       R"(t:formula="of:=1&gt;2"/></t:table-row>)",
       R"(<t:table-row><t:table-cell o:boolean-value="false" o:value="0" )"
       R"(o:value-type="float"></t:table-cell></t:table-row>)"},
      {"a negative duration",
       R"(<t:table-row><t:table-cell o:value-type="time" o:time-value="-P1DT6H"/></t:table-row>)",
       R"(<t:table-row><t:table-cell o:time-value="-P1DT6H" o:value="-1.25" )"
       R"(o:value-type="float"></t:table-cell></t:table-row>)"},
      {"repeated rows without values kept", empty + R"(<t:table-row t:number-rows-repeated="3"/>)",
       empty + R"(<t:table-row t:number-rows-repeated="3"/>)"},
      // The cell limit is 3: the three rows reach it.
      {"a repeated row with a value",
       R"(<t:table-row t:number-rows-repeated="3"><t:table-cell o:value-type="float" o:value="5"/></t:table-row>)",
       R"(<t:table-row><t:table-cell o:value-type="float" o:value="5"/></t:table-row>)"
       R"(<t:table-row><t:table-cell o:value-type="float" o:value="5"/></t:table-row>)"
       R"(<t:table-row><t:table-cell o:value-type="float" o:value="5"/></t:table-row>)"},
      {"rows outside the sheets", "<t:table-row/>", "<t:table-row/>",
       R"(<t:table-header-rows><t:table-row><t:table-cell o:value-type="float" o:value="1"/>)"
       R"(</t:table-row><t:table-row/></t:table-header-rows>)",
       "<t:table-header-rows></t:table-header-rows>"},
  };
  // The whole document is compared, so the namespace declarations and the surrounding elements
  // must come back exactly as written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadableOdsContent(Content(c.rows, c.before), 3, 1 << 20),
              Content(c.expected, c.beforeKept));
  }
}

// Each case must throw a PackageFault of the given kind whose text starts with the given message.
// The cell limit is maxCells and the size limit is 10000 bytes.
TEST(OdsContent, ContentThatCannotBeRewrittenIsRefused) {
  struct Case {
    const char* what;
    QByteArray content;
    PackageFault::Kind kind;
    const char* message;
    qint64 maxCells = 1 << 20;
  };
  // A single cell with a value; each time it is repeated, it counts as one more cell.
  const QByteArray cell = R"(<t:table-cell o:value-type="float" o:value="5"/>)";
  // Two rows of that cell make 2 cells, which is under the limit of 3 on its own.
  const QByteArray twice = "<t:table-row t:number-rows-repeated=\"2\">" + cell + "</t:table-row>";
  const char* tooMany = "the cells with values pass the limit of the cells";
  const Case cases[] = {
      {"rows repeated beyond the cell limit",
       Content("<t:table-row t:number-rows-repeated=\"100000000\">" + cell + "</t:table-row>"),
       PackageFault::Kind::TooManyCells, tooMany},
      {"columns repeated beyond the cell limit",
       Content(R"(<t:table-row><t:table-cell o:value-type="string" )"
               R"(t:number-columns-repeated="2000000"/></t:table-row>)"),
       PackageFault::Kind::TooManyCells, tooMany},
      {"the cells of every sheet counted together",
       Content(twice, "<t:table>" + twice + "</t:table>"), PackageFault::Kind::TooManyCells,
       tooMany, 3},
      {"rows written out beyond the size limit",
       Content("<t:table-row t:number-rows-repeated=\"1000\">" + cell + "</t:table-row>"),
       PackageFault::Kind::RepeatsTooLarge, "the repeated rows written out pass their size limit"},
      {"not well-formed", Content("<t:table-row>"), PackageFault::Kind::Damaged,
       "content.xml is not well-formed XML, line 1: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadableOdsContent(c.content, c.maxCells, 10000);
      ADD_FAILURE() << "no fault";
    } catch (const PackageFault& fault) {
      EXPECT_EQ(fault.kind(), c.kind);
      // rfind with position 0 only finds a match at the start, so this checks that the message is
      // a prefix.
      EXPECT_EQ(std::string(fault.what()).rfind(c.message, 0), 0u) << fault.what();
    }
  }
}

}  // namespace

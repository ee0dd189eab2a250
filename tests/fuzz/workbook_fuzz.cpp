// Fuzz target: the workbook reader, on bytes read as an .xlsx and as an .ods file; every
// sheet it returns is a rectangle of lines of equal length within the cell limit. Bytes that are
// no zip archive are read as the sheet of an .xlsx package and as the content of an .ods
// package instead, so that mutations of the XML reach the readers of the parts rather than
// failing the archive's checksums.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "workbench/core/errors.h"
#include "workbench/core/files/workbook_reader.h"
#include "workbench/core/files/zip_package.h"

using namespace brixview::core;

namespace {

QByteArray XlsxWithSheet(const QByteArray& sheet) {
  const QByteArray relationships =
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
      R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)";
  return StoredZip(
      {{"[Content_Types].xml",
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.)"
        R"(relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-)"
        R"(officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/)"
        R"(sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.)"
        R"(worksheet+xml"/></Types>)"},
       {"_rels/.rels", relationships + R"(relationships/officeDocument" Target="xl/workbook.xml"/>)"
                                       R"(</Relationships>)"},
       {"xl/workbook.xml",
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
        R"(<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
       {"xl/_rels/workbook.xml.rels", relationships +
                                          R"(relationships/worksheet" )"
                                          R"(Target="worksheets/sheet1.xml"/></Relationships>)"},
       {"xl/worksheets/sheet1.xml", sheet}});
}

QByteArray OdsWithContent(const QByteArray& content) {
  return StoredZip(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

void Read(const QByteArray& bytes, TableFileKind kind) {
  try {
    for (const WorkbookSheet& sheet : ParseWorkbookBytes(bytes, kind)) {
      if (sheet.table.lines.isEmpty() ||
          sheet.table.lines.size() * qint64(sheet.table.datums) > kMaxWorkbookCells)
        std::abort();
      for (const QStringList& line : sheet.table.lines)
        if (line.size() != sheet.table.datums) std::abort();
    }
  } catch (const EBrixError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (bytes.startsWith("PK")) {
    Read(bytes, TableFileKind::Xlsx);
    Read(bytes, TableFileKind::Ods);
  } else {
    Read(XlsxWithSheet(bytes), TableFileKind::Xlsx);
    Read(OdsWithContent(bytes), TableFileKind::Ods);
  }
  return 0;
}

// Reading workbooks through the import interface of the spreadsheet filter library: the
// filter parses the file and hands over cells, strings and formula results, which are kept as
// the text of each sheet's cells.
#include "workbench/core/files/workbook_reader.h"

#include <ixion/address.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <QDate>
#include <deque>
#include <memory>
#include <unordered_map>

#include "workbench/core/files/ods_content.h"
#include "workbench/core/files/xlsx_package.h"
#include "workbench/core/files/xml_tag_editor.h"
#include "workbench/core/files/zip_package.h"
#include "workbench/core/numbers.h"

namespace brixview::core {

namespace {

namespace iface = orcus::spreadsheet::iface;
// At tells a moved string from a shared one only by comparing its index with kCellStringBase, so
// this requires that base to lie above the unpacked byte limit divided by 5.
static_assert(kMaxWorkbookUnpackedBytes / 5 < qint64(kCellStringBase),
              "the numbers of moved strings must not meet those of shared strings");
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;

// What is wrong with a workbook, raised inside the import; turned into the message.
struct WorkbookFault {
  // The text that ParseWorkbookBytes and ReadWorkbookFile pass on to TableReadFailure.
  QString why;
};

// Raised both by SheetCells::Set, counting the cells the filter sets, and by FaultOfPackage when
// the package's own preparation counts too many.
WorkbookFault TooManyCells() {
  return {QStringLiteral("the workbook holds more than %1 cells").arg(kMaxWorkbookCells)};
}

// Every name, string and address the filter hands over arrives as a UTF-8 view and becomes a
// QString here.
QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The strings that cells refer to by index.
class SharedStrings : public iface::import_shared_strings {
 public:
  // Indexes from kCellStringBase on select the text that PrepareXlsxParts moved out of cells
  // (kCellStringBase + 2 gives cellStrings_[2]); lower ones select the workbook's own strings. An
  // index past either list yields a static empty string, so the returned reference stays valid.
  const QString& At(size_t index) const {
    static const QString none;
    if (index >= kCellStringBase) {
      const size_t moved = index - kCellStringBase;
      return moved < size_t(cellStrings_.size()) ? cellStrings_[qsizetype(moved)] : none;
    }
    return index < strings_.size() ? strings_[index] : none;
  }
  // The text that the package kept in its cells, numbered from kCellStringBase.
  void SetCellStrings(QStringList strings) { cellStrings_ = std::move(strings); }
  // The returned index is what the filter later passes to Sheet::set_string; equal strings are not
  // merged, and add behaves the same.
  size_t append(std::string_view s) override {
    strings_.push_back(Text(s));
    return strings_.size() - 1;
  }
  size_t add(std::string_view s) override { return append(s); }
  // Runs of rich text accumulate here until commit_segments stores them as one string.
  void append_segment(std::string_view s) override { segments_ += Text(s); }
  size_t commit_segments() override {
    // Clearing after the move leaves segments_ empty for the next string's runs.
    strings_.push_back(std::move(segments_));
    segments_.clear();
    return strings_.size() - 1;
  }
  // Fonts of rich text change nothing in a cell's text.
  void set_segment_font(size_t) override {}
  void set_segment_bold(bool) override {}
  void set_segment_italic(bool) override {}
  void set_segment_font_name(std::string_view) override {}
  void set_segment_font_size(double) override {}
  void set_segment_font_color(orcus::spreadsheet::color_elem_t,
                              orcus::spreadsheet::color_elem_t,
                              orcus::spreadsheet::color_elem_t,
                              orcus::spreadsheet::color_elem_t) override {}

 private:
  // A deque keeps references to earlier strings valid while later ones are pushed, which At's
  // returned references rely on.
  std::deque<QString> strings_;
  QStringList cellStrings_;
  QString segments_;
};

// The day that dates count from: 30 December 1899 unless the workbook says otherwise.
class GlobalSettings : public iface::import_global_settings {
 public:
  qint64 OriginDay() const { return origin_; }
  // An invalid date leaves the origin as it was.
  void set_origin_date(int year, int month, int day) override {
    const QDate date(year, month, day);
    if (date.isValid()) origin_ = date.toJulianDay();
  }
  // The grammar is only kept and handed back to the filter; this reader never parses formulas.
  void set_default_formula_grammar(orcus::spreadsheet::formula_grammar_t grammar) override {
    grammar_ = grammar;
  }
  orcus::spreadsheet::formula_grammar_t get_default_formula_grammar() const override {
    return grammar_;
  }
  void set_character_set(orcus::character_set_t) override {}

 private:
  // Julian day of the default origin; Sheet::set_date_time subtracts it from each date.
  qint64 origin_ = QDate(1899, 12, 30).toJulianDay();
  orcus::spreadsheet::formula_grammar_t grammar_ = orcus::spreadsheet::formula_grammar_t::unknown;
};

// The cells of one sheet by position, each as its text; the workbook counts them all.
class SheetCells {
 public:
  // cellCount refers to the Factory's single counter, so the limit applies to all sheets of the
  // workbook together.
  SheetCells(QString name, qint64& cellCount) : name_(std::move(name)), cellCount_(cellCount) {}

  const QString& Name() const { return name_; }
  // Negative positions are dropped. Every call counts once, even one that overwrites a cell or
  // stores empty text, so the limit bounds writes rather than distinct cells.
  void Set(row_t row, col_t col, QString text) {
    if (row < 0 || col < 0) return;
    if (++cellCount_ > kMaxWorkbookCells) throw TooManyCells();
    cells_[Key(row, col)] = std::move(text);
  }
  QString Get(row_t row, col_t col) const {
    const auto found = cells_.find(Key(row, col));
    return found == cells_.end() ? QString() : found->second;
  }
  // The sheet from A1 to its last cell that is not empty; empty when it has none.
  TableFileContent Table() const;

 private:
  // Row in the upper 32 bits, column in the lower; Set has excluded negatives, so Table recovers
  // both by shifting and masking.
  static quint64 Key(row_t row, col_t col) {
    return (quint64(quint32(row)) << 32) | quint32(col);
  }

  QString name_;
  qint64& cellCount_;
  std::unordered_map<quint64, QString> cells_;
};

TableFileContent SheetCells::Table() const {
  qint64 lastRow = -1, lastCol = -1;
  for (const auto& [key, text] : cells_) {
    if (TrimBlanks(text).isEmpty()) continue;
    lastRow = std::max<qint64>(lastRow, qint64(key >> 32));
    lastCol = std::max<qint64>(lastCol, qint64(key & 0xFFFFFFFFu));
  }
  TableFileContent table;
  if (lastRow < 0) return table;
  if ((lastRow + 1) * (lastCol + 1) > kMaxWorkbookCells)
    throw WorkbookFault{QStringLiteral("sheet \"%1\" reaches line %2 and column %3, more than %4 "
                                       "cells")
                            .arg(name_)
                            .arg(lastRow + 1)
                            .arg(lastCol + 1)
                            .arg(kMaxWorkbookCells)};
  table.datums = static_cast<int>(lastCol + 1);
  // Every line starts as datums empty strings, so positions the workbook never set stay empty.
  table.lines.fill(QStringList(table.datums), lastRow + 1);
  for (const auto& [key, text] : cells_) {
    const qint64 row = qint64(key >> 32), col = qint64(key & 0xFFFFFFFFu);
    // Blank-only text is stored as empty; a cell outside the extents can only be blank, so
    // skipping it loses nothing.
    if (row <= lastRow && col <= lastCol) table.lines[row][col] = TrimBlanks(text).isEmpty() ? QString() : text;
  }
  return table;
}

// One conversion for every numeric value: plain cells, formula results, array results and dates.
QString NumberText(double value) {
  return ShortestText(value);
}

QString BoolText(bool value) {
  return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A formula cell: its cached result is the cell's value.
class Formula : public iface::import_formula {
 public:
  explicit Formula(SheetCells& cells) : cells_(cells) {}
  // Clearing the result here makes a formula that reports no result commit an empty cell.
  void set_position(row_t row, col_t col) override {
    row_ = row;
    col_ = col;
    result_.clear();
  }
  // The formula's text is ignored; only its cached result is kept.
  void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
  void set_shared_formula_index(size_t) override {}
  void set_result_string(std::string_view value) override { result_ = Text(value); }
  void set_result_value(double value) override { result_ = NumberText(value); }
  void set_result_bool(bool value) override { result_ = BoolText(value); }
  void set_result_empty() override { result_.clear(); }
  // Committing through Set counts formula cells against the workbook's limit like any other.
  void commit() override { cells_.Set(row_, col_, result_); }

 private:
  SheetCells& cells_;
  row_t row_ = -1;
  col_t col_ = -1;
  QString result_;
};

// An array formula writes its cached results into every cell of its range.
class ArrayFormula : public iface::import_array_formula {
 public:
  explicit ArrayFormula(SheetCells& cells) : cells_(cells) {}
  // The range is not needed: each result call carries its own position.
  void set_range(const orcus::spreadsheet::range_t&) override {}
  void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
  void set_result_string(row_t row, col_t col, std::string_view value) override {
    cells_.Set(row, col, Text(value));
  }
  void set_result_value(row_t row, col_t col, double value) override {
    cells_.Set(row, col, NumberText(value));
  }
  void set_result_bool(row_t row, col_t col, bool value) override {
    cells_.Set(row, col, BoolText(value));
  }
  // An empty result still goes through Set and so still counts toward the limit.
  void set_result_empty(row_t row, col_t col) override { cells_.Set(row, col, {}); }
  void commit() override {}

 private:
  SheetCells& cells_;
};

class Sheet : public iface::import_sheet {
 public:
  // formula_ and arrayFormula_ hold references to cells_, which is declared before them and so is
  // constructed first.
  Sheet(QString name, qint64& cellCount, const SharedStrings& strings,
        const GlobalSettings& settings)
      : cells_(std::move(name), cellCount),
        strings_(strings),
        settings_(settings),
        formula_(cells_),
        arrayFormula_(cells_) {}

  const SheetCells& Cells() const { return cells_; }

  iface::import_formula* get_formula() override { return &formula_; }
  iface::import_array_formula* get_array_formula() override { return &arrayFormula_; }
  // Text that converts as a number is stored in NumberText's form, so it matches cells the filter
  // passes as values; anything else stays as written.
  void set_auto(row_t row, col_t col, std::string_view s) override {
    QString text = Text(s);
    double value = 0;
    cells_.Set(row, col, TryStrToFloat(text, value) ? NumberText(value) : text);
  }
  // Goes through At, so indexes of strings moved out of .xlsx cells resolve as well.
  void set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t index) override {
    cells_.Set(row, col, strings_.At(index));
  }
  void set_value(row_t row, col_t col, double value) override {
    cells_.Set(row, col, NumberText(value));
  }
  void set_bool(row_t row, col_t col, bool value) override { cells_.Set(row, col, BoolText(value)); }
  // An invalid date leaves the cell unset. The value is whole days from the origin plus the time
  // as a fraction of a day: 1 January 1900 at 12:00 from the default origin gives 2 + 43200 /
  // 86400 = 2.5.
  void set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute,
                     double second) override {
    const QDate date(year, month, day);
    if (!date.isValid()) return;
    const double days = double(date.toJulianDay() - settings_.OriginDay()) +
                        (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    cells_.Set(row, col, NumberText(days));
  }
  void set_format(row_t, col_t, size_t) override {}
  void set_format(row_t, col_t, row_t, col_t, size_t) override {}
  void fill_down_cells(row_t row, col_t col, row_t count) override {
    const QString text = cells_.Get(row, col);
    const qint64 last = std::min<qint64>(qint64(row) + count, 1048575);
    for (qint64 r = qint64(row) + 1; r <= last; ++r) cells_.Set(row_t(r), col, text);
  }
  // Reported to the filter as the sheet's extent: 1048576 lines and 16384 columns.
  orcus::spreadsheet::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

 private:
  SheetCells cells_;
  const SharedStrings& strings_;
  const GlobalSettings& settings_;
  Formula formula_;
  ArrayFormula arrayFormula_;
};

// Cell addresses in the file ("B2") resolved by the formula library's A1 syntax.
class AddressResolver : public iface::import_reference_resolver {
 public:
  // The resolver is created for A1 syntax without a formula model; it is used only to turn
  // addresses into positions.
  AddressResolver()
      : resolver_(ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1,
                                                    nullptr)) {}
  // Only a single cell is accepted; anything else raises a WorkbookFault, which Import lets
  // through and so ends the import.
  orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override {
    const ixion::formula_name_t name = Resolve(address);
    if (name.type != ixion::formula_name_t::cell_reference)
      throw WorkbookFault{QStringLiteral("the cell address \"%1\" is not valid").arg(Text(address))};
    return Address(std::get<ixion::address_t>(name.value));
  }
  // A single cell becomes a range from that cell to itself.
  orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override {
    const ixion::formula_name_t name = Resolve(range);
    if (name.type == ixion::formula_name_t::cell_reference) {
      const auto address = Address(std::get<ixion::address_t>(name.value));
      return {address, address};
    }
    if (name.type != ixion::formula_name_t::range_reference)
      throw WorkbookFault{QStringLiteral("the cell range \"%1\" is not valid").arg(Text(range))};
    const auto& cells = std::get<ixion::range_t>(name.value);
    return {Address(cells.first), Address(cells.last)};
  }

 private:
  ixion::formula_name_t Resolve(std::string_view text) const {
    return resolver_->resolve(text, ixion::abs_address_t(0, 0, 0));
  }
  static orcus::spreadsheet::src_address_t Address(const ixion::address_t& address) {
    const ixion::abs_address_t cell = address.to_abs(ixion::abs_address_t(0, 0, 0));
    return {cell.sheet, cell.row, cell.column};
  }

  std::unique_ptr<ixion::formula_name_resolver> resolver_;
};

// The factory owns everything the filter is handed pointers to; sheets are kept behind unique
// pointers, so the pointers returned stay valid as more sheets are appended.
class Factory : public iface::import_factory {
 public:
  iface::import_reference_resolver* get_reference_resolver(
      orcus::spreadsheet::formula_ref_context_t) override {
    return &resolver_;
  }
  const std::deque<std::unique_ptr<Sheet>>& Sheets() const { return sheets_; }
  void SetCellStrings(QStringList strings) { strings_.SetCellStrings(std::move(strings)); }

  iface::import_global_settings* get_global_settings() override { return &settings_; }
  iface::import_shared_strings* get_shared_strings() override { return &strings_; }
  // Sheets are kept in the order the filter appends them, which ParseWorkbook preserves.
  iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override {
    sheets_.push_back(std::make_unique<Sheet>(Text(name), cellCount_, strings_, settings_));
    return sheets_.back().get();
  }
  // A linear search by name; null when no sheet has that name.
  iface::import_sheet* get_sheet(std::string_view name) override {
    for (const auto& sheet : sheets_)
      if (sheet->Cells().Name() == Text(name)) return sheet.get();
    return nullptr;
  }
  // A negative or too large index yields null rather than reading past the list.
  iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override {
    return index >= 0 && size_t(index) < sheets_.size() ? sheets_[size_t(index)].get() : nullptr;
  }
  void finalize() override {}

 private:
  GlobalSettings settings_;
  SharedStrings strings_;
  AddressResolver resolver_;
  qint64 cellCount_ = 0;
  std::deque<std::unique_ptr<Sheet>> sheets_;
};

QString KindName(TableFileKind kind) {
  return kind == TableFileKind::Ods ? QStringLiteral(".ods") : QStringLiteral(".xlsx");
}

// An OpenDocument package names its kind in its first part, "mimetype".
bool IsOpenDocument(const QList<ZipPart>& parts) {
  // Only the first part is looked at, and both its name and the start of its content must match.
  return !parts.isEmpty() && parts.first().name == "mimetype" &&
         parts.first().data.startsWith("application/vnd.oasis.opendocument");
}

// What the first bytes say when they are no workbook of the kind the name says.
void CheckSignature(const QByteArray& bytes, TableFileKind kind) {
  // Fails before any unpacking: an empty file, a file of the layout that this message names, and a
  // file that does not begin like the archive that ReadZipParts expects.
  if (bytes.isEmpty()) throw WorkbookFault{QStringLiteral("the file is empty")};
  if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
    throw WorkbookFault{QStringLiteral("the workbook is encrypted (protected by a password) or "
                                       "in an older binary format, which cannot be read")};
  if (!bytes.startsWith("PK\x03\x04"))
    throw WorkbookFault{QStringLiteral("the file is not an %1 workbook").arg(KindName(kind))};
}

// Each kind of package fault gets its own message; Damaged falls through to the general message
// carrying the fault's own text.
WorkbookFault FaultOfPackage(const PackageFault& fault, TableFileKind kind) {
  switch (fault.kind()) {
    case PackageFault::Kind::NoDirectory:
      return {QStringLiteral("the %1 workbook is damaged (its list of parts is missing)")
                  .arg(KindName(kind))};
    case PackageFault::Kind::TooLarge:
      return {QStringLiteral("the workbook unpacks to more than %1")
                  .arg(ByteCount(kMaxWorkbookUnpackedBytes))};
    case PackageFault::Kind::TooManyCells:
      return TooManyCells();
    case PackageFault::Kind::RepeatsTooLarge:
      return {QStringLiteral("the rows that the workbook repeats, written out, take more than "
                             "%1 characters")
                  .arg(kMaxWorkbookRepeatedChars)};
    case PackageFault::Kind::Damaged:
      break;
  }
  return {QStringLiteral("the %1 workbook is damaged (%2)")
              .arg(KindName(kind), QString::fromUtf8(fault.what()))};
}

// The package as the filter library reads it: every part unpacked and checked by the zip
// library, its XML parts checked to be well-formed, rewritten where the library needs it, and
// stored anew, so that the filter never unpacks the file's own archive nor parses broken XML.
// Raises WorkbookFault.
QByteArray ReadablePackage(const QByteArray& bytes, TableFileKind kind, Factory& factory) {
  // Order matters: the parts are unpacked under the byte limit, the kind is checked, every part's
  // XML is checked, and only then are parts rewritten and packed again. Any PackageFault from
  // these steps becomes a WorkbookFault naming the kind.
  try {
    QList<ZipPart> parts = ReadZipParts(bytes, kMaxWorkbookUnpackedBytes);
    // Fails both ways: an OpenDocument package named .xlsx, and any other package named .ods.
    if (IsOpenDocument(parts) != (kind == TableFileKind::Ods))
      throw WorkbookFault{QStringLiteral("the file is not an %1 workbook").arg(KindName(kind))};
    for (const ZipPart& part : parts) CheckWellFormedXml(part);
    if (kind == TableFileKind::Xlsx) {
      // The text moved out of .xlsx cells is handed to the factory before the import, so At can
      // resolve the numbers that the rewritten cells carry.
      factory.SetCellStrings(PrepareXlsxParts(parts));
    } else {
      for (ZipPart& part : parts)
        if (part.name == "content.xml")
          part.data = ReadableOdsContent(part.data, kMaxWorkbookCells, kMaxWorkbookRepeatedChars);
    }
    return StoredZip(parts);
  } catch (const PackageFault& fault) {
    throw FaultOfPackage(fault, kind);
  }
}

// Faults raised by the factory's own classes and memory exhaustion pass through unchanged; any
// other standard exception from the filter becomes a message naming the kind.
void Import(const QByteArray& package, TableFileKind kind, Factory& factory) {
  const std::string_view stream(package.constData(), size_t(package.size()));
  try {
    if (kind == TableFileKind::Ods) {
      orcus::orcus_ods filter(&factory);
      filter.read_stream(stream);
    } else {
      orcus::orcus_xlsx filter(&factory);
      filter.read_stream(stream);
    }
  } catch (const WorkbookFault&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    throw WorkbookFault{QStringLiteral("the %1 workbook is damaged or encrypted (%2)")
                            .arg(KindName(kind), QString::fromUtf8(error.what()))};
  }
}

// Sheets with no cell that is not blank are left out; a workbook left with none raises a fault.
QList<WorkbookSheet> ParseWorkbook(const QByteArray& bytes, TableFileKind kind) {
  CheckSignature(bytes, kind);
  Factory factory;
  Import(ReadablePackage(bytes, kind, factory), kind, factory);
  QList<WorkbookSheet> sheets;
  for (const auto& sheet : factory.Sheets()) {
    TableFileContent table = sheet->Cells().Table();
    if (!table.lines.isEmpty()) sheets.append({sheet->Cells().Name(), std::move(table)});
  }
  if (sheets.isEmpty()) throw WorkbookFault{QStringLiteral("the workbook holds no cell")};
  return sheets;
}

}  // namespace

// No file name is known here, so the failure carries an empty one.
QList<WorkbookSheet> ParseWorkbookBytes(const QByteArray& bytes, TableFileKind kind) {
  try {
    return ParseWorkbook(bytes, kind);
  } catch (const WorkbookFault& fault) {
    throw TableReadFailure({}, fault.why);
  }
}

// The file is read under the workbook byte limit; a reading error's detail and a workbook fault
// both become a failure naming the file.
QList<WorkbookSheet> ReadWorkbookFile(const QString& fileName, TableFileKind kind) {
  try {
    return ParseWorkbook(ReadTableFile(fileName, {kMaxWorkbookFileBytes, kMaxWorkbookFileBytes,
                                                   kMaxWorkbookCells}),
                         kind);
  } catch (const WorkbookFault& fault) {
    throw TableReadFailure(fileName, fault.why);
  } catch (const ETableReadError& error) {
    throw TableReadFailure(fileName, error.detail());
  }
}

// The counts are those of the table from A1 to the last cell that is not blank, not of the whole
// sheet.
QString SheetSummary(const WorkbookSheet& sheet) {
  return QStringLiteral("%1 (%2 lines, %3 columns)")
      .arg(sheet.name)
      .arg(sheet.table.lines.size())
      .arg(sheet.table.datums);
}

}  // namespace brixview::core

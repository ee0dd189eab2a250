// Reading .sav and .dta files with the statistics file library: its parser reads the file
// from memory and calls back with the variables, the values and the value labels, which are
// gathered here and turned into the table's text once the whole file is read (a .dta file
// keeps its labels after the data).
#include "workbench/core/files/statistics_reader.h"

#include <readstat.h>

#include <QHash>
#include <QSet>
#include <optional>
#include <cstring>
#include <limits>
#include <vector>

#include "workbench/core/numbers.h"

namespace brixview::core {

namespace {

struct StatisticsFault {
  QString why;
};

QString KindName(TableFileKind kind) {
  return kind == TableFileKind::Dta ? QStringLiteral(".dta") : QStringLiteral(".sav");
}

// The file's bytes as the parser's input.
struct MemoryInput {
  const QByteArray& bytes;
  qint64 position = 0;
};

int OpenInput(const char*, void*) {
  return 0;
}

int CloseInput(void*) {
  return 0;
}

readstat_off_t SeekInput(readstat_off_t offset, readstat_io_flags_t whence, void* context) {
  auto* input = static_cast<MemoryInput*>(context);
  qint64 base = 0;
  if (whence == READSTAT_SEEK_CUR) base = input->position;
  if (whence == READSTAT_SEEK_END) base = input->bytes.size();
  const qint64 target = base + offset;
  if (target < 0 || target > input->bytes.size()) return -1;
  input->position = target;
  return target;
}

ssize_t ReadInput(void* buffer, size_t count, void* context) {
  auto* input = static_cast<MemoryInput*>(context);
  const qint64 n = std::min<qint64>(qint64(count), input->bytes.size() - input->position);
  if (n > 0)  // the library may ask for nothing, with no buffer
    std::memcpy(buffer, input->bytes.constData() + input->position, size_t(n));
  input->position += n;
  return ssize_t(n);
}

readstat_error_t UpdateInput(long, readstat_progress_handler, void*, void*) {
  return READSTAT_OK;
}

struct Variable {
  QString name;
  bool isString = false;
  QString labelSet;
};

// A value as read: a number, a text, or missing.
struct Value {
  bool missing = true;
  double number = 0;
  QString text;
};

// The most bytes that the name of a variable's set of value labels may take. In a .dta file the
// library hands over the name as the file's fixed field holds it, without an ending zero when
// the name fills the field (9 bytes before format 110, 33 up to 117, 129 after): reading on
// would pass the library's buffer. The library writes the names of .sav files itself.
std::size_t LabelSetNameBytes(const QByteArray& bytes, TableFileKind kind) {
  if (kind != TableFileKind::Dta) return std::numeric_limits<std::size_t>::max();
  int format = static_cast<unsigned char>(bytes[0]);
  const qsizetype release = bytes.indexOf("<release>");
  if (bytes.startsWith("<stata_dta>") && release >= 0) format = bytes.mid(release + 9, 3).toInt();
  return format >= 118 ? 129 : format >= 110 ? 33 : 9;
}

// What the callbacks gather.
class Gatherer {
 public:
  explicit Gatherer(std::size_t labelSetNameBytes) : labelSetNameBytes_(labelSetNameBytes) {}

  int Metadata(readstat_metadata_t* metadata) {
    const qint64 rows = readstat_get_row_count(metadata);
    const qint64 vars = readstat_get_var_count(metadata);
    if (rows > 0 && rows * std::max<qint64>(vars, 1) > kMaxStatisticsCells)
      return Fail(TooManyCells());
    return READSTAT_HANDLER_OK;
  }

  int AddVariable(readstat_variable_t* variable, const char* labels) {
    variables_.push_back(
        {QString::fromUtf8(readstat_variable_get_name(variable)),
         readstat_variable_get_type_class(variable) == READSTAT_TYPE_CLASS_STRING,
         labels ? QString::fromUtf8(labels, qsizetype(strnlen(labels, labelSetNameBytes_)))
                : QString()});
    return READSTAT_HANDLER_OK;
  }

  int AddValue(int row, readstat_variable_t* variable, readstat_value_t value) {
    const int col = readstat_variable_get_index(variable);
    if (row < 0 || col < 0 || size_t(col) >= variables_.size()) return READSTAT_HANDLER_OK;
    if (size_t(row) >= rows_.size()) {
      if ((qint64(row) + 2) * qint64(variables_.size()) > kMaxStatisticsCells)
        return Fail(TooManyCells());
      rows_.resize(size_t(row) + 1, std::vector<Value>(variables_.size()));
    }
    Value& cell = rows_[size_t(row)][size_t(col)];
    cell.missing = readstat_value_is_missing(value, variable);
    if (cell.missing) return READSTAT_HANDLER_OK;
    if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING)
      cell.text = QString::fromUtf8(readstat_string_value(value));
    else
      cell.number = readstat_double_value(value);
    return READSTAT_HANDLER_OK;
  }

  int AddLabel(const char* set, readstat_value_t value, const char* label) {
    if (readstat_value_is_system_missing(value) || readstat_value_is_tagged_missing(value))
      return READSTAT_HANDLER_OK;
    labels_[QString::fromUtf8(set)][KeyOf(value)] = QString::fromUtf8(label);
    return READSTAT_HANDLER_OK;
  }

  void Error(const char* message) { libraryMessage_ = QString::fromUtf8(message).trimmed(); }

  const StatisticsFault* Fault() const { return fault_ ? &*fault_ : nullptr; }
  const QString& LibraryMessage() const { return libraryMessage_; }
  StatisticsTable Table() const;

 private:
  static QString KeyOf(readstat_value_t value) {
    if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING)
      return QString::fromUtf8(readstat_string_value(value));
    return ShortestText(readstat_double_value(value));
  }
  static StatisticsFault TooManyCells() {
    return {QStringLiteral("the data take more than %1 cells").arg(kMaxStatisticsCells)};
  }
  int Fail(StatisticsFault fault) {
    fault_ = std::move(fault);
    return READSTAT_HANDLER_ABORT;
  }
  QString CellText(const Value& value, const Variable& variable) const;
  int NameColumn() const;

  const std::size_t labelSetNameBytes_;
  std::vector<Variable> variables_;
  std::vector<std::vector<Value>> rows_;
  QHash<QString, QHash<QString, QString>> labels_;
  std::optional<StatisticsFault> fault_;
  QString libraryMessage_;
};

QString Gatherer::CellText(const Value& value, const Variable& variable) const {
  if (value.missing) return {};
  const QString key = variable.isString ? value.text : ShortestText(value.number);
  const auto set = labels_.constFind(variable.labelSet);
  if (set != labels_.constEnd()) {
    const auto label = set->constFind(key);
    if (label != set->constEnd()) return *label;
  }
  return key;
}

// The first string variable whose values are all present and different; else the first.
int Gatherer::NameColumn() const {
  int first = -1;
  for (size_t c = 0; c < variables_.size(); ++c) {
    if (!variables_[c].isString) continue;
    if (first < 0) first = int(c);
    QSet<QString> seen;
    bool identifies = true;
    for (const auto& row : rows_) {
      const QString& text = row[c].text;
      if (row[c].missing || TrimBlanks(text).isEmpty() || seen.contains(text)) {
        identifies = false;
        break;
      }
      seen.insert(text);
    }
    if (identifies) return int(c);
  }
  return first;
}

StatisticsTable Gatherer::Table() const {
  if (variables_.empty()) throw StatisticsFault{QStringLiteral("the file holds no variable")};
  if (rows_.empty()) throw StatisticsFault{QStringLiteral("the file holds no case")};
  StatisticsTable result;
  TableFileContent& table = result.table;
  table.datums = int(variables_.size());
  QStringList names;
  for (const Variable& variable : variables_) names.append(variable.name);
  table.lines.append(names);
  for (const auto& row : rows_) {
    QStringList line;
    line.reserve(table.datums + 2);
    for (size_t c = 0; c < variables_.size(); ++c) line.append(CellText(row[c], variables_[c]));
    table.lines.append(std::move(line));
  }
  result.layout.nameRow = true;
  result.layout.nameCol = NameColumn();
  result.layout.wordCols = WordColumns(table, true, result.layout.nameCol);
  return result;
}

// The callbacks of the parser, handing over to the gatherer.
int OnMetadata(readstat_metadata_t* metadata, void* context) {
  return static_cast<Gatherer*>(context)->Metadata(metadata);
}
int OnVariable(int, readstat_variable_t* variable, const char* labels, void* context) {
  return static_cast<Gatherer*>(context)->AddVariable(variable, labels);
}
int OnValue(int row, readstat_variable_t* variable, readstat_value_t value, void* context) {
  return static_cast<Gatherer*>(context)->AddValue(row, variable, value);
}
int OnLabel(const char* set, readstat_value_t value, const char* label, void* context) {
  return static_cast<Gatherer*>(context)->AddLabel(set, value, label);
}
void OnError(const char* message, void* context) {
  static_cast<Gatherer*>(context)->Error(message);
}

// What the first bytes say when they are not a data file of the kind the name says.
void CheckSignature(const QByteArray& bytes, TableFileKind kind) {
  if (bytes.isEmpty()) throw StatisticsFault{QStringLiteral("the file is empty")};
  if (bytes.startsWith("ENCRYPTED"))
    throw StatisticsFault{
        QStringLiteral("the data file is encrypted (protected by a password) and cannot be read")};
  const bool sav = bytes.startsWith("$FL2") || bytes.startsWith("$FL3");
  const auto version = static_cast<unsigned char>(bytes[0]);
  const bool dta = bytes.startsWith("<stata_dta>") || (version >= 0x68 && version <= 0x73);
  if (kind == TableFileKind::Sav ? !sav : !dta)
    throw StatisticsFault{QStringLiteral("the file is not a %1 data file").arg(KindName(kind))};
}

class Parser {
 public:
  Parser() : parser_(readstat_parser_init()) {
    if (!parser_) throw std::bad_alloc();
  }
  ~Parser() { readstat_parser_free(parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  readstat_error_t Parse(MemoryInput& input, TableFileKind kind, Gatherer& gatherer) {
    readstat_set_open_handler(parser_, OpenInput);
    readstat_set_close_handler(parser_, CloseInput);
    readstat_set_seek_handler(parser_, SeekInput);
    readstat_set_read_handler(parser_, ReadInput);
    readstat_set_update_handler(parser_, UpdateInput);
    readstat_set_io_ctx(parser_, &input);
    readstat_set_metadata_handler(parser_, OnMetadata);
    readstat_set_variable_handler(parser_, OnVariable);
    readstat_set_value_handler(parser_, OnValue);
    readstat_set_value_label_handler(parser_, OnLabel);
    readstat_set_error_handler(parser_, OnError);
    return kind == TableFileKind::Dta ? readstat_parse_dta(parser_, "", &gatherer)
                                      : readstat_parse_sav(parser_, "", &gatherer);
  }

 private:
  readstat_parser_t* parser_;
};

StatisticsTable ParseStatistics(const QByteArray& bytes, TableFileKind kind) {
  CheckSignature(bytes, kind);
  MemoryInput input{bytes};
  Gatherer gatherer(LabelSetNameBytes(bytes, kind));
  const readstat_error_t error = Parser().Parse(input, kind, gatherer);
  if (gatherer.Fault()) throw *gatherer.Fault();
  // The library's failure to allocate (READSTAT_ERROR_MALLOC) comes from sizes that the file
  // declares, within a file of limited size: it is reported as damage like the others.
  if (error != READSTAT_OK) {
    QString why = QString::fromUtf8(readstat_error_message(error));
    if (!gatherer.LibraryMessage().isEmpty()) why += QStringLiteral(": ") + gatherer.LibraryMessage();
    throw StatisticsFault{
        QStringLiteral("the %1 data file is damaged (%2)").arg(KindName(kind), why)};
  }
  return gatherer.Table();
}

}  // namespace

StatisticsTable ParseStatisticsBytes(const QByteArray& bytes, TableFileKind kind) {
  try {
    return ParseStatistics(bytes, kind);
  } catch (const StatisticsFault& fault) {
    throw TableReadFailure({}, fault.why);
  }
}

StatisticsTable ReadStatisticsFile(const QString& fileName, TableFileKind kind) {
  try {
    return ParseStatistics(ReadTableFile(fileName, {kMaxStatisticsFileBytes,
                                                    kMaxStatisticsFileBytes, kMaxStatisticsCells}),
                           kind);
  } catch (const StatisticsFault& fault) {
    throw TableReadFailure(fileName, fault.why);
  } catch (const ETableReadError& error) {
    throw TableReadFailure(fileName, error.detail());
  }
}

}  // namespace brixview::core

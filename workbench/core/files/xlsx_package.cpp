// Preparing a workbook package: finding inline strings, and rewriting it with relative part
// names: the parts are read with the zip reader of the spreadsheet filter library and written
// into a stored (uncompressed) archive.
#include "workbench/core/files/xlsx_package.h"

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <zlib.h>

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace brixview::core {

namespace {

struct Part {
  QByteArray name;
  QByteArray data;
};

// The folder whose parts a relationships file ("xl/_rels/workbook.xml.rels") relates:
// "xl"; empty for the package's own "_rels/.rels".
QByteArray SourceFolder(const QByteArray& relsName) {
  const qsizetype rels = relsName.lastIndexOf("_rels/");
  return rels <= 0 ? QByteArray() : relsName.left(rels - 1);
}

// "/xl/worksheets/sheet1.xml" seen from "xl": "worksheets/sheet1.xml"; from "xl/worksheets",
// "/xl/drawings/d.xml" is "../drawings/d.xml".
QByteArray RelativeTo(const QByteArray& folder, const QByteArray& absolute) {
  const QList<QByteArray> from = folder.split('/');
  const QList<QByteArray> to = absolute.mid(1).split('/');
  qsizetype common = 0;
  while (!folder.isEmpty() && common < from.size() && common + 1 < to.size() &&
         from[common] == to[common])
    ++common;
  QByteArray relative;
  if (!folder.isEmpty())
    for (qsizetype i = common; i < from.size(); ++i) relative += "../";
  for (qsizetype i = common; i < to.size(); ++i) relative += to[i] + (i + 1 < to.size() ? "/" : "");
  return relative;
}

QByteArray RelativeTargets(const QByteArray& relsName, QByteArray rels) {
  static const QRegularExpression absolute(QStringLiteral(R"(Target="(/[^"]*)\")"));
  const QByteArray folder = SourceFolder(relsName);
  QString text = QString::fromUtf8(rels);
  QString result;
  qsizetype at = 0;
  for (const QRegularExpressionMatch& match : absolute.globalMatch(text)) {
    result += text.mid(at, match.capturedStart(1) - at);
    result += QString::fromUtf8(RelativeTo(folder, match.captured(1).toUtf8()));
    at = match.capturedEnd(1);
  }
  return (result + text.mid(at)).toUtf8();
}

void Append16(QByteArray& out, quint32 value) {
  out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void Append32(QByteArray& out, quint32 value) {
  Append16(out, value & 0xFFFF);
  Append16(out, value >> 16);
}

// The fields that a local header and a central directory entry share, from the version needed.
void AppendCommonFields(QByteArray& out, const Part& part, quint32 crc) {
  Append16(out, 20);      // version needed: 2.0
  Append16(out, 0x0800);  // names in UTF-8
  Append16(out, 0);       // stored
  Append16(out, 0);       // time
  Append16(out, 0x21);    // 1 January 1980
  Append32(out, crc);
  Append32(out, quint32(part.data.size()));
  Append32(out, quint32(part.data.size()));
  Append16(out, quint32(part.name.size()));
  Append16(out, 0);  // extra field
}

QByteArray StoredArchive(const QList<Part>& parts) {
  QByteArray out, directory;
  for (const Part& part : parts) {
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(part.data.constData()),
                                      uInt(part.data.size())));
    const quint32 offset = quint32(out.size());
    Append32(out, 0x04034b50);
    AppendCommonFields(out, part, crc);
    out += part.name + part.data;
    Append32(directory, 0x02014b50);
    Append16(directory, 20);  // made by version 2.0
    AppendCommonFields(directory, part, crc);
    for (int i = 0; i < 3; ++i) Append16(directory, 0);  // comment, disk, internal attributes
    Append32(directory, 0);                              // external attributes
    Append32(directory, offset);
    directory += part.name;
  }
  const quint32 directoryOffset = quint32(out.size());
  out += directory;
  Append32(out, 0x06054b50);
  Append32(out, 0);  // this disk, the directory's disk
  Append16(out, quint32(parts.size()));
  Append16(out, quint32(parts.size()));
  Append32(out, quint32(directory.size()));
  Append32(out, directoryOffset);
  Append16(out, 0);  // comment
  return out;
}

}  // namespace

namespace {

bool IsRelationships(std::string_view name) {
  return name.size() > 5 && name.substr(name.size() - 5) == ".rels";
}

// Every part of the archive, the relationships made relative.
QList<Part> RelativeParts(const orcus::zip_archive& archive) {
  QList<Part> parts;
  qint64 total = 0;
  std::vector<unsigned char> buffer;
  for (size_t i = 0; i < archive.get_file_entry_count(); ++i) {
    const std::string_view name = archive.get_file_entry_name(i);
    if (name.empty() || name.back() == '/' || !archive.read_file_entry(name, buffer)) continue;
    Part part{QByteArray(name.data(), qsizetype(name.size())),
              QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size()))};
    if (IsRelationships(name)) part.data = RelativeTargets(part.name, part.data);
    total += part.data.size() + part.name.size() + 100;
    if (total > qint64(0x7FFFFFFF)) throw std::length_error("the workbook's parts are too large");
    parts.append(std::move(part));
  }
  return parts;
}

}  // namespace

PreparedPackage PreparePackage(const QByteArray& package) {
  orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(package.constData()),
                                        size_t(package.size()));
  orcus::zip_archive archive(&stream);
  archive.load();
  PreparedPackage prepared{package};
  bool absolute = false;
  std::vector<unsigned char> buffer;
  for (size_t i = 0; i < archive.get_file_entry_count(); ++i) {
    const std::string_view name = archive.get_file_entry_name(i);
    const bool sheet = name.substr(0, 14) == "xl/worksheets/" && !IsRelationships(name);
    if (!(sheet || IsRelationships(name)) || !archive.read_file_entry(name, buffer)) continue;
    const std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    if (sheet) prepared.inlineStrings |= text.find("t=\"inlineStr\"") != std::string_view::npos;
    else absolute |= text.find("Target=\"/") != std::string_view::npos;
  }
  if (absolute) prepared.bytes = StoredArchive(RelativeParts(archive));
  return prepared;
}

}  // namespace brixview::core

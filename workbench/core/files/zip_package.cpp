// Reading and writing zip archives in memory through libzip.
#include "workbench/core/files/zip_package.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace brixview::core {

namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct SourceFreer {
  void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using PartFile = std::unique_ptr<zip_file_t, FileCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

// The library's error as a fault of the given kind (or std::bad_alloc when memory ran out).
[[noreturn]] void Raise(zip_error_t* error, PackageFault::Kind kind) {
  const int code = zip_error_code_zip(error);
  const std::string what = zip_error_strerror(error);
  zip_error_fini(error);
  if (code == ZIP_ER_MEMORY) throw std::bad_alloc();
  throw PackageFault(code == ZIP_ER_NOZIP ? PackageFault::Kind::NoDirectory : kind, what);
}

// A source that reads the bytes in place (they outlive it) or, given none, collects what is
// written into it.
Source BufferSource(const QByteArray* bytes = nullptr) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(
      bytes ? bytes->constData() : nullptr, bytes ? zip_uint64_t(bytes->size()) : 0, 0, &error);
  if (!source) Raise(&error, PackageFault::Kind::Damaged);
  zip_error_fini(&error);
  return Source(source);
}

Archive OpenArchive(const QByteArray& bytes, int flags) {
  Source source = BufferSource(&bytes);
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source.get(), ZIP_RDONLY | flags, &error);
  if (!archive) Raise(&error, PackageFault::Kind::Damaged);
  zip_error_fini(&error);
  source.release();  // the archive owns its source now
  return Archive(archive);
}

// An error that the archive or source keeps, raised as Raise does.
[[noreturn]] void RaiseKept(const zip_error_t* kept) {
  zip_error_t error;
  zip_error_init(&error);
  zip_error_set(&error, zip_error_code_zip(kept), zip_error_code_system(kept));
  Raise(&error, PackageFault::Kind::Damaged);
}

[[noreturn]] void RaiseArchive(zip_t* archive) {
  RaiseKept(zip_get_error(archive));
}

struct PartStat {
  QByteArray name;
  zip_uint64_t bytes = 0;  // unpacked
};

QList<PartStat> Directory(zip_t* archive, qint64 maxUnpackedBytes) {
  QList<PartStat> stats;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  zip_uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) RaiseArchive(archive);
    const zip_uint64_t declared = std::max(stat.size, stat.comp_size);
    if (declared > zip_uint64_t(maxUnpackedBytes) - total)
      throw PackageFault(PackageFault::Kind::TooLarge, "the parts are too large");
    total += declared;
    stats.append({QByteArray(stat.name), stat.size});
  }
  return stats;
}

QByteArray ReadPart(zip_t* archive, zip_uint64_t index, zip_uint64_t bytes) {
  PartFile file(zip_fopen_index(archive, index, 0));
  if (!file) RaiseArchive(archive);
  QByteArray data(qsizetype(bytes), Qt::Uninitialized);
  // One byte more than declared, so that a part longer than its size shows.
  QByteArray probe(1, '\0');
  const zip_int64_t read = zip_fread(file.get(), data.data(), bytes);
  if (read < 0 || zip_uint64_t(read) != bytes || zip_fread(file.get(), probe.data(), 1) != 0)
    throw PackageFault(PackageFault::Kind::Damaged,
                       read < 0 ? zip_error_strerror(zip_file_get_error(file.get()))
                                : "a part's size differs from its declared size");
  return data;
}

// The archive with every part's header checked against the directory.
Archive CheckedArchive(const QByteArray& bytes) {
  try {
    return OpenArchive(bytes, ZIP_CHECKCONS);
  } catch (const PackageFault&) {
    throw PackageFault(PackageFault::Kind::Damaged, "its list of parts and its parts disagree");
  }
}

}  // namespace

QList<ZipPart> ReadZipParts(const QByteArray& archive, qint64 maxUnpackedBytes) {
  // The sizes are checked on the directory alone first: a part that claims more bytes than the
  // whole file is then refused as too large rather than as a disagreement.
  const QList<PartStat> stats = Directory(OpenArchive(archive, 0).get(), maxUnpackedBytes);
  const Archive zip = CheckedArchive(archive);
  QList<ZipPart> parts;
  for (qsizetype i = 0; i < stats.size(); ++i) {
    if (stats[i].name.isEmpty() || stats[i].name.endsWith('/')) continue;
    parts.append({stats[i].name, ReadPart(zip.get(), zip_uint64_t(i), stats[i].bytes)});
  }
  if (parts.isEmpty()) throw PackageFault(PackageFault::Kind::Damaged, "it holds no parts");
  return parts;
}

QByteArray StoredZip(const QList<ZipPart>& parts) {
  Source target = BufferSource();
  zip_error_t error;
  zip_error_init(&error);
  Archive zip(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
  if (!zip) Raise(&error, PackageFault::Kind::Damaged);
  zip_error_fini(&error);
  zip_source_keep(target.get());  // the archive frees its reference; ours is read back
  for (const ZipPart& part : parts) {
    zip_source_t* data =
        zip_source_buffer(zip.get(), part.data.constData(), zip_uint64_t(part.data.size()), 0);
    const zip_int64_t index =
        data ? zip_file_add(zip.get(), part.name.constData(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) zip_source_free(data);
    if (index < 0 || zip_set_file_compression(zip.get(), zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)
      RaiseArchive(zip.get());
  }
  if (zip_close(zip.get()) != 0) RaiseArchive(zip.get());
  zip.release();  // closed
  zip_stat_t stat;
  if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0)
    RaiseKept(zip_source_error(target.get()));
  QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
  const zip_int64_t read = zip_source_read(target.get(), bytes.data(), stat.size);
  zip_source_close(target.get());
  if (read != zip_int64_t(stat.size)) RaiseKept(zip_source_error(target.get()));
  return bytes;
}

}  // namespace brixview::core

// The unit table: which stream or file each unit number stands for.
#include "engine/globals/units.h"

#include <fstream>
#include <istream>
#include <ostream>

namespace engine {

// Declaration order sets destruction order: `file` goes last, after the bounds, stream, source and
// sink that use its buffer.
struct Units::Entry {
  std::unique_ptr<std::fstream> file;  // set when the unit owns a named file
  // An input is read through its bounds.
  std::unique_ptr<BoundedInput> bounds;
  // An istream that reads through `bounds`, which caps the characters taken from the underlying
  // buffer.
  std::unique_ptr<std::istream> bounded;
  std::unique_ptr<format::RecordSource> source;
  std::unique_ptr<format::RecordSink> sink;
  std::ostream* out = nullptr;

  // Makes the entry an input that reads `buffer` through its bounds.
  void readThrough(std::streambuf& buffer, int64_t maxChars) {
    // Built in this order because each reader needs the one before it to exist; `source` reads
    // `bounded`, which reads `bounds`.
    bounds = std::make_unique<BoundedInput>(buffer, maxChars);
    bounded = std::make_unique<std::istream>(bounds.get());
    source = std::make_unique<format::RecordSource>(*bounded);
  }
};

Units::Units() = default;
// The sinks' output reaches their streams before the entries go; streams that are only attached
// stay open.
Units::~Units() {
  flush();
}

void Units::attachInput(int unit, std::istream& in, int64_t maxChars) {
  auto entry = std::make_unique<Entry>();
  entry->readThrough(*in.rdbuf(), maxChars);
  units_[unit] = std::move(entry);
}

void Units::attachOutput(int unit, std::ostream& out) {
  auto entry = std::make_unique<Entry>();
  entry->sink = std::make_unique<format::RecordSink>(out);
  entry->out = &out;
  units_[unit] = std::move(entry);
}

bool Units::openInput(int unit, const std::string& path) {
  // Closing first means a failed open leaves the unit closed: after openInput(8, path) fails,
  // source(8) is null.
  close(unit);
  auto file = std::make_unique<std::fstream>(path, std::ios::in | std::ios::binary);
  if (!*file) return false;
  auto entry = std::make_unique<Entry>();
  // The fstream sits on the heap, so moving the pointer into the entry leaves the buffer that
  // `bounds` reads in place.
  entry->readThrough(*file->rdbuf(), kMaxFileChars);
  entry->file = std::move(file);
  units_[unit] = std::move(entry);
  return true;
}

bool Units::openOutput(int unit, const std::string& path) {
  close(unit);
  auto file =
      std::make_unique<std::fstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!*file) return false;
  auto entry = std::make_unique<Entry>();
  entry->sink = std::make_unique<format::RecordSink>(*file);
  // `out` keeps the raw address, which stays valid after ownership moves into the entry.
  entry->out = file.get();
  entry->file = std::move(file);
  units_[unit] = std::move(entry);
  return true;
}

void Units::close(int unit) {
  auto it = units_.find(unit);
  if (it == units_.end()) return;
  // Flushed before erasing, since an attached stream outlives the entry; an input unit has no
  // `out`.
  if (it->second->out) it->second->out->flush();
  units_.erase(it);
}

// A unit open only for output has no source, and gives null here, as sink() does for an input
// unit.
format::RecordSource* Units::source(int unit) {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second->source.get();
}

const BoundedInput* Units::bounds(int unit) const {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second->bounds.get();
}

format::RecordSink* Units::sink(int unit) {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second->sink.get();
}

void Units::flush() {
  for (auto& [unit, entry] : units_)
    if (entry->out) entry->out->flush();
}

}  // namespace engine

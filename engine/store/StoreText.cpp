/*
 * Renders an entry's file line when the entry is stored, and joins the stored lines on request.
 * The constructor, put() and remove() must each keep lineBytes_ equal to the summed line sizes,
 * because text() sizes its buffer from it.
 */
#include "engine/store/StoreText.h"

namespace engine {

StoreText::StoreText(StoreEntries entries) {
  for (auto& [key, entry] : entries) {
    std::string line = lineOf(key, entry);
    lineBytes_ += line.size();
    // The source map is sorted the same way, so each key belongs at the end and the hint avoids a
    // search.
    held_.emplace_hint(held_.end(), key, Held{std::move(entry), std::move(line)});
  }
}

std::string StoreText::lineOf(std::string_view key, const StoreEntry& entry) {
  std::string line;
  logInvalidUtf8Written(appendStoreFileEntry(line, key, entry));
  return line;
}

const StoreEntry* StoreText::find(std::string_view key) const {
  auto found = held_.find(key);
  return found == held_.end() ? nullptr : &found->second.entry;
}

bool StoreText::put(const std::string& key, StoreEntry entry) {
  auto found = held_.find(key);
  if (found != held_.end() && found->second.entry == entry) return false;
  // Rendered before the entry is moved from below.
  std::string line = lineOf(key, entry);
  lineBytes_ += line.size();
  if (found == held_.end()) {
    held_.emplace(key, Held{std::move(entry), std::move(line)});
  } else {
    // Must run before the old line is overwritten: 40 bytes replaced by 42 leaves the total 2
    // higher.
    lineBytes_ -= found->second.line.size();
    found->second = Held{std::move(entry), std::move(line)};
  }
  return true;
}

bool StoreText::remove(std::string_view key) {
  auto found = held_.find(key);
  if (found == held_.end()) return false;
  lineBytes_ -= found->second.line.size();
  held_.erase(found);
  return true;
}

std::string StoreText::text() const {
  std::string out;
  out.reserve(kStoreFileHead.size() + lineBytes_ + kStoreFileTail.size());
  out += kStoreFileHead;
  for (const auto& [key, held] : held_) out += held.line;
  out += kStoreFileTail;
  return out;
}

}  // namespace engine

/*
 * Two folders are reduced to sorted sets of relative file names, and the sets are checked against
 * each other in both directions. Names found in both then have their contents read whole and
 * compared as strings. Only unequal pairs are split into lines, to find the place worth quoting.
 * The sorted sets keep the report's order the same from run to run.
 */
#include "tests/platform/StoreFolderDiff.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Snapshots are one long line of Base64: show the stretch around the first differing character.
constexpr size_t kShownBefore = 40;
constexpr size_t kShownLength = 100;

// A path that is no directory gives an empty set, so each file on the other side is then reported
// as missing or extra.
std::set<std::string> filesBelow(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
    if (!entry.is_directory()) names.insert(fs::relative(entry.path(), folder).generic_string());
  return names;
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A final newline opens no further line: "a\nb\n" and "a\nb" both give two entries. Empty lines in
// between are kept.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

std::string shown(const std::vector<std::string>& lines, size_t index, size_t column) {
  if (index >= lines.size()) return "(no such line: the file ends)";
  const std::string& line = lines[index];
  if (line.size() <= kShownLength) return line;
  // In a 200-character line that differs at index 60, the window covers indexes 20 to 119, with
  // dots on both sides.
  size_t from = column > kShownBefore ? column - kShownBefore : 0;
  return (from > 0 ? "..." : "") + line.substr(from, kShownLength) + (from + kShownLength < line.size() ? "..." : "");
}

// The first differing line of two texts that differ.
std::string lineDifference(const std::string& name, const std::string& reference, const std::string& actual) {
  std::vector<std::string> want = lines(reference), got = lines(actual);
  size_t index = 0;
  while (index < want.size() && index < got.size() && want[index] == got[index]) ++index;
  // Unequal texts get here with equal lines only because splitting drops the final newline.
  if (index == want.size() && index == got.size()) return name + ": the files differ only in their last newline\n";
  size_t column = 0;
  if (index < want.size() && index < got.size()) {
    const std::string &a = want[index], &b = got[index];
    // The search stops at the shorter line's length, so "abc" against "abcd" gives 3, printed as
    // column 4.
    column = std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin();
  }
  return name + " differs first on line " + std::to_string(index + 1) + ", column " + std::to_string(column + 1) +
         ":\n  reference: " + shown(want, index, column) + "\n  actual:    " + shown(got, index, column) + "\n";
}

}  // namespace

std::string storeFolderDifference(const fs::path& reference, const fs::path& actual) {
  std::set<std::string> want = filesBelow(reference), got = filesBelow(actual);
  std::string report;
  for (const std::string& name : want)
    if (!got.count(name)) report += "missing: " + name + " (the reference has it, the run wrote none)\n";
  for (const std::string& name : got)
    if (!want.count(name)) report += "extra: " + name + " (the run wrote it, the reference has none)\n";
  for (const std::string& name : want) {
    if (!got.count(name)) continue;
    std::string a = readAll(reference / name), b = readAll(actual / name);
    if (a != b) report += lineDifference(name, a, b);
  }
  return report;
}

}  // namespace testing_support

#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// The replay folders found at configure time (GRAVELIGHT_REPLAY_NAMES, comma-separated).
inline std::vector<std::string> replayNames() {
  std::vector<std::string> names;
  std::stringstream list(GRAVELIGHT_REPLAY_NAMES);
  for (std::string name; std::getline(list, name, ',');)
    if (!name.empty()) names.push_back(name);
  return names;
}

// A replay's "flags" file: host flags, blank-separated; "#" starts a comment.
inline std::vector<std::string> readFlags(const std::filesystem::path& file) {
  std::vector<std::string> flags;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::stringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) flags.push_back(word);
  }
  return flags;
}

}  // namespace testing_support

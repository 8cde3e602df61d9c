#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// Compares every file below two preference folders, whole. Empty when they hold the same files with
// the same bytes; otherwise a text for a person: the files only one side has, then the first line
// that differs in each file that differs (a store and a log may both have moved).
std::string storeFolderDifference(const std::filesystem::path& reference, const std::filesystem::path& actual);

}  // namespace testing_support

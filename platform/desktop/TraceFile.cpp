/*
 * Opens a text file for writing, emptying one already there, and appends numbered lines to it.
 */
#include "platform/desktop/TraceFile.h"

#include <cerrno>
#include <cstring>

namespace host {

std::unique_ptr<TraceFile> TraceFile::open(const std::string& path, const std::string& what, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write the " + what + " \"" + path + "\": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<TraceFile>(new TraceFile(file));
}

void TraceFile::line(uint64_t frame, const std::string& text) {
  // The cast makes the argument match %llu on platforms where uint64_t is unsigned long.
  std::fprintf(file_.get(), "%llu %s\n", static_cast<unsigned long long>(frame), text.c_str());
}

}  // namespace host

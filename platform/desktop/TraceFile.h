#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace host {

// A file of "<frame> <text>" lines that the host writes for tools driving it from recorded input.
class TraceFile {
 public:
  // Empty, with the reason in `error` (naming the file as `what`), when the file cannot be made.
  static std::unique_ptr<TraceFile> open(const std::string& path, const std::string& what, std::string& error);
  void line(uint64_t frame, const std::string& text);

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  explicit TraceFile(std::FILE* file) : file_(file) {}
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace host

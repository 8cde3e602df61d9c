#pragma once

#include <memory>
#include <string>

namespace host {

// The preference folder of a run, made if missing and locked while the object lives, so that two
// hosts never write the same stores at once. The lock is advisory (on the folder itself, so it
// leaves no file among the stores) and ends with the process however it ends. Taking the lock
// removes the temporary files of writes that a kill cut off.
class SaveFolder {
 public:
  // Null with `error` set when the folder cannot be made or another host holds it.
  static std::unique_ptr<SaveFolder> claim(const std::string& path, std::string& error);
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

 private:
  explicit SaveFolder(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace host

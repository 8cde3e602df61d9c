#include "platform/desktop/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/Files.h"

namespace host {

std::unique_ptr<SaveFolder> SaveFolder::claim(const std::string& path, std::string& error) {
  std::string bare = path;  // "file/" does not stat as the file
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  struct stat info;
  if (::stat(bare.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
    error = "the save folder \"" + path + "\" is not a folder";
    return nullptr;
  }
  if (!engine::Files::makeFolders(path)) {
    error = "the save folder \"" + path + "\" cannot be made";
    return nullptr;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "the save folder \"" + path + "\" cannot be opened: " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK ? "the save folder \"" + path + "\" is in use by another gravelight"
                                 : "the save folder \"" + path + "\" cannot be locked: " + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<SaveFolder>(new SaveFolder(fd));
}

SaveFolder::~SaveFolder() {
  ::close(fd_);
}

}  // namespace host

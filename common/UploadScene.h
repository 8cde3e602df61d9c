#pragma once

#include <string>

// File and text services that scenes of every subsystem reach through the one instance.
class UploadScene {
 public:
  static UploadScene* getInstance();

  // Replaces the file with `length` bytes of `data`; 1 when written, 0 when it cannot be.
  int SaveDataFile(const std::string& path, const char* data, int length);
  // Replaces every occurrence left to right, resuming after each inserted text.
  static std::string& replace_all_distinct(std::string& text, const std::string& from, const std::string& to);
  // The snapshot form of a text: gzip, Base64, "+" written as "*". Empty when compression fails.
  std::string CompressString(const char* text) { return CompressString(std::string(text)); }
  // Whole files may hold any byte, a zero too.
  std::string CompressString(const std::string& text);

  static UploadScene* UPLOAD_SCENE;

 private:
  UploadScene() = default;
};

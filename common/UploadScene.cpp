#include "common/UploadScene.h"

#include "common/WeiXinShare.h"
#include "engine/io/Files.h"

UploadScene* UploadScene::UPLOAD_SCENE = nullptr;

UploadScene* UploadScene::getInstance() {
  if (!UPLOAD_SCENE) UPLOAD_SCENE = new UploadScene();
  return UPLOAD_SCENE;
}

int UploadScene::SaveDataFile(const std::string& path, const char* data, int length) {
  // Written beside and renamed over the old file, so a crash never leaves half a snapshot.
  std::string_view bytes(data, length > 0 ? static_cast<size_t>(length) : 0);
  return engine::Files::writeAtomic(path, bytes) ? 1 : 0;
}

std::string& UploadScene::replace_all_distinct(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;  // an empty search text would match forever
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

std::string UploadScene::CompressString(const std::string& text) {
  std::string encoded = WeiXinShare::CompressForGzip(text);
  return replace_all_distinct(encoded, "+", "*");
}

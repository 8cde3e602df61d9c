#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class Backend;

// Sprite frames by name, filled from sheet property lists. A name already in the cache keeps
// its first frame: adding a sheet again adds only the frames that were removed since.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();
  static void destroyInstance();

  // The texture is the one the sheet's metadata names (beside the sheet), or the sheet's name
  // with ".png". A missing or malformed sheet adds nothing.
  void addSpriteFramesWithFile(const std::string& plist);
  void addSpriteFramesWithFile(const std::string& plist, const std::string& textureName);
  void addSpriteFramesWithFile(const std::string& plist, Texture* texture);
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

  // Null (logged once per name) when no such frame is cached.
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
  size_t getSpriteFrameCount() const { return frames_.size(); }

  void removeSpriteFrameByName(const std::string& name);
  void removeSpriteFramesFromFile(const std::string& plist);
  void removeSpriteFrames();
  void removeUnusedSpriteFrames();

 private:
  SpriteFrameCache() = default;
  ~SpriteFrameCache();

  void addSheet(const std::string& plist, const std::string& textureName, Texture* texture);
  void dropIfBackendChanged();

  std::unordered_map<std::string, SpriteFrame*> frames_;  // retained
  std::unordered_map<std::string, std::vector<std::string>> framesOfSheet_;
  Backend* backend_ = nullptr;
  uint64_t backendGeneration_ = 0;  // 0: no back end
};

}  // namespace engine

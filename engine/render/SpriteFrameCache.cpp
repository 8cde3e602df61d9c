/*
 * Keeps one map from frame names to retained frames and another from each sheet to the names it
 * lists. addSheet fills both: it parses the property list, chooses the texture and creates only
 * the frames whose names are not cached yet. Removing a frame by name leaves the sheet's list
 * alone, which is how a later load notices the gap and fills it. Adding and looking up first empty
 * the cache if the director's back end has changed.
 */
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ReleaseUnheld.h"
#include "engine/core/Director.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

SpriteFrameCache* instance = nullptr;

// Keeps the trailing slash so that a file name can be appended directly: "ui/hero.plist" gives
// "ui/".
std::string folderOf(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& name) {
  size_t dot = name.find_last_of('.');
  size_t slash = name.find_last_of('/');
  // A dot before the last slash belongs to a folder, not an extension: "pack.v1/hero" becomes
  // "pack.v1/hero.png", while "ui/hero.plist" becomes "ui/hero.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".png";
  return name.substr(0, dot) + ".png";
}

// Sheets name their texture relative to themselves; older packs put it at the root.
std::string textureNameFor(const std::string& plist, const std::string& metadataName) {
  if (metadataName.empty()) return withPngExtension(plist);
  std::string beside = folderOf(plist) + metadataName;
  // The root name wins only if it exists and the one beside the sheet does not; when neither
  // exists, the path beside the sheet is returned.
  if (SearchPaths::instance().exists(beside) || !SearchPaths::instance().exists(metadataName)) return beside;
  return metadataName;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!instance) instance = new SpriteFrameCache();
  return instance;
}

void SpriteFrameCache::destroyInstance() {
  delete instance;
  instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
  removeSpriteFrames();
}

void SpriteFrameCache::dropIfBackendChanged() {
  Director* director = Director::getInstanceIfAlive();
  Backend* current = director ? director->getBackend() : nullptr;
  // No back end counts as 0, the starting value, so losing the back end empties the cache too,
  // while calls made before there is one drop nothing.
  const uint64_t generation = current ? current->generation() : 0;
  if (generation == backendGeneration_) return;
  removeSpriteFrames();
  backend_ = current;
  backendGeneration_ = generation;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  addSheet(plist, {}, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureName) {
  addSheet(plist, textureName, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
  addSheet(plist, {}, texture);
}

// True while every name the sheet listed is cached, whichever sheet supplied the frame.
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  auto it = framesOfSheet_.find(plist);
  if (it == framesOfSheet_.end()) return false;
  return std::all_of(it->second.begin(), it->second.end(),
                     [&](const std::string& name) { return hasSpriteFrame(name); });
}

void SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureName, Texture* texture) {
  dropIfBackendChanged();
  // Battles load the same sheet for every strike; parse it only while frames of it are missing.
  if (isSpriteFramesWithFileLoaded(plist)) return;
  SpriteSheet sheet = parseSpriteSheet(readPropertyListFile(plist), plist);
  // Returns before the sheet is recorded, so a sheet that gave no frames is read again on the next
  // call.
  if (sheet.frames.empty()) return;
  if (!texture) {
    std::string name = textureName.empty() ? textureNameFor(plist, sheet.textureFileName) : textureName;
    texture = TextureCache::getInstance()->addImage(name);
  }
  std::vector<std::string>& names = framesOfSheet_[plist];
  names.clear();
  for (const SheetFrame& entry : sheet.frames) {
    // Names cached already are listed as well; otherwise the loaded check would cover only part of
    // the sheet. Removing this sheet then removes those names too.
    names.push_back(entry.name);
    if (hasSpriteFrame(entry.name)) continue;
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, entry.rect, entry.rotated, entry.offset, entry.originalSize);
    frame->retain();
    frames_.emplace(entry.name, frame);
  }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  dropIfBackendChanged();
  // Retain before releasing the old entry: if the name already maps to this same frame, releasing
  // first could destroy it.
  frame->retain();
  auto [it, added] = frames_.try_emplace(name, frame);
  if (!added) {
    it->second->release();
    it->second = frame;
  }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  dropIfBackendChanged();
  auto it = frames_.find(name);
  // The cache keeps its own reference, so a caller that stores the pointer must retain it to
  // outlast a removal.
  if (it != frames_.end()) return it->second;
  logOnce(LogLevel::Warning, "sprite frame:" + name, "sprite frame \"%s\" not found", name.c_str());
  return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  it->second->release();
  frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto it = framesOfSheet_.find(plist);
  if (it == framesOfSheet_.end()) return;
  // The call changes only frames_, so the list being walked stays valid, and names already gone
  // are ignored.
  for (const std::string& name : it->second) removeSpriteFrameByName(name);
  framesOfSheet_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
  for (auto& [name, frame] : frames_) frame->release();
  frames_.clear();
  framesOfSheet_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // The sheet lists stay, so a sheet that loses frames here is parsed again when next added.
  releaseUnheld(frames_);
}

}  // namespace engine

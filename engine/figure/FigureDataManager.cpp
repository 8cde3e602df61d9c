/*
 * Keeps parsed figures under their base name, together with the sprite sheets loaded for them.
 * Adding a file parses it on the first request and hands its sheets to the sprite-frame cache on
 * each successful call; the entry records the sheet paths so that removal can undo those loads.
 * Lookups share pointers to constant data, so a holder keeps its data after the entry is gone.
 */
#include "engine/figure/FigureDataManager.h"

#include <algorithm>

#include "engine/figure/FigureReader.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {

FigureDataManager* instance = nullptr;

std::string folderOf(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace

FigureDataManager* FigureDataManager::getInstance() {
  if (!instance) instance = new FigureDataManager();
  return instance;
}

void FigureDataManager::destroyInstance() {
  delete instance;
  instance = nullptr;
}

void FigureDataManager::loadSheet(Entry& entry, const std::string& plist, const std::string& image) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  if (image.empty())
    cache->addSpriteFramesWithFile(plist);
  else
    cache->addSpriteFramesWithFile(plist, image);
  // A path is listed once however often it is loaded, so removal asks the cache once for each
  // sheet.
  if (std::find(entry.sheets.begin(), entry.sheets.end(), plist) == entry.sheets.end()) entry.sheets.push_back(plist);
}

bool FigureDataManager::addFigureFileInfo(const std::string& configFile) {
  std::string name = figureNameOf(configFile);
  auto it = figures_.find(name);
  if (it == figures_.end()) {
    // A failed read stores nothing, so a later call tries the file again.
    std::optional<FigureData> data = readFigureFile(configFile);
    if (!data) return false;
    it = figures_.emplace(name, Entry{std::make_shared<const FigureData>(std::move(*data)), {}}).first;
  }
  // Sheet paths are relative to the figure file: "a/k1.xml" naming "k1.plist" loads "a/k1.plist".
  std::string folder = folderOf(configFile);
  for (const FigureSheet& sheet : it->second.data->sheets)
    loadSheet(it->second, folder + sheet.plist, sheet.image.empty() ? std::string() : folder + sheet.image);
  return true;
}

bool FigureDataManager::addFigureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                          const std::string& configFile) {
  // The figure goes first, since the sheet is recorded in its entry. Both sheet paths are used as
  // given, with no folder added.
  if (!addFigureFileInfo(configFile)) return false;
  loadSheet(figures_.at(figureNameOf(configFile)), plistPath, imagePath);
  return true;
}

void FigureDataManager::removeFigureFileInfo(const std::string& configFile) {
  auto it = figures_.find(figureNameOf(configFile));
  if (it == figures_.end()) return;
  for (const std::string& sheet : it->second.sheets) SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
  figures_.erase(it);
}

std::shared_ptr<const FigureData> FigureDataManager::getFigureData(const std::string& name) const {
  auto it = figures_.find(name);
  return it == figures_.end() ? nullptr : it->second.data;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/figure/FigureData.h"

namespace engine {

// The figures the game has loaded, by figure name (the file's base name). A figure node shares the
// data it was made from, so removing a file here leaves the figures already made playing.
class FigureDataManager {
 public:
  static FigureDataManager* getInstance();
  static void destroyInstance();

  // Reads the figure file, once, and loads the sprite sheets it names. False (logged once) when the
  // file is missing or malformed.
  bool addFigureFileInfo(const std::string& configFile);
  // The same, loading first the sheet `plistPath` with the picture `imagePath`.
  bool addFigureFileInfo(const std::string& imagePath, const std::string& plistPath, const std::string& configFile);
  // Forgets the file's figure and removes the sheets added with it.
  void removeFigureFileInfo(const std::string& configFile);

  // Null when no file of that figure is loaded.
  std::shared_ptr<const FigureData> getFigureData(const std::string& name) const;
  size_t getFigureCount() const { return figures_.size(); }

 private:
  FigureDataManager() = default;

  struct Entry {
    std::shared_ptr<const FigureData> data;
    std::vector<std::string> sheets;  // loaded for this figure, removed with it
  };
  void loadSheet(Entry& entry, const std::string& plist, const std::string& image);

  std::unordered_map<std::string, Entry> figures_;
};

}  // namespace engine

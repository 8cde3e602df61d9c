#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
class Texture;
}

// The door into the world: shows a loading tip, takes a snapshot, preloads pictures and opens the
// home or the map scene as "current_map_name" says; on the first start it plays the opening
// cut-scene instead.
class LoadingScene : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static LoadingScene* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;

  static float getARandomNumber(unsigned a, unsigned b);
  // Pieces between separators, the last (possibly empty) remainder included.
  static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);

  void loading(float dt);
  void loadedCallBack(engine::Texture* texture);
  void CGplay(float dt);
  void SaveMapData();

 private:
  // The stored name as the loading goes by it: "Home" is home, and so is a name no level answers.
  static std::string repairedName(const std::string& name);
  void showTip();
  // Lets go what the last world showed, has the pictures of the next decoded ahead and a map's files
  // read.
  void decodeAhead();
  void onPreloaded(engine::Ref* texture);
};

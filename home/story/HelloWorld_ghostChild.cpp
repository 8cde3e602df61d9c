// The ghost child's story, shown when item 59 comes home.
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/GhostChildStory.h"

namespace {

constexpr int kStoryZ = 99999999;
constexpr int kRewardItem = 200;

}  // namespace

// The panel flag goes up before the story is added and comes down again in eventStoryCallBack.
void HelloWorld::eventStory() {
  state.panels.isOpenUI = true;
  addChild(GhostChildStory::create([this](const std::string& key) { return Loadtext(key); },
                                   [this](engine::Node* catcher) { eventStoryCallBack(catcher); }),
           kStoryZ);
}

void HelloWorld::eventStoryCallBack(engine::Node* catcher) {
  if (!GhostChildStory::tappable(catcher)) return;
  state.panels.isOpenUI = false;
  // Every slot is emptied first, so nothing from an earlier list is left beside the one piece of
  // item 200.
  for (JiaoYiDATA& entry : state.merchants.HuoDe_list) entry = {-1, 0};
  state.merchants.HuoDe_list[0] = {kRewardItem, 1};
  OpenHuoDe(state.merchants.HuoDe_list, 0);
  HomeSave::game().setDefaultString("map1_ghost_child_finish", "a");
  // Removed last, because the callback now running was handed to this panel.
  if (engine::Node* shown = getChildByName(GhostChildStory::kName)) shown->removeFromParent();
}

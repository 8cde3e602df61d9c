#include "platform/desktop/BattleTrace.h"

#include "battle/BattleScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/WidgetFinder.h"

namespace host {

std::unique_ptr<BattleTrace> BattleTrace::open(const std::string& path, std::string& error) {
  std::unique_ptr<TraceFile> file = TraceFile::open(path, "battle trace", error);
  if (!file) return nullptr;
  return std::unique_ptr<BattleTrace>(new BattleTrace(std::move(file)));
}

void BattleTrace::afterFrame(uint64_t frame, engine::Scene* running) {
  BattleScene* battle = nullptr;
  if (running && !running->getChildren().empty()) battle = dynamic_cast<BattleScene*>(running->getChildren().front());
  if (!battle || !battle->state.currentMonster) {
    last_.reset();  // the next battle is written from its first frame
    return;
  }
  // A battle that cannot be fled shows no Flee button; a won one hides it.
  const engine::Node* flee = engine::seekNodeByName(battle, BattleScene::kEscapeButton);
  const Line line{battle->state.power, battle->state.currentMonster->id, flee && flee->isVisibleInTree()};
  if (line == last_) return;
  last_ = line;
  file_->line(frame, std::to_string(line.pool) + " " + std::to_string(line.monster) + " " + (line.flee ? "1" : "0"));
}

}  // namespace host

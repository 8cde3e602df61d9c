#include "platform/desktop/BattleTrace.h"

#include "battle/BattleScene.h"
#include "engine/core/Scene.h"

namespace host {

std::unique_ptr<BattleTrace> BattleTrace::open(const std::string& path, std::string& error) {
  std::unique_ptr<TraceFile> file = TraceFile::open(path, "battle trace", error);
  if (!file) return nullptr;
  return std::unique_ptr<BattleTrace>(new BattleTrace(std::move(file)));
}

void BattleTrace::afterFrame(uint64_t frame, const engine::Scene* running) {
  const BattleScene* battle = nullptr;
  if (running && !running->getChildren().empty())
    battle = dynamic_cast<const BattleScene*>(running->getChildren().front());
  if (!battle || !battle->state.currentMonster) {
    lastPool_ = lastMonster_ = -1;  // the next battle is written from its first frame
    return;
  }
  const int pool = battle->state.power;
  const int monster = battle->state.currentMonster->id;
  if (pool == lastPool_ && monster == lastMonster_) return;
  lastPool_ = pool;
  lastMonster_ = monster;
  file_->line(frame, std::to_string(pool) + " " + std::to_string(monster));
}

}  // namespace host

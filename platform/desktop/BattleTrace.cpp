#include "platform/desktop/BattleTrace.h"

#include <cstring>

#include "battle/BattleScene.h"
#include "engine/core/Scene.h"

namespace host {

std::unique_ptr<BattleTrace> BattleTrace::open(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot write the battle trace \"" + path + "\": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<BattleTrace>(new BattleTrace(file));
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
  std::fprintf(file_.get(), "%llu %d %d\n", static_cast<unsigned long long>(frame), pool, monster);
}

}  // namespace host

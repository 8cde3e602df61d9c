/*
 * Routes script fetches to the current table and holds back sounds and key writes while a look is
 * open. The table, the player and the look counter are shared by the whole program.
 */
#include "scripts/ScriptChain.h"

#include "engine/store/Store.h"
#include "scripts/ScriptListForTQ.h"

namespace {

// A local static is built on first use, so a call during start-up already finds it.
ScriptChain::Table& table() {
  static ScriptChain::Table current;
  return current;
}

ScriptSideEffects::SoundPlayer& soundPlayer() {
  static ScriptSideEffects::SoundPlayer player;
  return player;
}

// A counter keeps nested looks closed to side effects: when an inner one ends, 2 drops to 1 and
// isLooking() still holds.
int lookDepth = 0;

Script ask(int step, int id) {
  return table() ? table()(step, id) : ScriptListForTQ::getScriptById(step, id);
}

}  // namespace

Script ScriptChain::look(int step, int id) {
  ++lookDepth;
  Script answer = ask(step, id);
  --lookDepth;
  return answer;
}

Script ScriptChain::fetchToRun(int step, int id) {
  return ask(step, id);
}

bool ScriptChain::isLooking() {
  return lookDepth > 0;
}

// Guards must go in reverse order of creation, or an older table overwrites a newer one.
ScriptChain::Replacement::Replacement(Table replacement) : previous_(std::move(table())) {
  table() = std::move(replacement);
}

ScriptChain::Replacement::~Replacement() {
  table() = std::move(previous_);
}

void ScriptSideEffects::playSound(int effect) {
  if (ScriptChain::isLooking() || !soundPlayer()) return;
  soundPlayer()(effect);
}

void ScriptSideEffects::setString(const std::string& store, const std::string& key, const std::string& value) {
  if (ScriptChain::isLooking()) return;
  engine::Store::named(store).setString(key, value);
}

void ScriptSideEffects::setInt(const std::string& store, const std::string& key, int value) {
  if (ScriptChain::isLooking()) return;
  engine::Store::named(store).setInt(key, value);
}

void ScriptSideEffects::setSoundPlayer(SoundPlayer player) {
  soundPlayer() = std::move(player);
}

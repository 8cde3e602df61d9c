#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// What a home panel asks of the scene that opened it: the panel bookkeeping, the item changes,
// texts, messages and sounds. Panels reach the scene through this and nothing else.
class HomePanelOwner {
 public:
  virtual ~HomePanelOwner() = default;
  virtual void OpenUI_Edit(int number, bool open) = 0;
  virtual void OpenAC(engine::Node* node) = 0;
  virtual void SetWuPins(int id, int64_t amount, const std::string& tag) = 0;
  // The home's money bar shows above an open panel: a panel that took or gave money writes it again.
  virtual void showMoney() = 0;
  virtual std::string Loadtext(const std::string& key) const = 0;
  virtual void ERR_Text(const std::string& text, const engine::Vec2& position, float delay) = 0;
  virtual void Openhelp(int height, const std::string& key) = 0;
  virtual void Callsound(int id) = 0;
  // Hands the panel over for removal on the next frame.
  virtual void closePanel(engine::Node* panel) = 0;
  // Fishing: a counter of "tongji.xml", and an achievement raised (true when it reached a level).
  virtual void TongJi(const std::string& key, int amount) = 0;
  virtual bool addAchievement(int id, int amount) = 0;
  virtual void ChengJiuMsgbox(float delay) = 0;
};

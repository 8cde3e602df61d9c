#pragma once

#include <string>

#include "home/HomePanelOwner.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// What the expedition and descent panels ask of the home scene beyond any panel's needs: the
// panels they open, and the departure into a tomb.
class ExpeditionOwner : public HomePanelOwner {
 public:
  virtual void OpenTanSuo(float mode) = 0;
  virtual void OpenTanSuo_xuanren(float mode) = 0;
  virtual void OpenXiaMu_XuanRen(float mode) = 0;
  virtual void OpenXiaMu_WuPin(float mode) = 0;
  virtual void eventSelectBox(const std::string& key, int items) = 0;
  virtual void OpenRMBShop(float mode) = 0;
  virtual void TSWP_TO_CangKu(int id) = 0;
  virtual void leaveForTomb() = 0;
  virtual void ShenQiDongHua(engine::Sprite* icon, const std::string& key) = 0;
  // The party panel beneath the backpack, which the backpack's close removes with it.
  virtual engine::Node* takePartyPanel() = 0;
  // Counts toward an achievement, with its notice when a tier is reached.
  virtual void addChengJiu(int id, int amount) = 0;
  virtual std::string stringText(const std::string& key) const = 0;
};

#pragma once

#include <string>

// What the economy's panels ask of the home scene beyond the panel bookkeeping of
// HomePanelOwner: the red dots after a count changed, the banner, the market's puzzle, and the
// figures of the characters they move.
class EconomyOwner {
 public:
  virtual void ZhiZao_LvDian() = 0;
  virtual void msgbox(const std::string& text) = 0;
  virtual void openMarketBox() = 0;
  virtual void ZhiZao_Stop(int id, int place) = 0;
  virtual void RenWu_Run(int id, int code) = 0;
  // The home map's marks of a facility: its red dot hidden, a new level's decoration shown.
  virtual void hideRedDot(int facility) = 0;
  virtual void showDecoration(int product) = 0;

 protected:
  ~EconomyOwner() = default;
};

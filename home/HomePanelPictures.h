#pragma once

#include <span>
#include <string>

// The large pictures of the home's panels (the market and its treasure box, the settings), each
// taking milliseconds to decode: decoded ahead while the home shows, with the achievements' row
// pictures and the market's, so that a panel's first open does not stall on them.
inline std::span<const std::string> homePanelPictures() {
  static const std::string pictures[] = {
      "du_img/economy/market.png", "du_img/economy/popup.png", "res/options/options_bg.png",
      "hrd/hrdM_bj.jpg",           "hrd/hrdM_kuang.png",
  };
  return pictures;
}

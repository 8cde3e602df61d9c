#pragma once

#include <string>

class HomePanelOwner;
class HomeState;

// The home's service panels: settings, the shop, the achievements, the notices, the events and the
// cross-promotion panel.
enum class HomeService { Options, RMBShop, ChengJiu, GongGao, HuoDong, LianDong };

// The numbers a service's panel records when it opens and when it closes, and whether it waits
// while another panel is open.
struct ServicePanel {
  int opened;
  int closed;
  bool waitsForOpenPanel;
};
const ServicePanel& servicePanel(HomeService service);

// Records the service's panel as open through the owner's bookkeeping; false, recording nothing,
// when it must wait for the open panel.
bool openServicePanel(HomePanelOwner& owner, const HomeState& state, HomeService service);
void closeServicePanel(HomePanelOwner& owner, HomeService service);

// The notices' red dot shows while the stored notice holds a text the notices panel has not shown.
bool noticeIsNew(const std::string& notice, const std::string& lastShown);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "home/HomePanelOwner.h"
#include "home/HomeState.h"

namespace testing_support {

// A home panel's owner without a scene: it books the item changes a panel asks for and, given a
// state, lands each panel number there as the scene does.
class RecordingPanelOwner : public HomePanelOwner {
 public:
  RecordingPanelOwner() = default;
  explicit RecordingPanelOwner(HomeState& state) : state(&state) {}

  void OpenUI_Edit(int number, bool open) override {
    if (!state) return;
    state->panels.isOpenUI = open;
    state->panels.OpenUI_ID = number;
  }
  void OpenAC(engine::Node*) override {}
  void SetWuPins(int id, int64_t amount, const std::string& tag) override {
    changes.push_back(engine::format("%d %lld %s", id, static_cast<long long>(amount), tag.c_str()));
  }
  void showMoney() override {}
  std::string Loadtext(const std::string& key) const override { return key; }
  void ERR_Text(const std::string&, const engine::Vec2&, float) override {}
  void Openhelp(int, const std::string&) override {}
  void Callsound(int) override {}
  void closePanel(engine::Node*) override {}
  void TongJi(const std::string&, int) override {}
  bool addAchievement(int, int) override { return false; }
  void ChengJiuMsgbox(float) override {}

  std::vector<std::string> changes;  // "id amount tag", in the order asked

 private:
  HomeState* state = nullptr;
};

}  // namespace testing_support

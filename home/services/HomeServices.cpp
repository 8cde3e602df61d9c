/*
 * Maps each home service to the two numbers its panel passes to the owner's OpenUI_Edit, one on
 * opening and one on closing, and refuses an opening that must wait while another panel is open.
 */
#include "home/services/HomeServices.h"

#include "home/HomePanelOwner.h"
#include "home/HomeState.h"

namespace {

struct ServiceRow {
  HomeService service;
  ServicePanel panel;
};

constexpr ServiceRow kServices[] = {
    {HomeService::Options, {12, 21, false}}, {HomeService::RMBShop, {16, 16, true}},
    {HomeService::ChengJiu, {18, 16, true}}, {HomeService::GongGao, {23, 23, false}},
    {HomeService::HuoDong, {20, 20, false}}, {HomeService::LianDong, {24, 24, true}},
};

}  // namespace

const ServicePanel& servicePanel(HomeService service) {
  for (const ServiceRow& row : kServices) {
    if (row.service == service) return row.panel;
  }
  // A service without a row gets the Options numbers, so the reference is valid for each input,
  // but a new enumerator needs its own row above.
  return kServices[0].panel;
}

bool openServicePanel(HomePanelOwner& owner, const HomeState& state, HomeService service) {
  const ServicePanel& panel = servicePanel(service);
  if (panel.waitsForOpenPanel && state.panels.isOpenUI) return false;
  owner.OpenUI_Edit(panel.opened, true);
  return true;
}

void closeServicePanel(HomePanelOwner& owner, HomeService service) {
  owner.OpenUI_Edit(servicePanel(service).closed, false);
}

bool noticeIsNew(const std::string& notice, const std::string& lastShown) {
  return !notice.empty() && notice != lastShown;
}

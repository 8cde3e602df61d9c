// The home's service openers: settings, the shop, the achievements, the notices, the events and
// the cross-promotion panel, with the red dots of the notices and the shop.
#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "common/UiSounds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/services/HomeServices.h"
#include "home/services/QianDao.h"
#include "home/services/ServiceTextPanel.h"
#include "model/Prop.h"
#include "screens/ChengJiu.h"
#include "screens/OptionsPanel.h"
#include "screens/RMBShop.h"

namespace {

constexpr int kPanelZ = 999;
constexpr const char* kShopName = "rmb_node";
constexpr const char* kNoticeShown = "ggcont_shown";  // the notice text the panel last showed
constexpr const char* kShopTag = "shangdian";

}  // namespace

// Works each dot out afresh from the save, so it can be called after any change; a dot absent from
// the layout is skipped.
void HelloWorld::ShowGGHongdian() {
  const bool fresh =
      noticeIsNew(HomeSave::game().defaultString("ggcont"), HomeSave::game().defaultString(kNoticeShown));
  if (engine::Node* dot = homeNode("hongdian_gg")) dot->setVisible(fresh);
  // Nothing makes an offer of the shop new.
  if (engine::Node* dot = homeNode("hongdian_sd")) dot->setVisible(false);
  if (engine::Node* dot = homeNode("hongdian_hd")) dot->setVisible(canClaim(HomeSave::game().qianDao(), signInToday()));
}

void HelloWorld::OpenOptions(float how) {
  // The openers here share one order: conditions that need no clean-up first, then
  // openServicePanel, then the panel. Each successful openServicePanel needs its
  // closeServicePanel, either from the closing method or at once when the panel could not be made.
  if (how >= 0 || !openServicePanel(*this, state, HomeService::Options)) return;
  engine::AudioEngine::instance().playEffect(kPanelOpenSound);
  OptionsPanel* panel = OptionsPanel::create(*this);
  if (!panel) {
    closeServicePanel(*this, HomeService::Options);
    return;
  }
  addChild(panel, kPanelZ);
}

void HelloWorld::closeOptions(OptionsPanel& panel) {
  // The choices are read while the panel is still there; after closePanel it may be gone.
  state.settings.YinXiao = panel.settings.yinXiao;
  state.settings.YinYue = panel.settings.yinYue;
  closePanel(&panel);
  closeServicePanel(*this, HomeService::Options);
}

void HelloWorld::optionsControl(OptionsPanel& panel, const std::string& name) {
  // The game reset asks its questions as the map's does; nothing is reset from here.
  if (panel.resetBoxes(name)) panel.place("Panel_c3", {0, 0});
}

void HelloWorld::OpenRMBShop(float how) {
  if (how >= 0 || !openServicePanel(*this, state, HomeService::RMBShop)) return;
  RMBShop* shop = RMBShop::create();
  addChild(shop, kPanelZ, kShopName);
  shop->setPosition(-360, -640);
  // One row for each item, with the id as the index. The rows are copies, so a later change of
  // WP_DATA does not show in them.
  shop->items.resize(state.WP_DATA.size());
  for (size_t id = 0; id < state.WP_DATA.size(); ++id) {
    const WuPinDATA& item = state.WP_DATA[id];
    RMBShopItem& row = shop->items[id];
    row.id = static_cast<int>(id);
    row.count = static_cast<int>(item.count);
    // Raised to at least 1 before the stack count is worked out from it, so zero or negative units
    // never get that far.
    row.unitsPerStack = item.unitsPerStack < 1 ? 1 : item.unitsPerStack;
    row.stacks = static_cast<float>(propStackCount(row.count, row.unitsPerStack));
    row.key = item.key;
    row.name = item.name;
    row.description = item.description;
    row.type = item.type;
    row.longText = item.longText;
  }
  // Rows and owner are in place before the shop is told to open.
  shop->setOwner(this);
  shop->OpenRMBShop(-1);
  shop->setCallBackFunc(this, engine::callfuncNSelector(&HelloWorld::RMBShopAn));
  OpenAC(shop);
}

void HelloWorld::RMBShopAn(engine::Node* shop) {
  // The shop lets go of its owner before it is closed, so it no longer holds a pointer to the home
  // afterwards.
  if (auto* closing = dynamic_cast<RMBShop*>(shop)) closing->setOwner(nullptr);
  closePanel(shop);
  closeServicePanel(*this, HomeService::RMBShop);
}

int HelloWorld::shopMoney() const {
  return static_cast<int>(state.count(kMoneyItem));
}

int HelloWorld::shopDiamonds() const {
  return HomeSave::game().zuanNum();
}

int64_t HelloWorld::shopFreeDiamondTime() const {
  return HomeSave::game().zuanFreeTime();
}

std::string HelloWorld::shopMapBuy() const {
  return HomeSave::game().defaultString(shared_keys::kMapBuy, "!!!");
}

void HelloWorld::storePurchase(RMBShop&, const RMBShopPurchase& purchase) {
  // Goods go to the warehouse as any other takings do; "WP_List" is the tomb's hand-over and stays
  // as it is.
  if (purchase.inDiamonds) {
    HomeSave::game().setZuanNum(HomeSave::game().zuanNum() - purchase.price);
    HomeSave::game().addTongJi(engine::format("Zuan_j_%s", kShopTag), -purchase.price);
  } else {
    SetWuPins(kMoneyItem, -purchase.price, kShopTag);
  }
  // A negative item id marks a purchase that brings no goods but a new map text, which replaces
  // the saved one.
  if (purchase.itemId >= 0) {
    SetWuPins(purchase.itemId, purchase.pieces, kShopTag);
  } else {
    HomeSave::game().setDefaultString(shared_keys::kMapBuy, purchase.mapBuy);
  }
  showMoney();
}

void HelloWorld::storeDiamondGain(const RMBShopDiamondGain& gain) {
  HomeSave::game().setZuanNum(HomeSave::game().zuanNum() + gain.diamonds);
  // A negative time means the gain was not the free one, so the stored time is kept.
  if (gain.takenAt >= 0) HomeSave::game().setZuanFreeTime(gain.takenAt);
  HomeSave::game().addTongJi(engine::format("Zuan_z_%s", gain.source), gain.diamonds);
  showMoney();
}

void HelloWorld::OpenChengJiu(float) {
  if (!chengjiu || !openServicePanel(*this, state, HomeService::ChengJiu)) return;
  chengjiu->setCallBackFunc(this, engine::callfuncNSelector(&HelloWorld::CallBack_ChengJiu));
  chengjiu->OpenChengJiu(this);
  // Whether the opening worked shows only in panelRoot; if it is still null, the service is closed
  // again so that it does not stay marked as open.
  if (!chengjiu->panelRoot) closeServicePanel(*this, HomeService::ChengJiu);
}

void HelloWorld::CallBack_ChengJiu(engine::Node*) {
  // Only the panel's root is closed; the achievements object itself stays for the next opening.
  if (chengjiu && chengjiu->panelRoot) closePanel(chengjiu->panelRoot);
  closeServicePanel(*this, HomeService::ChengJiu);
}

void HelloWorld::OpenGongGao(float how) {
  const std::string notice = HomeSave::game().defaultString("ggcont");
  // An empty notice opens nothing, and is tested before the service is marked as open.
  if (how >= 0 || notice.empty() || !openServicePanel(*this, state, HomeService::GongGao)) return;
  ServiceTextPanel* panel = ServiceTextPanel::create(*this, HomeService::GongGao, "res/gonggao.csb", notice);
  if (!panel) {
    closeServicePanel(*this, HomeService::GongGao);
    return;
  }
  addChild(panel, kPanelZ);
  OpenAC(panel);
  // Stored only once the panel exists, so a failed opening leaves the notice new. The dot is
  // refreshed after that, as it compares the two saved texts.
  HomeSave::game().setDefaultString(kNoticeShown, notice);
  ShowGGHongdian();
}

void HelloWorld::Openliandong(float) {
  // This panel is already part of the home's layout, so it is only shown and moved into place. It
  // is looked up first, so a layout without it does not leave the service marked as open.
  engine::Node* panel = homeNode("Panel_1");
  if (!panel || !openServicePanel(*this, state, HomeService::LianDong)) return;
  panel->setVisible(true);
  panel->setPosition(0, 0);
}

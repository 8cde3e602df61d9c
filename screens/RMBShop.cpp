/*
 * Runs the shop panel: it lists goods, takes purchases and gives out diamonds, while the owner
 * keeps the balances and stores the results. OpenRMBShop builds the panel and reads the goods;
 * after that, button presses arrive in RMBShopAn, which picks the action from the panel's callback
 * name. A purchase or gain goes to the owner first, and the labels are then redrawn from the
 * owner's figures. An advert's outcome travels through the static AD_SHOW_RETCODE, which a timer
 * polls. `items` has to be filled before opening, since the goods are checked against its rows.
 */
#include "screens/RMBShop.h"

#include "common/MyClass.h"
#include "common/WeiXinShare.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/RMBShopDiamonds.h"
#include "screens/RMBShopOwner.h"

namespace {

constexpr size_t kListRows = 7;
constexpr const char* kBuyPrefix = "buy_";
constexpr const char* kCountdownKey = "FreeZuanTimer";
constexpr const char* kAdPollKey = "ShopADCallBack";
constexpr const char* kFreeSource = "ZuanShi_Free";
constexpr const char* kAdvertSource = "ZuanShi_AD";

int64_t gameClock() {
  return static_cast<int64_t>(engine::Clock::wallSeconds());
}

// A null root, a missing node or a node that is no text is passed over, so a layout without some
// label still works.
void setText(engine::Node* root, const char* name, const std::string& words) {
  if (auto* label = dynamic_cast<engine::Text*>(root ? engine::seekNodeByName(root, name) : nullptr))
    label->setString(words);
}

}  // namespace

int RMBShop::AD_SHOW_RETCODE = 0;

RMBShop* RMBShop::create() {
  return engine::createAutoreleased<RMBShop>();
}

void RMBShop::OpenRMBShop(float how) {
  if (how >= 0) return;
  panelRoot = loadMyClassRoot("shop.csb", "shop");
  if (!panelRoot) return;
  addChild(panelRoot);
  panelRoot->setCallBackFunc(this, engine::callfuncNSelector(&RMBShop::RMBShopAn));
  texts_ = engine::readPropertyListFile("text.xml");
  goods = readShopGoods(engine::readPropertyListFile("shop_goods.xml"), items);
  showList();
  // The load's answer tells nothing; the show's does.
  WeiXinShare::LoadShopRewardAd();
  // Redraws each second, so the countdown on the free-diamond button runs and turns into the offer
  // when it reaches 0.
  schedule([this](float) { showDiamonds(); }, 1, kCountdownKey);
}

void RMBShop::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback) {
  owner_ = owner;
  callback_ = callback;
}

std::string RMBShop::text(const std::string& key) const {
  return texts_.at(key).asString(key);
}

void RMBShop::showList() {
  const std::string mapBuy = buyer_ ? buyer_->shopMapBuy() : "";
  // `offered` points into `goods`, so `goods` must not change while these pointers are in use.
  offered.clear();
  for (const RMBShopGood& good : goods) {
    // Goods beyond the seventh offered one wait: when a bought map drops out, the next in the
    // table moves up into the list.
    if (offered.size() < kListRows && goodIsOffered(good, mapBuy)) offered.push_back(&good);
  }
  for (size_t row = 0; row < kListRows; ++row) {
    engine::Node* place = engine::seekNodeByName(panelRoot, engine::format("good_%zu", row + 1));
    if (!place) continue;
    place->setVisible(row < offered.size());
    if (row >= offered.size()) continue;
    const RMBShopGood& good = *offered[row];
    setText(place, "good_name", text(good.nameKey));
    setText(place, "good_price",
            engine::format("%d ", good.price) + text(good.inDiamonds ? "shop_zuan_danwei" : "shop_danwei"));
    if (auto* picture = dynamic_cast<engine::ImageView*>(engine::seekNodeByName(place, "good_pic")))
      picture->loadTexture(good.picture);
  }
  setText(panelRoot, "Text_money", text("shop_qian") + engine::format(" %d", buyer_ ? buyer_->shopMoney() : 0));
  showDiamonds();
}

void RMBShop::showDiamonds() {
  if (!panelRoot) return;
  setText(panelRoot, "Text_zuan", text("shop_zuan") + engine::format(" %d", buyer_ ? buyer_->shopDiamonds() : 0));
  const int wait = buyer_ ? freeDiamondWait(buyer_->shopFreeDiamondTime(), gameClock()) : 0;
  if (auto* free = dynamic_cast<engine::Button*>(engine::seekNodeByName(panelRoot, "free_zuan")))
    free->setTitleText(wait > 0 ? text("shop_free_in") + " " + countdownText(wait)
                                : text("shop_free") + engine::format(" +%d", kFreeDiamonds));
}

void RMBShop::takeFreeDiamonds() {
  if (!buyer_) return;
  // One reading serves both the check and the stored time, so the next wait counts from the very
  // moment that was checked.
  const int64_t now = gameClock();
  if (freeDiamondWait(buyer_->shopFreeDiamondTime(), now) > 0) {
    showMessage("shop_free_wait");
    return;
  }
  buyer_->storeDiamondGain({kFreeDiamonds, kFreeSource, now});
  showMessage("shop_free_ok");
  showDiamonds();
}

void RMBShop::showShopAD() {
  // While the poll runs, an earlier advert's outcome is still awaited, so a second press does
  // nothing.
  if (isScheduled(kAdPollKey)) return;
  if (WeiXinShare::ShowShopRewardAd() == 0) {
    showMessage("shop_ad_none");
    return;
  }
  // Clears the previous advert's code; left at 1, it would pay out at the first poll.
  AD_SHOW_RETCODE = 0;
  schedule([this](float dt) { ShopADCallBack(dt); }, 2, 60, 1, kAdPollKey);
}

void RMBShop::ShopADCallBack(float) {
  // At 0 or below there is no outcome yet and the poll goes on. Code 1 earns the diamonds, any
  // other positive code only the message.
  if (AD_SHOW_RETCODE <= 0) return;
  unschedule(kAdPollKey);
  if (AD_SHOW_RETCODE != 1 || !buyer_) {
    showMessage("shop_ad_unfinished");
    return;
  }
  buyer_->storeDiamondGain({kAdvertDiamonds, kAdvertSource, -1});
  showMessage("shop_ad_ok");
  showDiamonds();
}

void RMBShop::onShopAdCallback(int code) {
  // The code is written on the main thread, where the poll reads it, so the static needs no lock.
  engine::Director::postToMainThread([code] { AD_SHOW_RETCODE = code; });
}

void RMBShop::showMessage(const std::string& key) {
  setText(panelRoot, "Text_msg", text(key));
}

void RMBShop::buy(size_t row) {
  if (row >= offered.size() || !buyer_) return;
  const RMBShopGood good = *offered[row];
  const int funds = good.inDiamonds ? buyer_->shopDiamonds() : buyer_->shopMoney();
  if (funds < good.price) {
    showMessage(good.inDiamonds ? "shop_zuanbugou" : "shop_qianbugou");
    return;
  }
  RMBShopPurchase purchase{good.price, good.inDiamonds, good.itemId, good.pieces, buyer_->shopMapBuy()};
  if (good.itemId < 0) {
    purchase.mapBuy = mapBuyAfter(purchase.mapBuy, good.id);
  } else {
    // The index holds because readShopGoods kept only item rows whose itemId lies within `items`;
    // `items` must not shrink after opening.
    addPurchasedPieces(items[good.itemId], good.pieces);
  }
  // The item row is updated before this call because the owner receives the shop itself and can
  // store its rows. showList follows, so it shows the balance after the purchase.
  buyer_->storePurchase(*this, purchase);
  showMessage("shop_goumai_ok");
  showList();
}

void RMBShop::RMBShopAn(engine::Node*) {
  if (!panelRoot) return;
  const std::string& name = panelRoot->callbackName;
  if (name.rfind(kBuyPrefix, 0) == 0) {
    const std::string number = name.substr(std::char_traits<char>::length(kBuyPrefix));
    // One or two digits only, so stoul can neither throw nor overflow. Names count rows from 1 and
    // `offered` from 0; buy() turns down a number past the list's end.
    if (!number.empty() && number.size() < 3 && number.find_first_not_of("0123456789") == std::string::npos) {
      const size_t row = std::stoul(number);
      if (row >= 1) buy(row - 1);
    }
    return;
  }
  if (name == "free_zuan") takeFreeDiamonds();
  if (name == "ad_zuan") showShopAD();
  if (name != "X") return;
  unschedule(kAdPollKey);
  // Comes last, because the owner may remove the shop inside the call.
  if (owner_ && callback_) (owner_->*callback_)(this);
}

// The events panel: the sign-in days with today's reward, and the redeem codes.
#include "common/JavaWrappers.h"
#include "common/ServerAddress.h"
#include "common/WeiXinShare.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/services/DuiHuanMa.h"
#include "home/services/HomeServices.h"
#include "home/services/HuoDongPanel.h"
#include "home/services/QianDao.h"

namespace {

constexpr int kPanelZ = 999;
constexpr const char* kSignInSource = "QianDao";
constexpr const char* kSignInCounter = "QianDao_tianshu";

}  // namespace

// The days shown, the claim and the red dot all take today's date from here, so they agree on it.
// An empty date gets a message of its own in claimSignIn.
std::string HelloWorld::signInToday() const {
  return signInDate(WeiXinShare::GetDateString(), kDateStringMarker);
}

void HelloWorld::Openhuodong(float how) {
  // Only a negative argument opens the panel. It is tested first, so a refused call never marks
  // the service as open.
  if (how >= 0 || !openServicePanel(*this, state, HomeService::HuoDong)) return;
  HuoDongPanel* panel = HuoDongPanel::create(*this);
  if (!panel) {
    // With no panel there will be no closeHuoDong, so the service is closed again here.
    closeServicePanel(*this, HomeService::HuoDong);
    return;
  }
  huodongUI = panel;
  addChild(panel, kPanelZ);
  OpenAC(panel);
}

void HelloWorld::closeHuoDong(HuoDongPanel& panel) {
  // Cleared before the panel closes, so that a late redeem answer goes to the general message and
  // not to a panel on its way out.
  huodongUI = nullptr;
  closePanel(&panel);
  closeServicePanel(*this, HomeService::HuoDong);
}

// Works from the saved record alone. If the week starts at claim 7 and 9 claims are made, the
// first two days show as claimed, and the third is today as long as a claim is still open.
std::array<SignInDay, kSignInWeek> HelloWorld::signInDays() const {
  const QianDaoRecord record = HomeSave::game().qianDao();
  const bool claimable = canClaim(record, signInToday());
  const SignInWeek week = shownWeek(record, claimable);
  const SignInTables tables{state.signIn.QD_JiangLi, state.signIn.XHQD_JiangLi};
  std::array<SignInDay, kSignInWeek> days;
  for (int d = 0; d < kSignInWeek; ++d) {
    const int claim = week.firstClaim + d;
    const RewardPair reward = signInReward(tables, claim, week.group);
    days[d].reward = reward.id >= 0 && reward.id < static_cast<int>(state.WP_DATA.size())
                         ? state.WP_DATA[reward.id].name
                         : std::string();
    days[d].amount = static_cast<int>(reward.amount);
    days[d].claimed = claim < record.claimed;
    days[d].today = claimable && claim == record.claimed;
  }
  return days;
}

void HelloWorld::claimSignIn(HuoDongPanel& panel) {
  const QianDaoRecord record = HomeSave::game().qianDao();
  const std::string today = signInToday();
  // Checked again against the saved record, whatever the panel was showing when the button was
  // pressed.
  if (!canClaim(record, today)) {
    panel.showMessage(Loadtext(today.empty() ? "qiandao_meiyouriqi" : "qiandao_yilingguo"));
    return;
  }
  // Looked up with the record as it was before the claim; afterClaim's result is for the next one.
  const RewardPair reward =
      signInReward({state.signIn.QD_JiangLi, state.signIn.XHQD_JiangLi}, record.claimed, record.group);
  // The day is stored before the items, so that no claim is given twice.
  HomeSave::game().setQianDao(afterClaim(record, today));
  SetWuPins(reward.id, static_cast<int64_t>(reward.amount), kSignInSource);
  TongJi(kSignInCounter, 1);
  showMoney();
  // The dot and the days are both worked out from the saved record, so they are refreshed only
  // after it is stored.
  ShowGGHongdian();
  panel.showDays();
  const std::string name = reward.id >= 0 && reward.id < static_cast<int>(state.WP_DATA.size())
                               ? state.WP_DATA[reward.id].name
                               : std::string();
  panel.showMessage(Loadtext("qiandao_lingqu") +
                    engine::format(" %s x%d", name.c_str(), static_cast<int>(reward.amount)));
}

void HelloWorld::redeemCode(HuoDongPanel&, const std::string& code) {
  // Made on first use and then kept by the home, not the panel: closing and reopening the panel
  // neither loses a pending answer nor lets a second code be sent meanwhile.
  if (!duihuan) {
    duihuan = std::make_unique<DuiHuanMa>(
        *this,
        [this](int id) {
          // An entry with an empty key counts as no item, so a reply that names it is malformed.
          return id >= 0 && id < static_cast<int>(state.WP_DATA.size()) && !state.WP_DATA[id].key.empty();
        },
        [this](const std::string& key) { tellRedeem(key); });
  }
  duihuan->redeem(code, ServerAddress::get(), engine::format("%d", HomeSave::game().defaultInt("cur_user_id", 0)));
}

void HelloWorld::tellRedeem(const std::string& key) {
  // Runs for each outcome. Gifts are handed over before the final key is told, so the money shown
  // already includes them.
  showMoney();
  // The panel may have closed while the server answered.
  if (huodongUI) {
    huodongUI->showMessage(Loadtext(key));
  } else {
    ERR_Text(Loadtext(key), {360, 800}, 0);
  }
}

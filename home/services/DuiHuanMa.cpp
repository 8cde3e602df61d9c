#include "home/services/DuiHuanMa.h"

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "home/HomePanelOwner.h"
#include "home/HomeSave.h"

namespace {

constexpr const char* kGiftSource = "DuiHuan";

}  // namespace

DuiHuanMa::DuiHuanMa(HomePanelOwner& owner, std::function<bool(int)> itemExists, Tell tell)
    : owner_(owner), itemExists_(std::move(itemExists)), tell_(std::move(tell)) {}

DuiHuanMa::~DuiHuanMa() {
  *alive_ = false;
}

void DuiHuanMa::redeem(const std::string& code, const std::string& server, const std::string& playerId) {
  if (waiting_) return tell_("duihuan_dengdai");
  if (server.empty()) return tell_("duihuan_wangluo");
  if (!isRedeemCode(code)) return tell_("duihuan_geshi");
  if (HomeSave::game().codeRedeemed(code)) return tell_("duihuan_yiduihuan");
  waiting_ = true;
  tell_("duihuan_fasong");
  engine::HttpRequest request;
  request.url = redeemUrl(server, code, playerId);
  request.tag = "redeem";
  request.timeoutSeconds = timeoutSeconds;
  request.onResponse = [this, alive = alive_, code, playerId](const engine::HttpResponse& response) {
    if (!*alive) return;
    answer(code, playerId, response);
  };
  engine::HttpClient::instance().send(std::move(request));
}

void DuiHuanMa::answer(const std::string& code, const std::string& playerId, const engine::HttpResponse& response) {
  waiting_ = false;
  // The client has logged which failure it was. A server that answered, but with a redirect, a
  // flood or a reply too large to take, did answer: its answer could not be used.
  if (!response.succeeded())
    return tell_(engine::serverAnswered(response.failure) ? "duihuan_cuowu" : "duihuan_chaoshi");
  const RedeemReply reply = readRedeemReply(response.body, code, playerId, itemExists_);
  if (reply.kind == RedeemReply::Kind::Malformed) {
    engine::log(engine::LogLevel::Warning, "redeem: the server's reply for a code is not one the game reads");
    return tell_("duihuan_cuowu");
  }
  if (reply.kind == RedeemReply::Kind::Refused) return tell_(reply.reasonKey);
  // Marked first, so that nothing can give the code's items twice.
  HomeSave::game().markCodeRedeemed(code);
  for (const RedeemGift& gift : reply.gifts) owner_.SetWuPins(gift.id, gift.count, kGiftSource);
  tell_("duihuan_ok");
}

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "home/services/DuiHuanMaReply.h"

class HomePanelOwner;

// Sends one code at a time and applies its reply through the owner: the items under the source
// "DuiHuan" and the code marked redeemed in "tongji.xml". Tells each outcome as a text key. A
// reply that comes after this object is gone is dropped.
class DuiHuanMa {
 public:
  using Tell = std::function<void(const std::string& key)>;

  DuiHuanMa(HomePanelOwner& owner, std::function<bool(int)> itemExists, Tell tell);
  ~DuiHuanMa();
  DuiHuanMa(const DuiHuanMa&) = delete;
  DuiHuanMa& operator=(const DuiHuanMa&) = delete;

  // Sends the code to `server` (nothing without one, nor for a code already redeemed or not of
  // the code's form, nor while a reply is awaited).
  void redeem(const std::string& code, const std::string& server, const std::string& playerId);
  bool waiting() const { return waiting_; }

  double timeoutSeconds = kRedeemTimeoutSeconds;

 private:
  void answer(const std::string& code, const std::string& playerId, const engine::HttpResponse& response);

  HomePanelOwner& owner_;
  std::function<bool(int)> itemExists_;
  Tell tell_;
  bool waiting_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

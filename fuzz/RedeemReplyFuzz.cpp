// The redeem server's reply: any text is a gift of bounded, existing items, a refusal with one of
// its text keys, or malformed; a gift's items are exactly those the reply lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "home/services/DuiHuanMaReply.h"

namespace {

bool itemExists(int id) {
  return id >= 0 && id < 452;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(fuzz::quietText(data, size));
  const RedeemReply reply = readRedeemReply(body, "GOOD1", "10000042", itemExists);
  switch (reply.kind) {
    case RedeemReply::Kind::Gift:
      if (reply.gifts.empty() || reply.gifts.size() > kRedeemItemsLimit) __builtin_trap();
      for (const RedeemGift& gift : reply.gifts) {
        if (!itemExists(gift.id) || gift.count < 1 || gift.count > kRedeemCountLimit) __builtin_trap();
      }
      break;
    case RedeemReply::Kind::Refused:
      if (reply.reasonKey.rfind("duihuan_", 0) != 0) __builtin_trap();
      break;
    case RedeemReply::Kind::Malformed:
      if (!reply.gifts.empty()) __builtin_trap();
      break;
  }
  return 0;
}

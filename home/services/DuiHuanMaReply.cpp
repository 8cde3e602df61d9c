/*
 * Builds the address of a redeem request and checks the reply before any of it is used. Request
 * and reply share one signature function, which mixes in the player's id, so both sides must join
 * the fields in the same way. A reply starts as Malformed and changes kind only once its size,
 * field count, code and signature have all passed.
 */
#include "home/services/DuiHuanMaReply.h"

#include <cctype>
#include <charconv>

#include "common/MD5.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"

namespace {

// Not a secret on a player's phone: it keeps a reply for another code or player, or a damaged
// one, from being taken for this one.
constexpr const char* kSigningWord = "gravelight-redeem";

struct Reason {
  const char* word;
  const char* key;
};
constexpr Reason kReasons[] = {{"used", "duihuan_yiyong"}, {"unknown", "duihuan_wuxiao"}, {"expired", "duihuan_guoqi"}};
constexpr const char* kOtherReason = "duihuan_jujue";

// Nine digits at most keep the value within a 32-bit int. from_chars would accept "-5", so the
// first character must be a digit; the end check turns away "12a".
bool wholeNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isdigit(static_cast<unsigned char>(text[0]));
}

// One bad pair fails the whole list, and gifts may then be partly filled; readRedeemReply clears
// it.
bool readGifts(const std::string& list, const std::function<bool(int)>& itemExists, std::vector<RedeemGift>& gifts) {
  for (const std::string& pair : splitText(list, "_")) {
    const std::vector<std::string> fields = splitText(pair, ",");
    RedeemGift gift;
    if (fields.size() != 2 || !wholeNumber(fields[0], gift.id) || !wholeNumber(fields[1], gift.count)) return false;
    if (!itemExists(gift.id) || gift.count < 1 || gift.count > kRedeemCountLimit) return false;
    gifts.push_back(gift);
    // Tested after adding, so ten gifts pass and the eleventh fails the list.
    if (gifts.size() > kRedeemItemsLimit) return false;
  }
  return !gifts.empty();
}

}  // namespace

bool isRedeemCode(const std::string& code) {
  if (code.empty() || code.size() > kRedeemCodeLength) return false;
  // Unsigned, because isalnum is undefined for the negative values a plain char can hold.
  for (unsigned char c : code) {
    if (!std::isalnum(c)) return false;
  }
  return true;
}

std::string urlEncode(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += engine::format("%%%02X", c);
    }
  }
  return out;
}

std::string redeemSignature(const std::string& signedFields, const std::string& playerId) {
  const std::string text = signedFields + "#" + playerId + "#" + kSigningWord;
  MD5 md5;
  md5.GenerateMD5(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return md5.ToString();
}

std::string redeemUrl(const std::string& server, const std::string& code, const std::string& playerId) {
  // A server address that already has a query is continued with "&".
  const char joiner = server.find('?') == std::string::npos ? '?' : '&';
  return server + joiner + "code=" + urlEncode(code) + "&uid=" + urlEncode(playerId) +
         "&sign=" + urlEncode(redeemSignature(code, playerId));
}

RedeemReply readRedeemReply(const std::string& body, const std::string& code, const std::string& playerId,
                            const std::function<bool(int)>& itemExists) {
  RedeemReply reply;
  if (body.size() > kRedeemReplyLimit) return reply;
  const std::vector<std::string> fields = splitText(body, "#");
  if (fields.size() != 4 || fields[1] != code) return reply;
  // The signature covers everything before the last "#": for "no#AB12#used#<signature>" that is
  // "no#AB12#used".
  const std::string signedFields = body.substr(0, body.rfind('#'));
  if (fields[3] != redeemSignature(signedFields, playerId)) return reply;
  if (fields[0] == "ok") {
    // An "ok" with an unusable list stays Malformed and gives nothing.
    if (readGifts(fields[2], itemExists, reply.gifts)) reply.kind = RedeemReply::Kind::Gift;
    if (reply.kind != RedeemReply::Kind::Gift) reply.gifts.clear();
  } else if (fields[0] == "no") {
    reply.kind = RedeemReply::Kind::Refused;
    // Stands unless the reason is one of the listed words.
    reply.reasonKey = kOtherReason;
    for (const Reason& reason : kReasons) {
      if (fields[2] == reason.word) reply.reasonKey = reason.key;
    }
  }
  return reply;
}

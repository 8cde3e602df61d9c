#pragma once

#include <functional>
#include <string>
#include <vector>

// Redeem codes. The one request the game sends: a GET to the maker's server with the code, the
// player's id and a signature in the address. The reply is text, fields joined by "#":
//   ok#<code>#<item>,<count>_<item>,<count>...#<signature>
//   no#<code>#<reason>#<signature>
// where the signature is the MD5 of the fields before it joined by "#", then "#<player id>#" and
// the signing word. Anything else is malformed and changes nothing.
inline constexpr size_t kRedeemCodeLength = 32;
inline constexpr size_t kRedeemItemsLimit = 10;
inline constexpr int kRedeemCountLimit = 9999;
inline constexpr size_t kRedeemReplyLimit = 1024;
inline constexpr double kRedeemTimeoutSeconds = 10;

// 1 to 32 letters and digits.
bool isRedeemCode(const std::string& code);
// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
std::string urlEncode(const std::string& text);
std::string redeemSignature(const std::string& signedFields, const std::string& playerId);
std::string redeemUrl(const std::string& server, const std::string& code, const std::string& playerId);

struct RedeemGift {
  int id = 0;
  int count = 0;
};

struct RedeemReply {
  enum class Kind { Gift, Refused, Malformed };
  Kind kind = Kind::Malformed;
  std::vector<RedeemGift> gifts;  // Gift only
  std::string reasonKey;          // Refused: the text key of why
};

// Checks the whole reply against the request: the code, the signature, every item an existing
// one (`itemExists`) and every count from 1 to kRedeemCountLimit.
RedeemReply readRedeemReply(const std::string& body, const std::string& code, const std::string& playerId,
                            const std::function<bool(int)>& itemExists);

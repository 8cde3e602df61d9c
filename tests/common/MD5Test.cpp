/*
 * Checks MD5 digests, read as lowercase hex text, against known values. digestOf hashes a string
 * in one call and is also the yardstick for the test that feeds a context in pieces, so the known
 * digests back both ways in. A digest is held in the 16 bytes of m_data, which ToString turns into
 * 32 hex digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/MD5.h"

namespace {

std::string digestOf(const std::string& text) {
  MD5 md5;
  md5.GenerateMD5(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return md5.ToString();
}

struct DigestCase {
  std::string input;
  const char* digest;
};

TEST(MD5Test, MatchesTheReferenceSuite) {
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const DigestCase& c : cases) EXPECT_EQ(digestOf(c.input), c.digest) << '"' << c.input << '"';
}

TEST(MD5Test, PaddingEdgesAroundOneBlock) {
  // 55 bytes still fit the length in the same block; 56 need a second one; 64 is one whole block.
  EXPECT_EQ(digestOf(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
  EXPECT_EQ(digestOf(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
  EXPECT_EQ(digestOf(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
}

// The pieces add up to 3 + 0 + 70 + 127 = 200 bytes. The empty update must change nothing, the 70
// bytes take the total from 3 to 73 across the edge of a 64-byte block, and the last 127 cross the
// edges at 128 and 192.
TEST(MD5Test, StreamingInPiecesGivesTheSameDigest) {
  const std::string text(200, 'x');
  MD5::md5_context ctx;
  MD5::md5_starts(&ctx);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  MD5::md5_update(&ctx, bytes, 3);
  MD5::md5_update(&ctx, bytes + 3, 0);
  MD5::md5_update(&ctx, bytes + 3, 70);
  MD5::md5_update(&ctx, bytes + 73, 127);
  MD5 md5;
  MD5::md5_finish(&ctx, md5.m_data);
  EXPECT_EQ(md5.ToString(), digestOf(text));
}

TEST(MD5Test, HighBytesPrintAsTwoDigitsAndFreshIsZero) {
  MD5 md5;
  EXPECT_EQ(md5.ToString(), std::string(32, '0'));
  // Widened as a signed char, 0x80 would print as ffffff80 instead of 80.
  md5.m_data[0] = 0x80;
  md5.m_data[15] = 0xff;
  EXPECT_EQ(md5.ToString(), "80" + std::string(28, '0') + "ff");
}

}  // namespace

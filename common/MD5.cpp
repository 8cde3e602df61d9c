/*
 * Computes the digest over 64-byte blocks. A context goes through md5_starts, any number of
 * md5_update calls and then md5_finish; between updates, its buffer holds the bytes that do not
 * yet fill a block. GenerateMD5 runs that sequence for a single input and leaves the digest in
 * m_data, from which ToString makes the text.
 */
#include "common/MD5.h"

#include <cstring>

namespace {

// Shifts put the bytes together, so the result does not depend on the machine's byte order.
uint32_t readLittle(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void writeLittle(uint32_t v, unsigned char* p) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

// n must be 1 to 31, since a shift by 32 is undefined; kShifts stays within 4 to 23.
uint32_t rotateLeft(uint32_t x, int n) {
  return (x << n) | (x >> (32 - n));
}

// floor(abs(sin(i)) * 2^32) for i = 1 to 64.
constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

}  // namespace

MD5::MD5() {
  std::memset(m_data, 0, sizeof m_data);
}

// The buffer needs no clearing: a total of 0 means that none of its bytes are in use.
void MD5::md5_starts(md5_context* ctx) {
  ctx->total[0] = 0;
  ctx->total[1] = 0;
  ctx->state[0] = 0x67452301;
  ctx->state[1] = 0xefcdab89;
  ctx->state[2] = 0x98badcfe;
  ctx->state[3] = 0x10325476;
}

void MD5::md5_process(md5_context* ctx, const unsigned char data[64]) {
  uint32_t x[16];
  for (int i = 0; i < 16; ++i) x[i] = readLittle(data + 4 * i);
  uint32_t a = ctx->state[0], b = ctx->state[1], c = ctx->state[2], d = ctx->state[3];
  for (int step = 0; step < 64; ++step) {
    int round = step / 16;
    uint32_t f;
    int word;
    switch (round) {
      case 0:
        f = (b & c) | (~b & d);
        word = step;
        break;
      case 1:
        f = (d & b) | (~d & c);
        // Each round reads all sixteen words once in its own order; this one begins with words 1,
        // 6, 11 and 0.
        word = (5 * step + 1) % 16;
        break;
      case 2:
        f = b ^ c ^ d;
        word = (3 * step + 5) % 16;
        break;
      default:
        f = c ^ (b | ~d);
        word = (7 * step) % 16;
        break;
    }
    // Computed before the four values move along, because it needs all of them as they were.
    uint32_t next = b + rotateLeft(a + f + kSines[step] + x[word], kShifts[round][step % 4]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  // Adding to the old state, not replacing it, chains this block to those before it.
  ctx->state[0] += a;
  ctx->state[1] += b;
  ctx->state[2] += c;
  ctx->state[3] += d;
}

void MD5::md5_update(md5_context* ctx, const unsigned char* input, uint32_t length) {
  if (length == 0) return;
  // The total counts bits, so this is the number of bytes waiting in the buffer, 0 to 63.
  uint32_t used = (ctx->total[0] >> 3) & 0x3F;
  uint32_t low = ctx->total[0] + (length << 3);
  // A sum smaller than before has wrapped and carries one into the high word.
  if (low < ctx->total[0]) ++ctx->total[1];
  ctx->total[0] = low;
  // These are the top three bits that length << 3 pushed out.
  ctx->total[1] += length >> 29;

  uint32_t space = 64 - used;
  // With 60 bytes waiting and 10 new ones, 4 complete the block and 6 are left for the buffer.
  // With none waiting, whole blocks are hashed straight from the input.
  if (used != 0 && length >= space) {
    std::memcpy(ctx->buffer + used, input, space);
    md5_process(ctx, ctx->buffer);
    input += space;
    length -= space;
    used = 0;
  }
  for (; length >= 64; input += 64, length -= 64) md5_process(ctx, input);
  if (length > 0) std::memcpy(ctx->buffer + used, input, length);
}

void MD5::md5_finish(md5_context* ctx, unsigned char digest[16]) {
  static const unsigned char kPadding[64] = {0x80};
  unsigned char count[8];
  // The count is saved before padding, because md5_update adds the padding to the total as well.
  writeLittle(ctx->total[0], count);
  writeLittle(ctx->total[1], count + 4);
  uint32_t used = (ctx->total[0] >> 3) & 0x3F;
  // Padding ends 8 bytes short of a block, leaving room for the count: 3 used bytes take 53, while
  // 60 take 60 and run into a further block. It is at least 1 byte, so the 0x80 mark always goes
  // in, and at most 64, the size of kPadding.
  uint32_t padding = used < 56 ? 56 - used : 120 - used;
  md5_update(ctx, kPadding, padding);
  md5_update(ctx, count, 8);
  for (int i = 0; i < 4; ++i) writeLittle(ctx->state[i], digest + 4 * i);
}

void MD5::GenerateMD5(const unsigned char* input, int length) {
  md5_context ctx;
  md5_starts(&ctx);
  md5_update(&ctx, input, length > 0 ? static_cast<uint32_t>(length) : 0);
  md5_finish(&ctx, m_data);
}

std::string MD5::ToString() const {
  static const char kHex[] = "0123456789abcdef";
  std::string text(32, '0');
  for (int i = 0; i < 16; ++i) {
    text[2 * i] = kHex[m_data[i] >> 4];
    text[2 * i + 1] = kHex[m_data[i] & 0xF];
  }
  return text;
}

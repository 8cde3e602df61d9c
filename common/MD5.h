#pragma once

#include <cstdint>
#include <string>

// The message digest that request signatures and reply checks are made with (RFC 1321).
class MD5 {
 public:
  struct md5_context {
    uint32_t total[2];  // bit count, low word first
    uint32_t state[4];
    unsigned char buffer[64];
  };

  MD5();

  // Hashes `length` bytes (no terminating zero) and keeps the digest, replacing the old one.
  void GenerateMD5(const unsigned char* input, int length);
  // The digest as 32 lower-case hexadecimal characters.
  std::string ToString() const;

  static void md5_starts(md5_context* ctx);
  static void md5_update(md5_context* ctx, const unsigned char* input, uint32_t length);
  static void md5_finish(md5_context* ctx, unsigned char digest[16]);
  static void md5_process(md5_context* ctx, const unsigned char data[64]);

  unsigned char m_data[16];
};

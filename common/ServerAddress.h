#pragma once

#include <string>

// The maker's web server that the redeem-code request goes to. Empty until the host names one;
// without it the game sends nothing.
class ServerAddress {
 public:
  static const std::string& get();
  static void set(const std::string& address);
};

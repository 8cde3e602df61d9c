#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/Host.h"
#include "platform/desktop/HostOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  host::ParsedOptions parsed = host::parseHostOptions(args, host::defaultsFromEnvironment());
  if (!parsed.ok()) {
    std::fprintf(stderr, "gravelight: %s\n%s", parsed.error.c_str(), host::hostUsage());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(host::hostUsage(), stdout);
    return 0;
  }
  return host::runHost(parsed.options);
}

#include <malloc.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/Host.h"
#include "platform/desktop/HostOptions.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures are blocks of megabytes: each in a mapping of its own, a picture let go goes back to
  // the system at once. The heap's own threshold grows with the first ones freed, and their
  // successors then stay resident in the heap after they are let go.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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

#pragma once

#include "platform/desktop/HostOptions.h"

namespace host {

// Runs the game as the options say and returns the process's exit status: 0 when it ran, 1 when
// the window or the screenshot failed, 2 for a bad input file, an output that cannot be written where
// its flag says, a bad asset root or save folder, or a save folder that another host is using, 3 when the stores could
// not all be written at the exit (with one line on stderr).
int runHost(const HostOptions& options);

}  // namespace host

#pragma once

#include <string>

#include "platform/desktop/HostOptions.h"

namespace host {

// Why one of the run's outputs (the log, the traces, the screenshot and its shots, the debug logs'
// folder) could not be written where its flag says; empty when each can. Checked before the run
// starts, so that a bad path is refused at once instead of after the run; it makes nothing.
std::string unusableOutput(const HostOptions& options);

}  // namespace host

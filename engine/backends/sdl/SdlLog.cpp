/*
 * Installs an output function in SDL that hands its messages to the engine's log under the tag
 * "SDL", with SDL's priority turned into an engine level.
 */
#include "engine/backends/sdl/SdlLog.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

LogLevel levelOf(SDL_LogPriority priority) {
  switch (priority) {
    case SDL_LOG_PRIORITY_VERBOSE:
    case SDL_LOG_PRIORITY_DEBUG:
      return LogLevel::Debug;
    case SDL_LOG_PRIORITY_INFO:
      return LogLevel::Info;
    case SDL_LOG_PRIORITY_WARN:
      return LogLevel::Warning;
    default:
      return LogLevel::Error;
  }
}

void toEngineLog(void*, int, SDL_LogPriority priority, const char* message) {
  // An argument, not the format, so a percent sign in it prints as itself.
  logTagged(levelOf(priority), "SDL", "%s", message);
}

}  // namespace

void routeSdlLog() {
  SDL_LogSetOutputFunction(&toEngineLog, nullptr);
}

}  // namespace engine

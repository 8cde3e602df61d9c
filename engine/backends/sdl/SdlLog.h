#pragma once

namespace engine {

// SDL's own messages (a driver's warning, say) go through the engine's log from now on, so that
// they keep its levels and its lines. Idempotent.
void routeSdlLog();

}  // namespace engine

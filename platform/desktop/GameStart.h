#pragma once

namespace host {

// What the game does once the view exists: the screen set-up, the asset search paths and the
// first scene. The director must already have its back end.
void startGame();

}  // namespace host

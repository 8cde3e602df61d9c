#pragma once

namespace engine {

// Platform key codes as the keyboard listener reports them; the back key is 6.
enum class KeyCode : int {
  None = 0,
  Back = 6,
  Enter = 35,
  Space = 59,
  Backspace = 67,
  Left = 26,
  Right = 27,
  Up = 28,
  Down = 29,
};

}  // namespace engine

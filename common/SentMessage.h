#pragma once

#include <string>

// Every message the game sends a player (a toast, a banner, a warning line) is named once in the
// log as it is sent, whether or not it reaches the screen, so that a message lost on its way can
// be seen.
inline constexpr const char* kSentMessagePrefix = "message sent: ";

void logSentMessage(const std::string& words);

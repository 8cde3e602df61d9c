#pragma once

#include <string>

namespace host {

// Where a note stands and how long it stays.
struct ScreenNoteKind {
  const char* name;  // of its node on the scene
  float y;
  float seconds;
};

// The phone opens some pages of its own (the privacy policy, the licence, account cancellation);
// the desktop has none of them, and says so in one line over the running screen instead.
inline constexpr ScreenNoteKind kPhonePageNote = {"phone_page_note", 600, 2.5f};
// What keeps the saves from the disk.
inline constexpr ScreenNoteKind kSaveNote = {"save_note", 760, 6.0f};

// A line over every panel of the running scene that fades after a while; a newer line of the same
// kind replaces it instead of stacking another over it.
void showScreenNote(const ScreenNoteKind& kind, const std::string& line, float seconds);
inline void showScreenNote(const ScreenNoteKind& kind, const std::string& line) {
  showScreenNote(kind, line, kind.seconds);
}

}  // namespace host

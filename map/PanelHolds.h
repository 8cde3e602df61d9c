#pragma once

#include <cstdint>

// The panels that hold the map's touch while they are open.
enum class PausingPanel : uint8_t { Bag, Settlement, Minimap, PeopleInfo, Shop };

// Which pausing panels are open: the map takes touch again only when the last of them closes,
// whatever else (a toast, the end of a script step) asks for it meanwhile.
class PanelHolds {
 public:
  void open(PausingPanel panel) { open_ |= bit(panel); }
  void close(PausingPanel panel) { open_ &= ~bit(panel); }
  bool isOpen(PausingPanel panel) const { return (open_ & bit(panel)) != 0; }
  bool any() const { return open_ != 0; }

 private:
  static unsigned bit(PausingPanel panel) { return 1u << static_cast<unsigned>(panel); }
  unsigned open_ = 0;
};

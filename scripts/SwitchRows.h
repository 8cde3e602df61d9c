#pragma once

#include <string>

// What setting a story switch does besides writing "a" under its key. Switches whose key holds
// "map5_switch_" live in the fifth map's store, every other one in the default store.

// True when the switch lives in the fifth map's store.
bool isFifthMapSwitch(const std::string& key);

struct SwitchRow {
  enum class Count { Never, Always, FirstTime };

  int storyEpisode = 0;             // "JuQing_ID" written first; 0 for none
  int mapProgress = 0;              // "Map_JD" written after the episode; 0 for none
  const char* alsoSet = nullptr;    // another switch set before this one
  int achievement = 0;              // counted by `count`
  Count count = Count::Never;       // FirstTime: only while the key is still clear
  bool writeWhenAlreadySet = true;  // FirstTime rows leave a set key alone unless this says so
  int soundAfter = 0;               // a sound effect played once the key is written; 0 for none
  bool endsFifthMapBoss = false;    // the final-boss check takes over after the write
};

// The row of a switch: the exact keys first, then the keys found inside it, else a plain write.
SwitchRow switchRowFor(const std::string& key);

// The numbered snapshot set written before the switch is set on this map; 0 for none.
int switchSnapshotSet(const std::string& mapName, const std::string& key);

#pragma once

#include <string>
#include <vector>

// What completing a script does besides counting: a numbered save snapshot for a few story
// scripts of maps 1 to 4, and achievements and story progress for others. Looked up by the
// completion key ("<map>_script_<x>_<y>_<id>_complete").

struct CompletionEffect {
  enum class Kind { Achievement, StoryEpisode, StatisticsHook };
  Kind kind = Kind::Achievement;
  int value = 0;  // the achievement id, the next home story episode, or the statistics code

  bool operator==(const CompletionEffect&) const = default;
};

// The snapshot set that completing this script on this map writes; 0 for none.
int completionSnapshotSet(const std::string& mapName, const std::string& completionKey);

// The effects of completing this script, in the order they take place.
std::vector<CompletionEffect> completionEffects(const std::string& completionKey);

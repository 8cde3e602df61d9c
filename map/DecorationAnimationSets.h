#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// What a decoration's kind (its animation file) and its cell decide about its node.

inline constexpr const char* kWallCrackFile = "donghua/031.csb";
inline constexpr const char* kNeverPlacedFile = "donghua/032.csb";
inline constexpr const char* kReShownFile = "donghua/92.csb";
inline constexpr const char* kGhostChildFile = "donghua/046.csb";
inline constexpr const char* kBlueSoulFile = "donghua/043.csb";
inline constexpr const char* kWhiteSoulFile = "donghua/099.csb";
inline constexpr const char* kMap3HeadFile = "donghua/137.csb";
inline constexpr const char* kHiddenFile = "donghua/098.csb";

// The tag of the timeline a decoration node plays.
inline constexpr int kDecorationTimelineTag = 10087;

// Frames first to last of a node's timeline, repeated or played once.
struct FrameRange {
  int first = 0;
  int last = 3;
  bool loop = true;
};

bool operator==(const FrameRange& a, const FrameRange& b);

// The frames a decoration without saved state plays on `cell` of `mapName`.
FrameRange framesWithoutState(const std::string& mapName, const std::string& animFile, engine::Vec2 cell);

// The default-store switches that placing an animated decoration without state on `cell` sets
// to "a".
std::vector<std::string> switchesSetOnPlacement(const std::string& mapName, engine::Vec2 cell);

// Z-order on the map layer.
int decorationZOrder(const std::string& animFile);
// Files that keep the anchor point of their layout instead of the lower-left corner.
bool keepsLayoutAnchor(const std::string& animFile);
// Files drawn one half cell up and right of their position, and named by that corner's cell.
bool isCellCentredFile(const std::string& animFile);
// The name cell of such a file: the cell of its position moved by (53, 53).
engine::Vec2 cellCentredNameCell(engine::Vec2 position);

// The map-1 script whose completion ends the white soul over a decoration at `position`; null
// for positions without a soul.
const char* whiteSoulCompletionKey(engine::Vec2 position);

// The story figures that stand in for three decorations of the second map.
struct Map2Switches {
  bool hiddenDoor = false;
  bool boss = false;
  bool finish = false;
};
struct FigurePlan {
  float rotation = 0;
  FrameRange companionFrames;
  FrameRange soldierFrames;
};
// The figure plan for a decoration anchored on `cell` of map 2, or none.
std::optional<FigurePlan> map2FigurePlan(engine::Vec2 cell, const Map2Switches& switches);
inline constexpr const char* kSoldierFigureFile = "res/renwudongzuo/junren.csb";
inline constexpr float kFigureScale = 1.5f;

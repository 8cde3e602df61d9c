#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/SearchPaths.h"
#include "map/Cell.h"
#include "map/FanWedges.h"
#include "map/LitFan.h"
#include "map/MapLevel.h"
#include "map/MapLight.h"
#include "map/MapRecords.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Vec2;

struct Fan {
  std::string name;
  Vec2 eye;
  std::vector<Vec2> hits;
};

// Every point the darkness asks about for a view at `mapPosition` (each cell's centre and its side
// facing the eye), and a grid of points every `step` over the fan and 40 points around it.
std::vector<Vec2> pointsAbout(const Fan& fan, Vec2 mapPosition, float step) {
  std::vector<Vec2> points;
  const int firstColumn = static_cast<int>(std::floor((-mapPosition.x - 33) / kCellSize));
  const int firstRow = static_cast<int>(std::floor((-mapPosition.y - 33) / kCellSize));
  for (int r = firstRow; r <= firstRow + 1280 / kCellPixels + 1; ++r)
    for (int c = firstColumn; c <= firstColumn + 720 / kCellPixels + 1; ++c) {
      const Vec2 centre = mapPosition + cellToPixels(Cell{c, r});
      points.push_back(centre);
      points.push_back(Vec2(centre.x + std::clamp(fan.eye.x - centre.x, -36.0f, 36.0f),
                            centre.y + std::clamp(fan.eye.y - centre.y, -36.0f, 36.0f)));
    }
  float left = fan.eye.x, right = fan.eye.x, bottom = fan.eye.y, top = fan.eye.y;
  for (Vec2 h : fan.hits)
    left = std::min(left, h.x), right = std::max(right, h.x), bottom = std::min(bottom, h.y), top = std::max(top, h.y);
  for (float y = bottom - 40; y <= top + 40; y += step)
    for (float x = left - 40; x <= right + 40; x += step) points.push_back(Vec2(x, y));
  return points;
}

// A search of the fan's points faster than testing every triangle. `set` says whether it takes the fan.
struct FanSearch {
  std::string name;
  std::function<bool(const Fan&)> set;
  std::function<bool(Vec2)> covers;
};

// The fan's triangles tested by rows, which takes every fan, and by the wedge of a point's
// direction, which takes those that go once round the eye.
std::vector<FanSearch> fanSearches() {
  auto lit = std::make_shared<LitFan>();
  auto wedges = std::make_shared<FanWedges>();
  return {
      {"by rows",
       [lit](const Fan& fan) {
         lit->set(fan.eye, fan.hits);
         return true;
       },
       [lit](Vec2 p) {
         LitFan::Row row;
         lit->pick(p.y, row);
         return row.covers(p);
       }},
      {"by wedges", [wedges](const Fan& fan) { return wedges->set(fan.eye, fan.hits); },
       [wedges](Vec2 p) { return wedges->covers(p); }},
  };
}

// The points where the search disagrees with every triangle tested.
int disagreements(const FanSearch& search, const Fan& fan, const std::vector<Vec2>& points, int* covered) {
  int wrong = 0;
  for (Vec2 p : points) {
    const bool expected = fanCovers(fan.eye, fan.hits, p);
    *covered += expected;
    wrong += search.covers(p) != expected;
  }
  return wrong;
}

// The torch's light passes on the demo level's first map: the lead on walkable cells across the
// map, standing and between cells, facing each way.
void forTorchPasses(const std::function<void(Vec2 mapPosition, const LightPass& pass)>& visit) {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  const MapLevel level = loadMapLevel("map1");
  engine::SearchPaths::instance().reset();
  const auto torch = makeLighting(kTorchLight);
  const int rows = static_cast<int>(level.mapTiles.size());
  for (int r = 0; r < rows; r += 11)
    for (int c = 0; c < static_cast<int>(level.mapTiles[r].size()); c += 7) {
      if (level.mapTiles[r][c].collision != 0) continue;
      for (Vec2 between : {Vec2(0, 0), Vec2(0, 23.7f), Vec2(-41.3f, 0), Vec2(12.5f, -7.25f)})
        for (float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) {
          const Vec2 mapPosition = mapLayerPositionFor(Vec2(static_cast<float>(c), static_cast<float>(r))) + between;
          LightPass pass;
          castLight(level.mapTiles, mapPosition, rotation, *torch, pass);
          visit(mapPosition, pass);
        }
    }
}

// Each ray's nearest meeting with any segment of the pass, the first segment on a tie, as
// getIntersection finds it.
std::vector<Vec2> nearestMeetings(const LightPass& pass) {
  std::vector<Vec2> hits;
  for (float theta : pass.angles) {
    const Line ray(pass.eye, pass.eye + Vec2(std::cos(theta), std::sin(theta)));
    bool found = false;
    float best = 0;
    Vec2 nearest;
    for (const Line& segment : pass.segments) {
      Vec2 p;
      float t = 0;
      if (getIntersection(ray, segment, &p, &t) && (!found || t < best)) found = true, best = t, nearest = p;
    }
    if (found) hits.push_back(nearest);
  }
  return hits;
}

TEST(LightPass, EachHitIsTheNearestMeetingOfItsRay) {
  int passes = 0, wrong = 0;
  forTorchPasses([&](Vec2, const LightPass& pass) {
    wrong += nearestMeetings(pass) != pass.hits;
    ++passes;
  });
  EXPECT_GT(passes, 1000);
  EXPECT_EQ(wrong, 0);
}

// Walks on each of the five maps, frame by frame with one kept pass as the map keeps it: the lead
// steps a few points at a time past walls and corners while turning by uneven angles, so the eye
// passes close to wall edges and their lines. Every hit is the nearest meeting of its ray, bit for
// bit.
TEST(LightPass, EveryHitOfWalksOnEachMapIsTheNearestMeetingOfItsRay) {
  const auto torch = makeLighting(kTorchLight);
  for (const char* name : {"map1", "map2", "map3", "map4", "map5"}) {
    SCOPED_TRACE(name);
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    const MapLevel level = loadMapLevel(name);
    engine::SearchPaths::instance().reset();
    int passes = 0, wrong = 0;
    for (size_t r = 2; r < level.mapTiles.size(); r += 9)
      for (size_t c = 1; c < level.mapTiles[r].size(); c += 6) {
        if (level.mapTiles[r][c].collision != 0) continue;
        LightPass kept;
        const Vec2 start = mapLayerPositionFor(Vec2(static_cast<float>(c), static_cast<float>(r)));
        for (int frame = 0; frame < 24; ++frame) {
          const float f = static_cast<float>(frame);
          castLight(level.mapTiles, start - Vec2(5.5f * f, 2.75f * f), 13.7f * f, *torch, kept);
          wrong += nearestMeetings(kept) != kept.hits;
          ++passes;
        }
      }
    EXPECT_GT(passes, 200);
    EXPECT_EQ(wrong, 0) << "of " << passes << " passes";
  }
}

bool samePass(const LightPass& a, const LightPass& b) {
  return a.hits == b.hits && a.segments == b.segments && a.vertices == b.vertices && a.angles == b.angles &&
         a.eye == b.eye;
}

// A pass kept from frame to frame, as the map keeps it, joins the wall edges again only when the
// cells under the reach change: walking the first map's long hall frame by frame it gives what a
// new pass gives, and so it does in the frames after a pillar under the reach goes and after it
// stands again.
TEST(LightPass, APassKeptFromFrameToFrameSeesEveryWallAsANewPassDoes) {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  MapLevel level = loadMapLevel("map1");
  engine::SearchPaths::instance().reset();
  const auto torch = makeLighting(kTorchLight);
  // A pillar beside the hall, under the reach in the frames where it opens.
  MapTile& pillar = level.mapTiles[12][59];
  ASSERT_EQ(pillar.collision, 3);
  LightPass kept;
  int frames = 0, wrong = 0, opened = 0;
  for (int frame = 0; frame < 19 * 12; ++frame) {
    const Vec2 mapPosition = mapLayerPositionFor(Vec2(53, 13)) - Vec2(5.5f * static_cast<float>(frame), 0);
    if (frame == 50) pillar.collision = 0;
    if (frame == 60) pillar.collision = 3;
    castLight(level.mapTiles, mapPosition, 90, *torch, kept);
    LightPass fresh;
    castLight(level.mapTiles, mapPosition, 90, *torch, fresh);
    wrong += !samePass(kept, fresh);
    ++frames;
    if (frame >= 50 && frame < 60) {
      LightPass walled;
      pillar.collision = 3;
      castLight(level.mapTiles, mapPosition, 90, *torch, walled);
      pillar.collision = 0;
      opened += walled.hits != fresh.hits;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << frames << " frames";
  EXPECT_EQ(opened, 10) << "the pillar casts its shadow";
}

// The fans of those passes in design space, as the darkness gets them.
TEST(LitFan, CoversWhatEveryTriangleCoversOnTheTorchsFans) {
  for (const FanSearch& search : fanSearches()) {
    SCOPED_TRACE(search.name);
    int fans = 0, taken = 0, covered = 0, wrong = 0;
    forTorchPasses([&](Vec2 mapPosition, const LightPass& pass) {
      Fan fan{"", pass.eye + mapPosition, {}};
      for (Vec2 h : pass.hits) fan.hits.push_back(h + mapPosition);
      ++fans;
      if (!search.set(fan)) return;
      ++taken;
      wrong += disagreements(search, fan, pointsAbout(fan, mapPosition, fans % 32 == 0 ? 2.0f : 12.0f), &covered);
    });
    EXPECT_GT(fans, 1000);
    EXPECT_EQ(taken, fans);
    EXPECT_GT(covered, taken * 50);
    EXPECT_EQ(wrong, 0);
  }
}

// Fans made by hand where the plain test is at its edges: triangles with no area (a hit twice,
// three points on a line), which the plain test says cover every point on their line however far;
// hits out of angle order (a fan folding on itself, as hits do where the angles wrap round); a fan
// of two hits; points on the edges and corners. The search by wedges takes only the fans that go
// once round the eye.
TEST(LitFan, CoversWhatEveryTriangleCoversOnFansAtTheEdges) {
  struct EdgeFan {
    Fan fan;
    bool onceRound;  // whether the search by wedges takes it
  };
  const std::vector<EdgeFan> fans = {
      {{"a square", Vec2(0, 0), {Vec2(-100, -100), Vec2(100, -100), Vec2(100, 100), Vec2(-100, 100)}}, true},
      {{"a hit twice", Vec2(0, 0), {Vec2(100, 0), Vec2(100, 0), Vec2(0, 100), Vec2(-100, 0), Vec2(0, -100)}}, true},
      {{"three on a line",
        Vec2(0, 0),
        {Vec2(50, 50), Vec2(100, 100), Vec2(-100, 80), Vec2(-100, -100), Vec2(100, -100)}},
       true},
      {{"folded",
        Vec2(10.5f, 20.25f),
        {Vec2(-90, 21), Vec2(60, -80), Vec2(110, 20), Vec2(50, 120), Vec2(-95, 22), Vec2(-92, 19.5f)}},
       false},
      {{"round twice",
        Vec2(0, 0),
        {Vec2(100, 0), Vec2(0, 100), Vec2(-100, 0), Vec2(0, -100), Vec2(90, 5), Vec2(5, 90), Vec2(-90, -5),
         Vec2(-5, -90)}},
       false},
      // Wedges narrower than the margin of a direction, as rays either side of a wall's corner
      // make, with points on their sides and just off them.
      {{"narrow wedges",
        Vec2(0.5f, 0.25f),
        {Vec2(100, -2), Vec2(100, 0), Vec2(100, 0.1f), Vec2(60, 60), Vec2(-100, 100), Vec2(-100, 99.9f),
         Vec2(-100, -100), Vec2(100, -100)}},
       true},
      {{"two hits", Vec2(0, 0), {Vec2(100, 0), Vec2(0, 100)}}, false},
      {{"one hit", Vec2(0, 0), {Vec2(100, 0)}}, false},
      {{"none", Vec2(0, 0), {}}, false},
  };
  std::vector<Vec2> points;
  for (float y = -160; y <= 160; y += 2.5f)
    for (float x = -160; x <= 160; x += 2.5f) points.push_back(Vec2(x, y));
  for (float y = -1; y <= 1; y += 0.03125f)
    for (float x = 99; x <= 101; x += 0.03125f) points.push_back(Vec2(x, y));
  // Far along the lines of the flat triangles, and the corners and edges themselves.
  for (float far : {-5000.0f, -300.0f, 300.0f, 5000.0f})
    points.insert(points.end(), {Vec2(far, 0), Vec2(0, far), Vec2(far, far)});
  points.insert(points.end(), {Vec2(100, 100), Vec2(100, 37), Vec2(-100, -100), Vec2(0, 0), Vec2(50, 0),
                               Vec2(0.5f, 0.25f), Vec2(0.75f, 0.5f), Vec2(100, 0.05f), Vec2(30, 30)});
  for (const FanSearch& search : fanSearches())
    for (const EdgeFan& edge : fans) {
      SCOPED_TRACE(search.name + ", " + edge.fan.name);
      const bool taken = search.set(edge.fan);
      EXPECT_EQ(taken, search.name == "by rows" || edge.onceRound);
      if (!taken) continue;
      // Points along the sides between the triangles, which rounding puts a little to either side.
      std::vector<Vec2> sides = points;
      for (Vec2 h : edge.fan.hits)
        for (float t = 1.0f / 256; t <= 1.5f; t += 1.0f / 256) sides.push_back(edge.fan.eye + (h - edge.fan.eye) * t);
      int covered = 0;
      EXPECT_EQ(disagreements(search, edge.fan, sides, &covered), 0);
      if (edge.fan.hits.size() >= 2) {
        EXPECT_GT(covered, 0);
      }
    }
}

}  // namespace

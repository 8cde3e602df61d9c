#include "common/RandomNumber.h"
#include "engine/base/Log.h"
#include "map/MapState.h"
#include "map/MapText.h"

namespace {

constexpr int kLastLevel = 30;

// One start point per region of the fifth map, in region order.
constexpr DirectAndPoint kRegionStarts[] = {
    {8, 195, 3},  {12, 151, 3},  {71, 100, 3},  {80, 34, 4},   {77, 195, 3},  {149, 196, 3}, {129, 152, 3},
    {93, 114, 3}, {150, 122, 3}, {106, 67, 3},  {86, 26, 2},   {197, 165, 1}, {205, 148, 3}, {206, 117, 3},
    {153, 60, 3}, {222, 170, 1}, {253, 139, 2}, {289, 112, 4}, {212, 55, 2},  {247, 16, 1},
};

}  // namespace

std::vector<DirectAndPoint> MapState::dealLevelStarts() {
  std::vector<DirectAndPoint> left(std::begin(kRegionStarts), std::end(kRegionStarts));
  std::vector<DirectAndPoint> dealt;
  while (!left.empty()) {
    const auto r = static_cast<size_t>(randomNumberBetween(0, static_cast<unsigned>(left.size())));
    dealt.push_back(left[r]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(r));
  }
  return dealt;
}

int MapState::nextLevel(int current, int* maxLevel) {
  int n = current + 1;
  if (n > *maxLevel) {
    if (n > kLastLevel) n = kLastLevel;
    *maxLevel = n;
  }
  return n;
}

DirectAndPoint MapState::readDirectAndPoint(const std::string& text) {
  const std::vector<std::string> parts = split(text, "_");
  auto field = [&parts](size_t i) { return i < parts.size() ? textToInt(parts[i]) : 0; };
  return DirectAndPoint{field(0), field(1), field(2)};
}

std::string MapState::directAndPointText(const DirectAndPoint& point) {
  return engine::format("%d_%d_%d", point.x, point.y, point.direction);
}

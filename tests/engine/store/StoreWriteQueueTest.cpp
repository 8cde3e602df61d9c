#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/store/StoreWriteQueue.h"

namespace {

using engine::MergedWrites;
using engine::mergeWrites;
using engine::StoreWriteJob;
using engine::StoreWriteQueue;

const std::string kDefault = "UserDefault";
const std::string kMap = "map1_UserDefault.xml";

// One frame's hand-over: the stores in the order of their names, as the frame end hands them; an
// empty text leaves that store unchanged. `snapshot` hands over a file of another kind after them.
struct Frame {
  std::string defaultText;
  std::string mapText;
  bool snapshot = false;
};

std::vector<StoreWriteJob> jobsOf(const Frame& frame) {
  std::vector<StoreWriteJob> jobs;
  if (!frame.defaultText.empty()) jobs.push_back({kDefault, "UserDefault.xml", frame.defaultText, {}});
  if (!frame.mapText.empty()) jobs.push_back({kMap, "map1_UserDefault.xml.xml", frame.mapText, {}});
  if (frame.snapshot) jobs.push_back({"", "data0", "snapshot", {}});
  return jobs;
}

using Disk = std::map<std::string, std::string>;

// Plays the frames with the writer taking any number of writes between any two hand-overs, and
// calls `check` with the disk after every write, as a kill there would leave it.
void everyInterleaving(const std::vector<Frame>& frames, const Disk& start,
                       const std::function<void(const Disk&)>& check) {
  std::vector<StoreWriteJob> handed;
  for (const Frame& frame : frames)
    for (StoreWriteJob& job : jobsOf(frame)) handed.push_back(std::move(job));
  std::function<void(size_t, StoreWriteQueue, Disk)> play = [&](size_t next, StoreWriteQueue queue, Disk disk) {
    if (next == handed.size()) {
      while (std::optional<StoreWriteJob> job = queue.pop()) {
        disk[job->path] = job->text;
        check(disk);
      }
      return;
    }
    for (;;) {
      StoreWriteQueue after = queue;
      after.push(handed[next]);
      play(next + 1, after, disk);
      std::optional<StoreWriteJob> job = queue.pop();
      if (!job) return;
      disk[job->path] = job->text;
      check(disk);
    }
  };
  play(0, StoreWriteQueue(), start);
}

bool holdsTheItem(const Disk& disk, const std::string& path) {
  auto found = disk.find(path);
  return found != disk.end() && found->second.find("item") != std::string::npos;
}

// A loot screen moves an item from the map's store into the default store in one frame; a kill
// after any write finds it in one of them, however the writes of the frames around are coalesced.
TEST(StoreWriteQueue, AKillAfterAnyWriteFindsLootMovedInOneFrame) {
  struct Case {
    const char* what;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"the default store changes again after the move",
       {{"d1", "m1 item"}, {"d2 item", "m2"}, {"d3 item", ""}, {"d4 item", "m4"}}},
      {"the map's store changes alone before and after",
       {{"", "m1 item"}, {"d2 item", "m2"}, {"", "m3"}, {"d4 item", ""}}},
      {"a snapshot between the frames", {{"d1", "m1 item", true}, {"d2 item", "m2"}, {"d3 item", "", true}}},
  };
  const Disk start = {{"UserDefault.xml", "d0"}, {"map1_UserDefault.xml.xml", "m0 item"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    everyInterleaving(c.frames, start, [](const Disk& disk) {
      EXPECT_TRUE(holdsTheItem(disk, "UserDefault.xml") || holdsTheItem(disk, "map1_UserDefault.xml.xml"))
          << disk.at("UserDefault.xml") << " / " << disk.at("map1_UserDefault.xml.xml");
    });
  }
}

TEST(StoreWriteQueue, EachStoreEndsWithItsNewestTextAndAStoreWaitsOnceBetweenSnapshots) {
  StoreWriteQueue queue;
  for (const Frame& frame : {Frame{"d1", "m1"}, Frame{"d2", ""}, Frame{"", "m3", true}, Frame{"d4", "m4"}})
    for (StoreWriteJob& job : jobsOf(frame)) queue.push(std::move(job));
  EXPECT_TRUE(queue.holds(kMap));
  std::vector<std::string> written;
  while (std::optional<StoreWriteJob> job = queue.pop())
    written.push_back(job->text + (job->skipped ? " over " + *job->skipped : ""));
  EXPECT_EQ(written, (std::vector<std::string>{"d2 over d1", "m3 over m1", "snapshot", "d4", "m4"}));
  EXPECT_FALSE(queue.holds(kMap));
}

// The default store changes every frame while the writer writes it: the map's store, waiting since
// before, is written next, not after every newer text of the default store.
TEST(StoreWriteQueue, AStoreChangedEveryFrameDoesNotOvertakeOneWaitingSinceBefore) {
  StoreWriteQueue queue;
  for (StoreWriteJob& job : jobsOf({"d1", "m1"})) queue.push(std::move(job));
  std::vector<std::string> written;
  for (const char* text : {"d2", "d3", "d4"}) {
    written.push_back(queue.pop()->text);
    for (StoreWriteJob& job : jobsOf({text, ""})) queue.push(std::move(job));
  }
  while (std::optional<StoreWriteJob> job = queue.pop()) written.push_back(job->text);
  EXPECT_EQ(written, (std::vector<std::string>{"d1", "m1", "d3", "d4"}));
}

// The writer takes everything waiting at any point as one batch. A kill after any rename of a batch
// finds the loot in one of the stores, each store ends with its newest text, and every copy holds
// the default store as it was handed over just before the copy was asked for.
TEST(StoreWriteQueue, BatchesOfEverythingWaitingKeepTheLootAndTheCopiesTurns) {
  struct Case {
    const char* what;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"a snapshot between the frames", {{"d1", "m1 item", true}, {"d2 item", "m2"}, {"d3 item", "", true}}},
      {"the map's store changes alone around a snapshot",
       {{"", "m1 item", true}, {"d2 item", "m2", true}, {"", "m3", true}, {"d4 item", ""}}},
      {"the default store comes back to a text",
       {{"d1 item", "m1", true}, {"d2 item", "", true}, {"d1 item", "m3", true}}},
  };
  const Disk start = {{"UserDefault.xml", "d0"}, {"map1_UserDefault.xml.xml", "m0 item"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The jobs handed over, a copy of the default store's file after each frame that asks for one,
    // and what each copy must hold.
    std::vector<StoreWriteJob> handed;
    std::map<std::string, std::string> copyHolds;
    std::string defaultText = start.at("UserDefault.xml");
    for (const Frame& frame : c.frames) {
      for (StoreWriteJob& job : jobsOf({frame.defaultText, frame.mapText})) handed.push_back(std::move(job));
      if (!frame.defaultText.empty()) defaultText = frame.defaultText;
      if (!frame.snapshot) continue;
      const std::string copy = "data" + std::to_string(copyHolds.size());
      handed.push_back({"", copy, "", {}, "UserDefault.xml", {}});
      copyHolds[copy] = defaultText;
    }
    std::string lastDefault = defaultText, lastMap;
    for (const StoreWriteJob& job : handed)
      if (job.name == kMap) lastMap = job.text;
    auto checkLoot = [](const Disk& disk) {
      EXPECT_TRUE(holdsTheItem(disk, "UserDefault.xml") || holdsTheItem(disk, "map1_UserDefault.xml.xml"))
          << disk.at("UserDefault.xml") << " / " << disk.at("map1_UserDefault.xml.xml");
    };
    auto writeBatch = [&](StoreWriteQueue& queue, Disk& disk) {
      std::vector<StoreWriteJob> waiting;
      while (std::optional<StoreWriteJob> job = queue.pop()) waiting.push_back(std::move(*job));
      MergedWrites merged = mergeWrites(std::move(waiting));
      for (size_t i = 0; i < merged.copies.size(); ++i)
        if (!merged.copied[i]) merged.copied[i] = disk.at(merged.copies[i].source);
      for (const StoreWriteJob& store : merged.stores) {
        disk[store.path] = store.text;
        checkLoot(disk);
      }
      for (size_t i = 0; i < merged.copies.size(); ++i) {
        EXPECT_EQ(*merged.copied[i], copyHolds.at(merged.copies[i].path)) << merged.copies[i].path;
        disk[merged.copies[i].path] = *merged.copied[i];
      }
    };
    std::function<void(size_t, StoreWriteQueue, Disk)> play = [&](size_t next, StoreWriteQueue queue, Disk disk) {
      if (next == handed.size()) {
        writeBatch(queue, disk);
        EXPECT_EQ(disk.at("UserDefault.xml"), lastDefault);
        EXPECT_EQ(disk.at("map1_UserDefault.xml.xml"), lastMap);
        return;
      }
      StoreWriteQueue after = queue;
      after.push(handed[next]);
      play(next + 1, after, disk);
      if (queue.empty()) return;
      writeBatch(queue, disk);
      queue.push(handed[next]);
      play(next + 1, queue, disk);
    };
    play(0, StoreWriteQueue(), start);
  }
}

}  // namespace

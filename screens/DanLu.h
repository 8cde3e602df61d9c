#pragma once

#include <string>
#include <vector>

#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"

// One furnace record, mirroring the carried entry of the same index.
struct DanLuDATA {
  int id = 0;
  int count = 0;
  int stackSize = 0;
  float quantity = 0;  // stacks; brewing changes it
  std::string icon;    // shown as "prop/<icon>.png"
  std::string name1;
  std::string name2;
  std::string name3;
  std::string further;
  int last = 0;
};

// The alchemy furnace over the map. Its brewing panel comes with the side features; this one
// takes the carried records and closes again at once, handing them back unchanged.
class DanLu : public engine::Layer {
 public:
  static constexpr size_t kRecords = 500;

  static DanLu* create();
  bool init() override;
  // A negative argument opens the panel with the carried ingredients.
  void OpenDanLu(float mode);
  // The owner's close handler, called with this furnace; the owner removes it.
  void setCallBackFunc(engine::Node* owner, engine::SelCallFuncN callback);

  std::vector<DanLuDATA> wupinList = std::vector<DanLuDATA>(kRecords);

 private:
  void closeDanLu();

  engine::Node* closeOwner = nullptr;
  engine::SelCallFuncN closeCallback = nullptr;
};

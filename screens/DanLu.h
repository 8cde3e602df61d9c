#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Widget.h"
#include "screens/FurnaceRecipes.h"

class DanLuOwner;
class MyClass;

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

// The alchemy furnace: the carried ingredients as buttons, four slots that take units of up to four
// of them, and a brew that turns what the slots hold into one product and saves "WP_List".
class DanLu : public engine::Layer {
 public:
  static constexpr size_t kRecords = furnace::kItems;

  static DanLu* create();
  bool init() override;
  // A negative mode builds the screen; every mode empties the slots.
  void OpenDanLu(float mode);
  void setCallBackFunc(DanLuOwner* owner);

  void DanLuAn(engine::Node* root);
  void DanLutouchButton(engine::Ref* sender, engine::Widget::TouchEventType type);
  void lianzhidanyao();
  void showToastRoll(int itemId);
  void showToastRoll(const char* text);
  void removeToast4(engine::Node* toast);
  void updatePropUserDefault();
  void Clickwenhao(engine::Ref* sender);
  void CallBack_help(engine::Node* root);
  static float getARandomNumber(unsigned lo, unsigned hi);

  std::vector<DanLuDATA> wupinList = std::vector<DanLuDATA>(kRecords);
  furnace::Slots slots{};
  MyClass* rootNode = nullptr;
  MyClass* helpNode = nullptr;

 private:
  void addItemButton(int item, int n);
  void showSlot(int slot);
  void showRemaining(int item);
  void clearSlot(int slot);
  void takeOneBack(int slot);
  float unitsInSlots(int item) const;
  std::string scriptText(const char* key);

  DanLuOwner* owner = nullptr;
  std::vector<float> openedQuantities;  // the quantities as the owner handed them over
};

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/Value.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "model/WuPinDATA.h"
#include "screens/ItemScreenOwner.h"
#include "screens/WuPinRules.h"

class ChengJiu;
class MyClass;
namespace engine {
class Label;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

// The item screen: the map's bag, the home warehouse and, at home, artefact levelling. Items show
// by tab in a grid; a tap shows the details; the buttons of its layout all report to CangKuAn.
class WuPin : public engine::Layer {
 public:
  struct FeedSlot {
    int quantity = 0;
    int itemId = -1;
  };

  static WuPin* create();
  bool init() override;
  void update(float dt) override;

  // Negative modes build the screen once (-1 warehouse, -2 bag, -5 bag with an empty grid) and go
  // on as tab 0; 0 to 6 refill the grid for that tab.
  void OpenCangKu(float mode);
  void setCallBackFunc(ItemScreenOwner* owner) { closeTarget = owner; }
  void setCallBackFunc2(ItemUser* owner) { useTarget = owner; }
  void Edit_s(int n);

  std::string Loadtext(const std::string& key) const;
  static void Callsound(int number);
  void ERR_Text(const std::string& text, engine::Vec2 position, float delay);
  static void split(const std::string& text, const std::string& separator, std::vector<std::string>& list);

  // Artefacts.
  static float getsq(int id, int level);
  void AnmationWuPin();
  void ShenQiJingYan();
  static void ShenQiDongHua(engine::Sprite* picture, const std::string& key);

  // The grid, details and help.
  void CangKutouchButton(engine::Ref* sender, engine::Widget::TouchEventType type);
  void Openhelp(int height, const std::string& key);
  void CallBack_help(engine::Node* sender);

  // Buttons, view, long press and the quantity dialog.
  void CangKuAn(engine::Node* sender);
  void ChangAnCallBack(float dt);
  void wp_sliderEvent(engine::Ref* sender, engine::Slider::EventType type);
  void wp_edit_pl();

  // Levelling.
  void juling_fang(int id, int quantity);
  void juling_na(int slot, int quantity);
  void Edit_tiao();
  void initjl();
  void SetWuPinLV(int id, int level);
  void SetWuPinEXP(int id, int exp);
  void SetWuPins(int id, float amount);
  void ChengJiuMsgbox(float delay);
  void juling_animation();

  std::string layoutPrefix;
  ChengJiu* chengJiu = nullptr;
  engine::Node* helpNode = nullptr;
  MyClass* rootNode = nullptr;
  bool isBackpack = false;
  std::array<FeedSlot, 3> feedSlots{};
  std::array<int, wupin::kSlots> shownCounts{};
  bool isEmptyMode = false;
  engine::Text* selectedCountLabel = nullptr;
  int selectedId = 0;
  engine::Label* messageLabel = nullptr;
  std::vector<WuPinDATA> wupinList = std::vector<WuPinDATA>(wupin::kSlots);
  ItemScreenOwner* closeTarget = nullptr;
  std::string closeButtonName;
  engine::Value::Map textDict;
  engine::Sprite* highlight = nullptr;
  int currentArtefactId = 0;
  std::array<int, 11> levelThresholds{};
  int rowCount = 0;
  int actionItemId = 0;
  bool isLevelling = false;
  bool isLevelAnimating = false;
  engine::Sprite* artefactPicture = nullptr;
  int animLevel = 0;
  int animTargetLevel = 0;
  float animBaseGain = 0;
  float animShownGain = 0;
  float animFinalGain = 0;
  int animFrames = 0;
  int animPause = 0;
  int pressTarget = -1;
  int pickQuantity = 1;
  int pickItemId = 0;
  int pickMax = 0;
  int pressSource = 0;
  int pickSlot = 0;
  bool isPickOpen = false;
  ItemUser* useTarget = nullptr;

 protected:
  ~WuPin() override;

 private:
  bool inputBlocked() const { return isLevelAnimating || animFrames != 0; }
  engine::Node* node(const std::string& name) const;
  void setText(engine::Node* parent, const std::string& name, const std::string& words);
  void hideDetails();
  void showEmptyText();
  void refillGrid(int tab);
  void showDetails(int id);
  void showArtefactDetails(int id);
  void showLevellingArtefact(int id);
  void openView();
  void startLevelling();
  void enterLevelling();
  void cancelLongPress();
  void refreshSlider();
  void addCellCountTo(int id, int shown);

  // The grid's cells in their order. A cell is made when its row first comes near the view (most of
  // a full bag is never scrolled to); artefacts, whose glows draw on the shared random numbers every
  // frame, and cells without a picture, which share the next cell's place, are made at once.
  struct GridCell {
    int id = 0;
    int place = 0;
    bool pictured = false;
    engine::Node* made = nullptr;
  };
  bool madeAtOnce(const GridCell& cell) const;
  void makeCell(GridCell& cell);
  void makeCellsNearView();
  GridCell* gridCellOf(int id);
  std::vector<GridCell> gridCells;
  engine::ScrollView* gridScroll = nullptr;
  engine::Node* gridPanel = nullptr;
  float gridHeight = 0;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Selectors.h"
#include "model/WuPinDATA.h"

namespace engine {
class ScrollView;
class MenuItemImage;
class MenuItemToggle;
class Label;
class Node;
class Ref;
}  // namespace engine

// One listed memo entry: its key (the store key of its state and the text key of its words) and
// its kind, "0" new, "1" seen, "2" completed.
struct bwl {
  std::string key;
  std::string kind;
  static bwl create(const std::string& key, const std::string& kind) { return {key, kind}; }
};

// One herb of the handbook: its name, description, picture and the found-slot value that shows it.
struct XunYaoDATA {
  std::string names;
  std::string contents;
  std::string imgstr;
  std::string type;
};

// The memo book: a plain object that a scene creates once and keeps for its lifetime. Story code
// records entries in it; each opening builds a fresh screen with the entries page. An entry's state
// in the default store is "<list>_<weight>_<kind>": list 0 current, 1 earlier; a larger weight is
// more recent.
class Memorandum {
 public:
  static std::unique_ptr<Memorandum> createMemorandum();

  // A fresh screen opened at the tab "bwl" (the entries), "note" or "xunyao"; the owner adds it.
  engine::Node* init(const std::string& tab);
  // The close button removes the screen and then calls the owner with the button.
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);
  // The owner's memo button; it carries a blinking dot while "bwl_weidu" reads "0".
  void setRemindingNode(engine::Node* button);

  // Records an entry for story code: every key of `keys` is set to "1"; a done entry moves to the
  // top of the current list as completed; a new one (`create`) or one brought back by a key list
  // becomes new. Entries on the earlier list never change.
  void updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool done, bool create);
  static void updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool done, bool create,
                             engine::Node* button);
  // The entries page has shown the entry whose state is split into `parts`: a new one is seen, a
  // completed one moves to the earlier list.
  void updateBwlState(const std::string& key, std::vector<std::string>* parts);
  static void split(const std::string& text, const std::string& separator, std::vector<std::string>* out);

  void toggleTag(engine::Ref* sender);
  void createBwlNode();
  void createNoteNode();
  void createXunYaoNode();
  engine::Node* getLabelByStr(const std::string& key, const std::string& kind = "1");
  void menuToggleCallback(engine::Ref* sender);
  void switchLabel(int index);
  void menuClose(engine::Ref* sender);
  void eventSpecialTipsBG(const std::string& text, const std::string& picture);
  void eventSpecialTipsBgCallBack(engine::Ref* sender);
  void getNoteData();
  void menuNoteOpenCallBack(engine::Ref* sender);
  void getXunYaoData();

  static constexpr int kNoteRows = 447;
  static constexpr size_t kHerbs = 100;

  engine::Node* remindingNode = nullptr;
  engine::SelCallFuncN closeCallback = nullptr;
  engine::Ref* ownerNode = nullptr;
  // Not retained: the tree holds them while the book is open.
  engine::Node* rootNode = nullptr;
  engine::Node* bwlNode = nullptr;
  engine::Node* noteNode = nullptr;
  engine::Node* xunyaoNode = nullptr;
  std::vector<XunYaoDATA> xunyaoList = std::vector<XunYaoDATA>(kHerbs);
  std::vector<bwl> currentList;
  std::vector<bwl> currentFirstList;
  std::vector<std::string> beforeList;
  std::vector<std::string> beforeFirstList;
  int labelIndex = 0;
  engine::MenuItemToggle* currentToggle = nullptr;
  engine::MenuItemToggle* beforeToggle = nullptr;
  int animationDelay = 0;
  std::vector<WuPinDATA> wupinList = std::vector<WuPinDATA>(500);
  int wupinCount = 0;
  engine::MenuItemImage* bwlTab = nullptr;
  engine::MenuItemImage* noteTab = nullptr;
  engine::MenuItemImage* xunyaoTab = nullptr;
  engine::Label* titleLabel = nullptr;
  engine::Label* subtitleLabel = nullptr;

 private:
  void layOutList(engine::ScrollView* view, const std::vector<engine::Node*>& entries);
  // A page's scroll view, and its background tiles, scrolled height and content, the content's top
  // 100 points below the scrolled top.
  static engine::ScrollView* pageView(const char* name);
  static void fillPage(engine::ScrollView* view, engine::Node* content, int scrollHeight);
  std::string text(const std::string& key) const;
  void showPage(int tag);
};

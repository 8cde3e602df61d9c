#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Value.h"
#include "model/ChengJiuCounters.h"

class MyClass;

namespace engine {
class Event;
class ScrollView;
}  // namespace engine

// The achievements as a scene holds them: the counters (see ChengJiuCounters) and the panel that
// lists every achievement ("res/chengjiu.csb") with its help box ("res/help.csb").
class ChengJiu : public engine::Layer, public ChengJiuCounters {
 public:
  static ChengJiu* create();
  bool init() override;

  // Builds the panel from the stored counters and adds it to `parent`.
  void OpenChengJiu(engine::Node* parent);
  // The pictures of the panel's rows as the stored counters stand, each once.
  std::vector<std::string> rowPictures();
  // The owner's close handler, called with this object when "X" closes the panel; the owner then
  // removes `panelRoot`. Without one the panel removes itself.
  void setCallBackFunc(engine::Node* owner, engine::SelCallFuncN callback);
  // The panel's buttons: "wen" opens the help, "X" closes.
  void ChengJiuAn(engine::Node* sender);
  // The help box of `key`, its middle part stretched to `height`, over the panel.
  void Openhelp(int height, const std::string& key);
  // Any report of the help layout closes it.
  void CallBack_help(engine::Node* sender);
  // The text of "text.xml" under `key`; empty when there is none.
  std::string Loadtext(const std::string& key) const;
  // Keys do nothing here; the screen below keeps its own back-key handling.
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  static void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);

  MyClass* panelRoot = nullptr;  // not retained: the tree holds it while the panel is open
  bool hasCloseCallback = false;
  engine::SelCallFuncN closeCallback = nullptr;
  engine::Node* closeOwner = nullptr;  // not retained
  std::string closedBy;                // the button that closed the panel
  MyClass* helpRoot = nullptr;         // not retained
  engine::Value::Map textDict;
  std::array<engine::Node*, kChengJiuMaxRecords> rowNodes{};  // each record's row, null when not listed or not made yet

 private:
  // The open makes only the rows the view shows; the others are made a few a frame after it, or as
  // soon as the view scrolls them in, so that the open's frame lays out only the texts it shows.
  void makeRows(bool inViewOnly, size_t most);
  bool rowInView(const ChengJiuRow& row) const;
  void forgetRows();

  std::vector<ChengJiuRow> rowsToMake;
  engine::ScrollView* rowsView = nullptr;  // not retained
  engine::Node* rowsPanel = nullptr;       // not retained
};

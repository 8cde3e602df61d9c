// The achievements panel and its help box, both built from layout files.
#include <algorithm>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/ChengJiu.h"
#include "screens/ChengJiuRowNode.h"
#include "screens/HelpBox.h"

namespace {

constexpr const char* kPanelFile = "res/chengjiu.csb";
constexpr const char* kHelpFile = "res/help.csb";
constexpr int kPanelZ = 99999;
constexpr int kHelpZ = 999999;
// What the panel's help button asks for.
constexpr int kHelpHeight = 300;
constexpr const char* kHelpKey = "chengjiu";
// The help box's middle picture is this tall; it is stretched to the height asked for.

engine::Node* findIn(engine::Node* root, const char* name, const char* file) {
  engine::Node* node = root ? engine::seekNodeByName(root, name) : nullptr;
  if (!node) engine::log(engine::LogLevel::Warning, "%s: no \"%s\"", file, name);
  return node;
}

}  // namespace

void ChengJiu::OpenChengJiu(engine::Node* parent) {
  if (!parent) return;
  MyClass* root = loadMyClassRoot(kPanelFile, "chengjiu");
  if (!root) return;
  panelRoot = root;
  helpRoot = nullptr;
  parent->addChild(panelRoot, kPanelZ);
  panelRoot->setCallBackFunc(this, engine::callfuncNSelector(&ChengJiu::ChengJiuAn));

  rowNodes.fill(nullptr);
  auto* scroll = dynamic_cast<engine::ScrollView*>(findIn(panelRoot, "ScrollView_1", kPanelFile));
  engine::Node* inner = findIn(scroll, "Panel_1_9", kPanelFile);
  if (!scroll || !inner) return;
  ChengJiuPanelLayout layout = layoutPanel();
  for (const ChengJiuRow& row : layout.rows) {
    engine::Node* node = createChengJiuRowNode(row);
    inner->addChild(node);
    rowNodes[row.record] = node;
  }
  scroll->setInnerContainerSize(layout.innerSize);
  inner->setPosition(layout.innerPosition);
}

std::vector<std::string> ChengJiu::rowPictures() {
  std::vector<std::string> pictures;
  for (const ChengJiuRow& row : layoutPanel().rows)
    for (std::string& picture : chengJiuRowPictures(row))
      if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
        pictures.push_back(std::move(picture));
  return pictures;
}

void ChengJiu::setCallBackFunc(engine::Node* owner, engine::SelCallFuncN callback) {
  hasCloseCallback = true;
  closeOwner = owner;
  closeCallback = callback;
}

void ChengJiu::ChengJiuAn(engine::Node*) {
  if (!panelRoot) return;
  const std::string& name = panelRoot->callbackName;
  if (name == "wen") {
    Openhelp(kHelpHeight, kHelpKey);
  } else if (name == "X") {
    // The owner may let go of this object in its callback.
    engine::RefPtr<ChengJiu> keep(this);
    if (hasCloseCallback && closeOwner && closeCallback) {
      closedBy = name;  // the owner reads which button closed the panel
      (closeOwner->*closeCallback)(this);
    } else {
      panelRoot->removeFromParent();
    }
    // Whoever closed it, the panel's nodes are gone from here on.
    panelRoot = nullptr;
    helpRoot = nullptr;
    rowNodes.fill(nullptr);
  }
}

void ChengJiu::Openhelp(int height, const std::string& key) {
  if (!panelRoot) return;
  helpRoot = buildHelpBox(panelRoot, kHelpZ, height, Loadtext(engine::format("help_%s_name", key.c_str())),
                          Loadtext(engine::format("help_%s_text", key.c_str())), "chengjiu", kHelpFile);
  if (helpRoot) helpRoot->setCallBackFunc(this, engine::callfuncNSelector(&ChengJiu::CallBack_help));
}

void ChengJiu::CallBack_help(engine::Node*) {
  if (!helpRoot) return;
  helpRoot->removeFromParent();
  helpRoot = nullptr;
}

std::string ChengJiu::Loadtext(const std::string& key) const {
  const engine::Value* text = textDict.find(key);
  return text ? text->asString() : std::string();
}

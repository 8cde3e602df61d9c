// The achievements panel and its help box, both built from layout files.
#include <algorithm>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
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
// Four a frame: the game's forty-odd rows are all made within ten frames, before the opening panel
// stands.
constexpr size_t kRowsMadeAFrame = 4;
constexpr const char* kRowsTimer = "chengjiu_rows";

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

  forgetRows();
  auto* scroll = dynamic_cast<engine::ScrollView*>(findIn(panelRoot, "ScrollView_1", kPanelFile));
  engine::Node* inner = findIn(scroll, "Panel_1_9", kPanelFile);
  if (!scroll || !inner) return;
  ChengJiuPanelLayout layout = layoutPanel();
  scroll->setInnerContainerSize(layout.innerSize);
  inner->setPosition(layout.innerPosition);
  rowsView = scroll;
  rowsPanel = inner;
  rowsToMake = std::move(layout.rows);
  makeRows(true, rowsToMake.size());
  if (rowsToMake.empty()) return;

  // The panel's timers and the view's listener go with the panel; this object outlives neither.
  engine::RefPtr<ChengJiu> keep(this);
  MyClass* panel = panelRoot;
  scroll->addEventListener([keep, panel](engine::Ref*, engine::ScrollView::EventType type) {
    if (type == engine::ScrollView::EventType::ContainerMoved && keep->panelRoot == panel)
      keep->makeRows(true, keep->rowsToMake.size());
  });
  panel->schedule(
      [keep, panel](float) {
        if (keep->panelRoot == panel) keep->makeRows(false, kRowsMadeAFrame);
        if (keep->panelRoot != panel || keep->rowsToMake.empty()) panel->unschedule(kRowsTimer);
      },
      0, kRowsTimer);
}

void ChengJiu::makeRows(bool inViewOnly, size_t most) {
  size_t made = 0;
  auto row = rowsToMake.begin();
  while (row != rowsToMake.end() && made < most) {
    if (inViewOnly && !rowInView(*row)) {
      ++row;
      continue;
    }
    engine::Node* node = createChengJiuRowNode(*row);
    rowsPanel->addChild(node);
    rowNodes[row->record] = node;
    row = rowsToMake.erase(row);
    ++made;
  }
}

bool ChengJiu::rowInView(const ChengJiuRow& row) const {
  if (!rowsView->isClippingEnabled()) return true;
  // The row's box in the view's own space, where the view shows its content rectangle.
  engine::AffineTransform toView = engine::AffineTransform::identity();
  for (const engine::Node* node = rowsPanel; node != rowsView; node = node->getParent()) {
    if (!node) return true;
    toView = node->getNodeToParentTransform() * toView;
  }
  engine::Rect box = chengJiuRowBox(row);
  // A glyph's edge may reach a little past the row's picture.
  constexpr float kMargin = 8;
  box.origin -= engine::Vec2(kMargin, kMargin);
  box.size = {box.size.width + 2 * kMargin, box.size.height + 2 * kMargin};
  const engine::Size& view = rowsView->getContentSize();
  return toView.applyToRect(box).intersectsRect({0, 0, view.width, view.height});
}

void ChengJiu::forgetRows() {
  rowNodes.fill(nullptr);
  rowsToMake.clear();
  rowsView = nullptr;
  rowsPanel = nullptr;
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
    forgetRows();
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

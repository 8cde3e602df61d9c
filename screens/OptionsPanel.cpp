/*
 * Turns the presses on the options layout into changes of settings, pages and message boxes. The
 * layout's root reports each press to one handler, which reads the control's name from the root
 * and passes it through a series of independent steps, most of which ignore it. Settings are
 * changed and stored by the rules in OptionsRules, then shown and sent to the audio engine here.
 * Every name but "ok" also goes to the owner; "ok" ends the panel's work and hands it back.
 */
#include "screens/OptionsPanel.h"

#include "common/AppPaths.h"
#include "common/MyClass.h"
#include "common/UiSounds.h"
#include "common/UploadScene.h"
#include "common/WeiXinShare.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/OptionsOwner.h"

namespace {

// The value of promptState between a logout and the closing of its message, when closing means
// more than hiding the box.
constexpr int kLoggedOut = 101;
// Pages are hidden by moving them far to the right; their visible flag stays as it is.
const engine::Vec2 kHidden(2000, 0);

// Pages shown and hidden by the controls, in the order the handler runs them.
struct PageMove {
  const char* control;
  const char* page;
  engine::Vec2 position;
};
const PageMove kPageMoves[] = {
    {"an5", "Panel_3", {0, 0}}, {"an6", "Panel_4", {0, 0}}, {"X1", "Panel_3", kHidden},
    {"X2", "Panel_4", kHidden}, {"an4", "Panel_5", {0, 0}}, {"helpX", "Panel_5", {2000, 99990}},
};

// Controls that open a page of the app's Java side.
struct JavaPage {
  const char* control;
  void (*open)();
};
const JavaPage kJavaPages[] = {
    {"an8", WeiXinShare::OpenCancelAccount},
    {"chongzhi_youxi", WeiXinShare::OpenPrivacy},
    {"shangchuan", WeiXinShare::OpenLicense},
};

// Controls whose only answer is that the feature is closed.
struct ClosedFeature {
  const char* control;
  const char* key;
};
const ClosedFeature kClosedFeatures[] = {{"yinsi", "ERR_gongneng_closed_3"}, {"zhuxiao", "ERR_gongneng_closed_4"}};

std::string textOf(const char* file, const std::string& key) {
  return engine::readPropertyListFile(file).at(key).asString();
}

// A missing node or one that is not a text is passed over, so callers need not check what a lookup
// found.
void setText(engine::Node* node, const std::string& words) {
  if (auto* text = dynamic_cast<engine::Text*>(node)) text->setString(words);
}

void show(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// Returns null if the layout cannot be loaded, after releasing the half-built panel. A finished
// panel is autoreleased, so the caller has to add it to a parent to keep it.
OptionsPanel* OptionsPanel::create(OptionsOwner& owner) {
  auto* panel = new OptionsPanel(owner);
  if (!panel->init() || !panel->build()) {
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

bool OptionsPanel::build() {
  root = loadMyClassRoot("res/Options.csb", "options");
  if (!root) return false;
  root->setPosition(0, 0);
  addChild(root);
  root->setCallBackFunc(this, engine::callfuncNSelector(&OptionsPanel::CallBack_Options_an));
  settings = storedOptions();
  engine::Node* page = part("Panel_2");
  setText(page ? engine::seekNodeByName(page, "Text_yinxiao") : nullptr, engine::format("%d", settings.yinXiao));
  setText(page ? engine::seekNodeByName(page, "Text_yinyue") : nullptr, engine::format("%d", settings.yinYue));
  refreshMarks();
  show(part("shangchuancundang"), false);
  show(part("zhuxiaozhanghao"), false);
  return true;
}

engine::Node* OptionsPanel::part(const char* name) const {
  return root ? engine::seekNodeByName(root, name) : nullptr;
}

void OptionsPanel::place(const char* name, engine::Vec2 position) const {
  if (engine::Node* node = part(name)) node->setPosition(position);
}

// Shows one mark of each group and hides the rest: with liangDu 2, "Text_liangdu_2" is visible and
// 1 and 3 are not.
void OptionsPanel::refreshMarks() const {
  engine::Node* page = part("Panel_2");
  if (!page) return;
  for (int level = 1; level <= 3; ++level)
    show(engine::seekNodeByName(page, engine::format("Text_liangdu_%d", level)), level == settings.liangDu);
  for (int value = 1; value <= 2; ++value)
    show(engine::seekNodeByName(page, engine::format("Text_z_%d", value)), value == settings.teXiao);
}

void OptionsPanel::applySetting(const std::string& name) {
  const OptionsChange change = applyOptionsControl(settings, name);
  // The name belongs to no setting, or the value is already at its limit; nothing is stored or
  // redrawn.
  if (change == OptionsChange::None) return;
  storeOptions(settings, change);
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  engine::Node* page = part("Panel_2");
  if (change == OptionsChange::YinXiao || change == OptionsChange::All)
    setText(page ? engine::seekNodeByName(page, "Text_yinxiao") : nullptr, engine::format("%d", settings.yinXiao));
  if (change == OptionsChange::YinYue || change == OptionsChange::All)
    setText(page ? engine::seekNodeByName(page, "Text_yinyue") : nullptr, engine::format("%d", settings.yinYue));
  // The defaults reach the sounds when the scene's view is next built.
  if (change == OptionsChange::YinXiao) audio.setEffectsVolume(static_cast<float>(settings.yinXiao) / 10);
  // The settings run from 0 to 10 and the engine takes a fraction, so 7 becomes 0.7.
  if (change == OptionsChange::YinYue) audio.setMusicVolume(static_cast<float>(settings.yinYue) / 10);
}

// Shows the box as a plain notice: the single button is on and the two answer buttons of a
// question are off.
void OptionsPanel::showMessage(const std::string& title, const std::string& body) {
  setText(part("Text_name7"), title);
  setText(part("Text_7"), body);
  if (auto* text = dynamic_cast<engine::Text*>(part("Text_7"))) text->setFontSize(28);
  show(part("Button_7"), true);
  show(part("Button_q1"), false);
  show(part("Button_q2"), false);
  place("Panel_7", {0, 0});
}

void OptionsPanel::closeMessageBox() {
  // Without a logout the box is just hidden. After one, the login status decides: if it is not 0,
  // the box stays with the failure text and promptState returns to 0, so the next close hides it.
  // If it is 0, the restart file is written and the game exits.
  if (promptState != kLoggedOut) {
    place("Panel_7", kHidden);
  } else if (WeiXinShare::GetCurrentLoginStatus() != 0) {
    place("Panel_7", {0, 0});
    setText(part("Text_name7"), textOf("fonts/string.xml", "zhuxiaoshibai"));
    setText(part("Text_7"), textOf("fonts/string.xml", "zhuxiaoshibai1"));
    promptState = 0;
  } else {
    const std::string restart = "go_restart";
    // Must be written before the exit call below.
    UploadScene::getInstance()->SaveDataFile(AppPaths::preferenceFolder() + "restart_key", restart.data(),
                                             static_cast<int>(restart.size()));
    WeiXinShare::GoExitGame();
  }
}

bool OptionsPanel::resetBoxes(const std::string& name) const {
  const auto hide = [this](const char* box) {
    if (engine::Node* node = part(box)) node->setPositionX(2000);
  };
  if (name == "c2_t1") hide("Panel_c2");
  if (name == "c3_t1" || name == "c3_t2" || name == "c4_t1") hide("Panel_c4");
  return name == "c3_t1";
}

void OptionsPanel::CallBack_Options_an(engine::Node* sender) {
  // Only the layout's root carries the name of the pressed control in callbackName.
  if (sender != root) return;
  const std::string name = root->callbackName;
  if (name == "ok") {
    // The root is detached first, so it cannot call a panel the owner is removing. Nothing of the
    // panel is used after closeOptions.
    root->setCallBackFunc(nullptr, nullptr);
    owner.closeOptions(*this);
    return;
  }
  engine::AudioEngine::instance().playEffect(kPanelCloseSound);
  applySetting(name);
  for (const PageMove& move : kPageMoves) {
    if (name == move.control) place(move.page, move.position);
  }
  for (const JavaPage& page : kJavaPages) {
    if (name == page.control) page.open();
  }
  refreshMarks();
  if (name == "help1" || name == "help2" || name == "help3") {
    engine::Node* help = part("Panel_5");
    for (int k = 1; k <= 3; ++k) {
      // The last character picks the page: "help2" puts "ScrollView_2" in place and moves the
      // other two away.
      const bool chosen = name.back() == static_cast<char>('0' + k);
      if (engine::Node* page = help ? engine::seekNodeByName(help, engine::format("ScrollView_%d", k)) : nullptr)
        page->setPosition(chosen ? engine::Vec2(0, -70) : kHidden);
    }
  }
  // The steps below still use this panel, so the owner must not destroy it during this call.
  owner.optionsControl(*this, name);
  for (const ClosedFeature& closed : kClosedFeatures) {
    if (name == closed.control) showMessage("ERROR", textOf("text.xml", closed.key));
  }
  if (name == "q2") {
    show(part("Button_7"), true);
    show(part("Button_q1"), false);
    show(part("Button_q2"), false);
    place("Panel_7", kHidden);
  }
  if (name == "q1") {
    WeiXinShare::MorvaneLogout();
    showMessage(textOf("fonts/string.xml", "zhuxiaochenggong"), textOf("fonts/string.xml", "zhuxiaochenggong1"));
    // Set only after the logout, so that the next "X7" checks whether it succeeded.
    promptState = kLoggedOut;
  }
  if (name == "X7") closeMessageBox();
}

#include "common/AppPaths.h"
#include "common/MyClass.h"
#include "common/UiSounds.h"
#include "common/UploadScene.h"
#include "common/WeiXinShare.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "map/MapLightNode.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/panels/OptionsRules.h"

namespace {

constexpr int kOptionsZ = 100;
constexpr int kLoggedOut = 101;
const engine::Vec2 kHidden(2000, 0);

engine::Node* find(engine::Node* root, const char* name) {
  return root ? engine::seekNodeByName(root, name) : nullptr;
}

void place(engine::Node* root, const char* name, engine::Vec2 position) {
  if (engine::Node* node = find(root, name)) node->setPosition(position);
}

void hideX(engine::Node* root, const char* name) {
  if (engine::Node* node = find(root, name)) node->setPositionX(2000);
}

void setText(engine::Node* root, const char* name, const std::string& words) {
  if (auto* text = dynamic_cast<engine::Text*>(find(root, name))) text->setString(words);
}

void showNamed(engine::Node* root, const char* name, bool visible) {
  if (engine::Node* node = find(root, name)) node->setVisible(visible);
}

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

std::string textOf(const char* file, const std::string& key) {
  return engine::readPropertyListFile(file).at(key).asString();
}

}  // namespace

void MapScene::soundButtonCallback(engine::Ref*) {
  OpenOptions(-1);
}

void MapScene::OpenOptions(float how) {
  // A second opening while the panel is up does nothing.
  if (how >= 0 || optionsNode) return;
  engine::AudioEngine::instance().playEffect(kPanelOpenSound);
  yinXiao = MapSave::yinXiao();
  yinYue = MapSave::yinYue();
  liangDu = MapSave::liangDu();
  teXiao = MapSave::teXiao();
  MyClass* root = loadMyClassRoot("res/Options.csb", "map");
  if (!root) return;
  optionsNode = root;
  root->setPosition(0, 0);
  addChild(root, kOptionsZ);
  root->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::CallBack_Options_an));
  optionsPromptState = 0;
  engine::Node* settings = find(root, "Panel_2");
  setText(settings, "Text_yinxiao", engine::format("%d", yinXiao));
  setText(settings, "Text_yinyue", engine::format("%d", yinYue));
  refreshOptionsMarks();
  showNamed(settings, "shangchuancundang", false);
  showNamed(settings, "zhuxiaozhanghao", false);
}

void MapScene::refreshOptionsMarks() {
  engine::Node* settings = find(optionsNode, "Panel_2");
  for (int level = 1; level <= 3; ++level) {
    showNamed(settings, engine::format("Text_liangdu_%d", level).c_str(), level == liangDu);
  }
  for (int value = 1; value <= 2; ++value)
    showNamed(settings, engine::format("Text_z_%d", value).c_str(), value == teXiao);
}

void MapScene::CallBack_Options_an(engine::Node* sender) {
  auto* root = dynamic_cast<MyClass*>(sender);
  if (!root || root != optionsNode) return;
  const std::string name = root->callbackName;
  if (name == "ok") {
    const int opacity = darknessOpacity(MapSave::liangDu());
    if (opacity >= 0 && lightStencil) lightStencil->setDarkness(static_cast<uint8_t>(opacity));
    optionsNode = nullptr;
    root->removeFromParent();
    return;
  }
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  audio.playEffect(kPanelCloseSound);
  engine::Node* settings = find(root, "Panel_2");
  OptionsSettings values{yinXiao, yinYue, liangDu, teXiao};
  switch (applyOptionsControl(values, name)) {
    case OptionsChange::YinXiao:
      MapSave::setYinXiao(values.yinXiao);
      setText(settings, "Text_yinxiao", engine::format("%d", values.yinXiao));
      audio.setEffectsVolume(static_cast<float>(values.yinXiao) / 10);
      break;
    case OptionsChange::YinYue:
      MapSave::setYinYue(values.yinYue);
      setText(settings, "Text_yinyue", engine::format("%d", values.yinYue));
      audio.setMusicVolume(static_cast<float>(values.yinYue) / 10);
      break;
    case OptionsChange::LiangDu:
      MapSave::setLiangDu(values.liangDu);
      break;
    case OptionsChange::TeXiao:
      MapSave::setTeXiao(values.teXiao);
      break;
    case OptionsChange::All:
      // The sounds follow the stored volumes when the map view is next built.
      MapSave::setYinXiao(values.yinXiao);
      MapSave::setYinYue(values.yinYue);
      MapSave::setLiangDu(values.liangDu);
      MapSave::setTeXiao(values.teXiao);
      setText(settings, "Text_yinxiao", engine::format("%d", values.yinXiao));
      setText(settings, "Text_yinyue", engine::format("%d", values.yinYue));
      break;
    case OptionsChange::None:
      break;
  }
  yinXiao = values.yinXiao;
  yinYue = values.yinYue;
  liangDu = values.liangDu;
  teXiao = values.teXiao;
  for (const PageMove& move : kPageMoves) {
    if (name == move.control) place(root, move.page, move.position);
  }
  if (name == "an8") WeiXinShare::OpenCancelAccount();
  if (name == "chongzhi_youxi") WeiXinShare::OpenPrivacy();
  if (name == "shangchuan") WeiXinShare::OpenLicense();
  refreshOptionsMarks();
  if (name == "help1" || name == "help2" || name == "help3") {
    engine::Node* help = find(root, "Panel_5");
    for (int k = 1; k <= 3; ++k) {
      const bool chosen = name.back() == static_cast<char>('0' + k);
      place(help, engine::format("ScrollView_%d", k).c_str(), chosen ? engine::Vec2(0, -70) : kHidden);
    }
  }
  if (name == "c2_t1") hideX(root, "Panel_c2");
  if (name == "c3_t1") {
    hideX(root, "Panel_c4");
    CheckChongzhi();
  }
  if (name == "c3_t2" || name == "c4_t1") hideX(root, "Panel_c4");
  if (name == "yinsi") showOptionsMessage("ERROR", textOf("text.xml", "ERR_gongneng_closed_3"));
  if (name == "zhuxiao") showOptionsMessage("ERROR", textOf("text.xml", "ERR_gongneng_closed_4"));
  if (name == "q2") {
    showNamed(root, "Button_7", true);
    showNamed(root, "Button_q1", false);
    showNamed(root, "Button_q2", false);
    place(root, "Panel_7", kHidden);
  }
  if (name == "q1") {
    WeiXinShare::MorvaneLogout();
    showOptionsMessage(textOf("fonts/string.xml", "zhuxiaochenggong"), textOf("fonts/string.xml", "zhuxiaochenggong1"));
    optionsPromptState = kLoggedOut;
  }
  if (name == "X7") {
    if (optionsPromptState != kLoggedOut) {
      place(root, "Panel_7", kHidden);
    } else if (WeiXinShare::GetCurrentLoginStatus() != 0) {
      place(root, "Panel_7", {0, 0});
      setText(root, "Text_name7", textOf("fonts/string.xml", "zhuxiaoshibai"));
      setText(root, "Text_7", textOf("fonts/string.xml", "zhuxiaoshibai1"));
      optionsPromptState = 0;
    } else {
      const std::string restart = "go_restart";
      UploadScene::getInstance()->SaveDataFile(AppPaths::preferenceFolder() + "restart_key", restart.data(),
                                               static_cast<int>(restart.size()));
      WeiXinShare::GoExitGame();
    }
  }
}

void MapScene::showOptionsMessage(const std::string& title, const std::string& body) {
  setText(optionsNode, "Text_name7", title);
  setText(optionsNode, "Text_7", body);
  if (auto* text = dynamic_cast<engine::Text*>(find(optionsNode, "Text_7"))) text->setFontSize(28);
  showNamed(optionsNode, "Button_7", true);
  showNamed(optionsNode, "Button_q1", false);
  showNamed(optionsNode, "Button_q2", false);
  place(optionsNode, "Panel_7", {0, 0});
}

void MapScene::CheckChongzhi() {
  place(optionsNode, "Panel_c3", {0, 0});
}

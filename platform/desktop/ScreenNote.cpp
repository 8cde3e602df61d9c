#include "platform/desktop/PhonePageNote.h"

#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"

namespace host {
namespace {

constexpr const char* kNoteName = "phone_page_note";
// Over every panel of every scene.
constexpr int kNoteZ = 99999999;
constexpr float kShownSeconds = 2.5f;

}  // namespace

void showPhonePageNote(const std::string& line) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  // A second tap replaces the line instead of stacking another over it.
  if (engine::Node* old = scene->getChildByName(kNoteName)) old->removeFromParent();
  engine::Label* note = engine::Label::createWithTTF(line, UploadUserdata::getInstance()->getFontname(), 28, {680, 0},
                                                     engine::TextHAlignment::Center);
  note->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  note->setPosition(360, 600);
  scene->addChild(note, kNoteZ, kNoteName);
  note->runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds), engine::FadeOut::create(0.3f),
                                           engine::RemoveSelf::create()));
}

}  // namespace host

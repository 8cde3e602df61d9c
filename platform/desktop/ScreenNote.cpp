/*
 * Puts a one-line label on the running scene and leaves its removal to the label's own actions, so
 * that callers keep no pointer to it.
 */
#include "platform/desktop/ScreenNote.h"

#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"

namespace host {
namespace {

// Over every panel of every scene.
constexpr int kNoteZ = 99999999;

}  // namespace

void showScreenNote(const ScreenNoteKind& kind, const std::string& line, float seconds) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return;
  // The node name identifies the kind: a newer note takes the place of one with the same name, and
  // notes of other kinds stay up.
  if (engine::Node* old = scene->getChildByName(kind.name)) old->removeFromParent();
  engine::Label* note = engine::Label::createWithTTF(line, UploadUserdata::getInstance()->getFontname(), 28, {680, 0},
                                                     engine::TextHAlignment::Center);
  note->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  note->setPosition(360, kind.y);
  scene->addChild(note, kNoteZ, kind.name);
  // The steps run in turn: at its full 6 seconds a save note is removed after 6.3.
  note->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::FadeOut::create(0.3f),
                                           engine::RemoveSelf::create()));
}

}  // namespace host

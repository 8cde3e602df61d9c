/*
 * Carries out on screen what the map's script steps ask for and tells the interpreter when a step
 * is done. Many methods here return while their show is still running; its end arrives later
 * through a timer, the last action of a sequence or a tap, which then calls back into the
 * interpreter. Nodes are mostly found again by name or tag instead of being kept in members, so a
 * name set in one method is often a key for another. A decoration node's tag is its index in
 * state.decorations, which ties the picture to the state that is stored for it.
 */
#include "common/GameFonts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"
#include "map/CrumblingWalls.h"
#include "map/Decorations.h"
#include "map/LineFit.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapSounds.h"
#include "map/TapMenus.h"
#include "map/animations/ActionList.h"
#include "map/animations/ActionSteps.h"
#include "model/ContainerRules.h"
#include "screens/MiniGames.h"

// What the script events show on the map: animations, decorations, the view, panels of text.

namespace {

constexpr int kEventZ = 99999999;
constexpr int kMinimapTag = 2222;
constexpr int kLeadTorchTag = 10;

// The scale factors are the screen's width and height in points, so a picture of one point by one
// point comes out as exactly 720 by 1280.
engine::Sprite* stretched(const std::string& picture) {
  auto* sprite = engine::Sprite::create(picture);
  sprite->setScaleX(720);
  sprite->setScaleY(1280);
  return sprite;
}

// The picture of a prompt, or its looked-up text in a box of the given size: centred when it is
// short, from the left when it is longer than 53 bytes.
engine::Node* promptContent(const MapScene& scene, const MyEventPrompt& prompt, float fontSize, engine::Size box) {
  // Despite its name, text holds a picture's file and wins over secondText, which is a key for the
  // look-up. With both empty the result is null, and the callers then show their board or veil
  // bare.
  if (!prompt.text.empty()) return engine::Sprite::create(prompt.text);
  if (prompt.secondText.empty()) return nullptr;
  const std::string words = scene.text(prompt.secondText);
  // The limit counts bytes, not characters: at three bytes each in UTF-8, 17 Chinese characters
  // (51 bytes) are centred and 18 (54 bytes) start from the left.
  return engine::Label::createWithTTF(
      words, kPlainFont, fontSize, box,
      words.size() <= 53 ? engine::TextHAlignment::Center : engine::TextHAlignment::Left,
      engine::TextVAlignment::Center);
}

// Fades a speech line's label and portrait in; the portrait then keeps pulsing while it is shown.
void fadeInSpeechLine(engine::Node* background, size_t line) {
  background->getChildByName(engine::format("label_%zu", line))->runAction(engine::FadeTo::create(1, 255));
  // An endless action cannot be a step of a sequence, as it never finishes, so a callback starts
  // the pulse once the one-second fade-in is over.
  auto* pulse = engine::CallFuncN::create([](engine::Node* portrait) {
    portrait->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.5f, 150), engine::FadeTo::create(1.5f, 255))));
  });
  background->getChildByName(engine::format("people_img_%zu", line))
      ->runAction(engine::Sequence::create(engine::FadeTo::create(1, 255), pulse));
}

}  // namespace

// Starts a step's animations side by side. Only the first entry's timer reports back through
// eventActionCallBack, and the result says whether that timer was set: false means the first entry
// found no target and no callback will come, even if later entries did start.
bool MapScene::runActions(const std::vector<MyEventAction>& actions) {
  const engine::Vec2 found = state.currentScript.foundAt;
  const engine::Vec2 home = state.getScriptPointByScriptId(state.currentScript);
  const int side = approachDirection(found, state.leadPoint);
  const bool torchLit = state.currentLighting && state.currentLighting->picture == "huoba.png";
  bool firstStarted = false;
  for (size_t i = 0; i < actions.size(); ++i) {
    // Worked on as a copy, because the target may be made absolute and getActionById replaces the
    // entry; the script's own list stays as it was.
    MyEventAction entry = actions[i];
    const char* prefix = entry.actionId == 26 ? "t_sprite" : "d_sprite";
    engine::Node* target = nullptr;
    if (entry.spriteName == "lead") {
      target = leadNode;
      if (torchLit) {
        if (engine::Node* torch = leadNode->getChildByTag(kLeadTorchTag)) torch->setVisible(false);
      }
      leadNode->stopAllActions();
    } else if (entry.spriteName == "lead_point") {
      target = mapNode->getChildByName(decorationNodeName(prefix, state.leadPoint));
    } else if (!entry.spriteName.empty()) {
      target = mapNode->getChildByName(entry.spriteName);
    } else if (!entry.secondName.empty()) {
      target = entry.secondName.find(".csb") != std::string::npos
                   ? engine::LayoutLoader::getInstance().createNode(entry.secondName)
                   : engine::Sprite::create(entry.secondName);
      target->setAnchorPoint(engine::Vec2(0, 0));
      target->setPosition(entry.tile == engine::Vec2(-1, -1) ? found : entry.tile);
      mapNode->addChild(target, 2);
    } else {
      engine::Vec2 tile = entry.tile;
      // A tile of (-1, -1) means none is given, and a target of (-100, -100) likewise. A given
      // target is an offset from the script's tile: with the script at (12, 7) and a target of (1,
      // 0), both target and tile become (13, 7). With neither given, the script's own tile is
      // used, or its home point if that is (-1, -1) too.
      if (tile == engine::Vec2(-1, -1) && !(entry.target == engine::Vec2(-100, -100))) {
        entry.target = entry.target + state.currentScript.tile;
        tile = entry.target;
      } else if (tile == engine::Vec2(-1, -1)) {
        tile = state.currentScript.tile == engine::Vec2(-1, -1) ? home : state.currentScript.tile;
      }
      target = mapNode->getChildByName(decorationNodeName(prefix, tile));
    }
    if (!target) continue;
    // A decoration may itself be rotated, so the side the lead comes from is converted by that
    // rotation. The lead and action 26 take the side as it is.
    const int direction = entry.spriteName != "lead" && entry.actionId != 26
                              ? turnedDirection(side, target->getRotation(), !(home == found), TurnBelowOne::WrapRound)
                              : side;
    // Ids above 10000 are handed the root, the lead and the target themselves; the first entry's
    // timer also puts the lead back to standing after one of them.
    entry = entry.actionId > 10000 ? ActionList::getActionById(entry, direction, rootNode, leadNode, {target})
                                   : ActionList::getActionById(entry, direction);
    if (entry.actionId != 26) {
      if (entry.removeWhenDone) target->stopAllActions();
      if (entry.action) target->runAction(entry.action);
    }
    // The parameter counts frames at 30 a second, so 45 gives 1.5 seconds; without the cast the
    // division would drop the half.
    const float seconds = static_cast<float>(entry.actionParam) / 30;
    if (i == 0) {
      firstStarted = true;
      // The timer's copy of this reference keeps the node alive until it fires, even if the node
      // has left the map by then.
      engine::RefPtr<engine::Node> kept(target);
      scheduleOnce(
          [this, entry, kept, torchLit](float) {
            if (torchLit) {
              if (engine::Node* torch = leadNode->getChildByTag(kLeadTorchTag)) torch->setVisible(true);
            }
            if (entry.removeWhenDone && entry.spriteName != "lead") {
              kept->stopAllActions();
              kept->removeFromParent();
            }
            if (entry.spriteName == "lead" || entry.actionId > 10000) stand(0);
            // The tag is the index into state.decorations, so it is checked against the list's
            // size. A decorationState of -1 leaves the stored state alone; 45 is stored as
            // "43_45", the last two frames of the range apart by 2.
            const int tag = kept->getTag();
            if (entry.updateDecoration && entry.decorationState != -1 && tag >= 0 &&
                tag < static_cast<int>(state.decorations.size())) {
              state.decorations[tag].state = engine::format("%d_%d", entry.decorationState - 2, entry.decorationState);
            }
            // Comes last, so that the interpreter goes on only after the node and the stored state
            // have been settled.
            interpreter.eventActionCallBack();
          },
          seconds, engine::format("%d_%d", state.currentScript.id, state.currentScript.currentStep));
    } else if (entry.spriteName == "lead") {
      // Later entries do not report back; for the lead they only need the return to standing when
      // their own time is up.
      scheduleOnce([this](float) { stand(0); }, seconds, engine::format("stand_%zu", i));
    }
    if (const int sound = actionSoundNumber(entry.actionId, state.currentScript.id)) yinxiao(sound);
    const int id = entry.actionId;
    if (id == 24) crumbleWallsAround(cellOf(found));
    if ((id == 1 || id == 15 || id == 41 || id == 45 || id == 46) && SearchOpenedGuancai(target->getTag())) {
      countAchievement(5, 5);
    }
  }
  return firstStarted;
}

// Swaps each affected wall for its rubble with a three-second cross-fade. The rubble takes over
// the old wall's name and tag, so it answers for the same tile and the same entry of
// state.decorations.
void MapScene::crumbleWallsAround(Cell blasted) {
  for (const CrumblingWall& wall : crumblingWalls(state.mapTiles, blasted)) {
    const std::string name = decorationNodeName(
        "d_sprite", engine::Vec2(static_cast<float>(wall.cell.column), static_cast<float>(wall.cell.row)));
    engine::Node* old = mapNode->getChildByName(name);
    // A wall without a node is passed over altogether: it gets no rubble and its stored state does
    // not change.
    if (!old) continue;
    const int tag = old->getTag();
    // The old wall gives up its name at once, so look-ups find the rubble while the wall fades.
    old->setName("");
    old->runAction(engine::Sequence::create(engine::FadeTo::create(3, 0), engine::RemoveSelf::create()));
    // The mask picks both picture and state: mask 3 shows a0003.png and stores "30_30", mask 12
    // shows a0012.png and stores "120_120".
    auto* rubble = engine::Sprite::create(engine::format("donghua/qiangkuai/a00%02d.png", wall.mask));
    rubble->setAnchorPoint(engine::Vec2(0, 0));
    rubble->setName(name);
    rubble->setPosition(cellToPixels(wall.cell) - engine::Vec2(50, 50));
    rubble->setTag(tag);
    rubble->setOpacity(0);
    mapNode->addChild(rubble, 3);
    rubble->runAction(engine::FadeTo::create(3, 255));
    if (tag >= 0 && tag < static_cast<int>(state.decorations.size())) {
      state.decorations[tag].state = engine::format("%d_%d", 10 * wall.mask, 10 * wall.mask);
    }
  }
  saveDecorationsState();
}

// Gives the tag of the decoration on a tile, having it built first if it has no node yet. The
// second look-up asks for d_sprite even when a tile sprite was wanted, so the tag may come from
// the other kind.
std::optional<int> MapScene::findDecoration(engine::Vec2 tile, bool tileSprite) {
  engine::Node* node = mapNode->getChildByName(decorationNodeName(tileSprite ? "t_sprite" : "d_sprite", tile));
  if (!node) {
    addDecorations(std::vector<engine::Vec2>{tile});
    node = mapNode->getChildByName(decorationNodeName("d_sprite", tile));
  }
  if (!node) return std::nullopt;
  return node->getTag();
}

// Unlike findDecoration this builds nothing: with no node, or a tag outside state.decorations, it
// returns quietly. The tag is needed because the animation file is stored with the decoration, not
// the node.
void MapScene::playDecorationFrames(engine::Vec2 tile, bool tileSprite, int first, int last, bool loop) {
  engine::Node* node = mapNode->getChildByName(decorationNodeName(tileSprite ? "t_sprite" : "d_sprite", tile));
  if (!node) node = mapNode->getChildByName(decorationNodeName("d_sprite", tile));
  const int tag = node ? node->getTag() : -1;
  if (tag < 0 || tag >= static_cast<int>(state.decorations.size())) return;
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(state.decorations[tag].animFile);
  node->stopAllActions();
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(first, last, loop);
}

// Returns the rotation the turn will end at, before it has run: by 90 from 270 gives 360, not
// reduced to 0. An empty result means no node was found, and then no callback follows even if
// endsStep is set.
std::optional<float> MapScene::rotateDecoration(engine::Vec2 tile, bool by, float angle, float seconds, bool endsStep) {
  engine::Node* node = mapNode->getChildByName(decorationNodeName("d_sprite", tile));
  if (!node) return std::nullopt;
  const float rotation = by ? node->getRotation() + angle : angle;
  // The two action types need a common base for the conditional to compile. Both are finite, which
  // the cast back for the sequence below relies on.
  engine::Action* turn = by ? static_cast<engine::Action*>(engine::RotateBy::create(seconds, angle))
                            : static_cast<engine::Action*>(engine::RotateTo::create(seconds, angle));
  if (endsStep) {
    node->runAction(
        engine::Sequence::create(static_cast<engine::FiniteTimeAction*>(turn),
                                 engine::CallFunc::create([this] { interpreter.eventRotatingSpritesCallBack(); })));
  } else {
    node->runAction(turn);
  }
  return rotation;
}

void MapScene::showRoomFrom(engine::Vec2 tile, int room) {
  showMapTile(tile, room);
}

void MapScene::redrawFogAndLight() {
  updateFogAllScene();
  drawLight(state.currentLighting.get());
}

void MapScene::jumpLeadTo(engine::Vec2 tile) {
  delDecorations();
  moveToPoint(tile);
  rootNode->removeChildByTag(kMinimapTag);
}

void MapScene::stepForward() {
  // Makes a tap 100 points from the screen's centre in the direction the lead faces. The remainder
  // keeps its sign in C++, so -90 stays -90 and needs the added 360 to become 270, which gives
  // (260, 640). Only the four quarter turns set the point.
  int angle = static_cast<int>(leadNode->getRotation()) % 360;
  if (angle < 0) angle += 360;
  if (angle == 0) touchPoint = engine::Vec2(360, 740);
  if (angle == 90) touchPoint = engine::Vec2(460, 640);
  if (angle == 180) touchPoint = engine::Vec2(360, 540);
  if (angle == 270) touchPoint = engine::Vec2(260, 640);
  move();
}

// Fades the map out, moves it while unseen, fades in and holds; with fadeBack the same way leads
// back to the lead. A fadeTime of 2 and a holdTime of 3 then take 1 + 1 + 3 + 1 + 1 = 7 seconds.
// The interpreter hears of it at the first step if firstCallback is set, otherwise after the last.
// Without fadeBack the lead stays hidden and the view stays on the target.
void MapScene::lensTransfer(const MyEventLensTransfer& lens) {
  leadNode->setVisible(false);
  const float half = lens.fadeTime / 2;
  const engine::Vec2 target = lens.target;
  std::vector<engine::FiniteTimeAction*> steps;
  auto end = [this] { interpreter.eventLensTransferCallBack3(); };
  if (lens.firstCallback) steps.push_back(engine::CallFunc::create(end));
  steps.push_back(engine::FadeTo::create(half, 0));
  steps.push_back(engine::CallFunc::create([this, target] {
    addDecorations(target);
    // A tile is 66 points wide, so this brings the target to the screen's centre: tile (10, 4)
    // puts the map at (-300, 376).
    mapNode->setPosition(360 - 66 * target.x, 640 - 66 * target.y);
    buildCellsAround(cellOf(target));
    updateFogAllScene();
  }));
  steps.push_back(engine::FadeTo::create(half, 255));
  steps.push_back(engine::DelayTime::create(lens.holdTime));
  if (lens.fadeBack) {
    steps.push_back(engine::FadeTo::create(half, 0));
    steps.push_back(engine::CallFunc::create([this] {
      // The lead's tile is read when this step runs, not when the transfer was set up.
      mapNode->setPosition(360 - 66 * state.leadPoint.x, 640 - 66 * state.leadPoint.y);
      leadNode->setVisible(true);
    }));
    steps.push_back(engine::FadeTo::create(half, 255));
  }
  if (!lens.firstCallback) steps.push_back(engine::CallFunc::create(end));
  mapNode->runAction(engine::Sequence::createWithVector(steps));
}

void MapScene::buildCellsAround(Cell centre) {
  // A map drawn as one picture has neither tile sprites nor fog.
  if (state.hasBgImage) return;
  // Covers 21 rows by 11 columns, which at 66 points a tile is 1386 by 726, just more than the 720
  // by 1280 screen. Cells outside the map give no tile, and hasSprite keeps a cell from being
  // built twice when areas overlap.
  for (int row = centre.row - 10; row <= centre.row + 10; ++row) {
    for (int column = centre.column - 5; column <= centre.column + 5; ++column) {
      MapTile* tile = tileAt(state.mapTiles, column, row);
      if (!tile || tile->picture.empty() || tile->hasSprite) continue;
      makeTileSprite(*tile);
      tile->hasSprite = true;
      addFogSprite(column, row);
    }
  }
}

void MapScene::startDarkroom() {
  auto* shadow = engine::Sprite::create("shadow_bg_an.png");
  shadow->setPosition(360, 640);
  shadow->setName("shadow_bg_an");
  rootNode->addChild(shadow, 9);
  shadow->runAction(engine::ScaleTo::create(3, 2));
  auto* mist = engine::ParticleSystem::create("lvwu.plist");
  mist->setPositionType(engine::ParticleSystem::PositionType::Free);
  mist->setPosition(360, 640);
  // As a child of the shadow the mist goes away with it, so endDarkroom has only one node to
  // remove.
  shadow->addChild(mist, 50);
}

void MapScene::endDarkroom() {
  rootNode->removeChildByName("shadow_bg_an");
}

void MapScene::showPromptToast(const MyEventPrompt& prompt, bool goOn) {
  auto* board = engine::Sprite::create("map/event/event_toast_bg.png");
  board->setPosition(360, 500);
  engine::Node* content = promptContent(*this, prompt, 18, engine::Size(380, 80));
  if (content) {
    content->setPosition(board->getContentSize().width / 2, board->getContentSize().height / 2);
    board->addChild(content, 1);
    // Board and content each run the same three seconds (0.6 + 1.8 + 0.6), so they come and go
    // together; change both when changing one.
    content->runAction(engine::Sequence::create(engine::FadeIn::create(0.6f), engine::DelayTime::create(1.8f),
                                                engine::FadeOut::create(0.6f)));
  }
  eventNode->addChild(board, kEventZ, goOn ? 1 : 0);
  board->runAction(engine::Sequence::create(engine::FadeIn::create(0.6f), engine::DelayTime::create(1.8f),
                                            engine::FadeOut::create(0.6f),
                                            engine::CallFuncN::create([this](engine::Node* node) {
                                              // The tag carries goOn from the call to this
                                              // callback. It has to be read before the removal,
                                              // which may free the node.
                                              const bool goesOn = node->getTag() != 0;
                                              node->removeFromParent();
                                              interpreter.removeToast(goesOn);
                                            })));
}

void MapScene::showPromptVeil(const MyEventPrompt& prompt, bool goOn) {
  auto* holder = engine::Node::create();
  auto* veil = stretched("yixiangsu_bantouming.png");
  veil->setPosition(360, 640);
  holder->addChild(veil);
  engine::Node* content = promptContent(*this, prompt, 20, engine::Size(380, 180));
  if (content) {
    content->setPosition(360, 660);
    holder->addChild(content, 1);
  }
  // The veil stays until it is tapped; the tap ends its step.
  auto* tap = engine::MenuItemImage::create("map/event/speak/people_speak_menu_bg.png",
                                            "map/event/speak/people_speak_menu_bg.png", [this, goOn](engine::Ref*) {
                                              eventNode->removeChildByName("event_prompt_veil");
                                              interpreter.removeToast(goOn);
                                            });
  tap->setAnchorPoint(engine::Vec2(0, 0));
  tap->setScaleX(720);
  tap->setScaleY(1280);
  // Fully transparent, yet still the thing that takes the tap; anchored at the corner and scaled
  // up, it is meant to cover the whole screen.
  tap->setOpacity(0);
  auto* menu = engine::Menu::createWithItem(tap);
  menu->setPosition(0, 0);
  holder->addChild(menu, 2);
  holder->setName("event_prompt_veil");
  eventNode->addChild(holder, kEventZ);
}

void MapScene::showSpeech(const std::vector<SpeechLine>& lines, bool goOn, std::function<void()> afterLast) {
  auto* panel = engine::Node::create();
  panel->setContentSize(engine::Size(720, 1280));
  panel->setName("event_speak_node");
  eventNode->addChild(panel, 10);
  auto* background = engine::Sprite::create("map/event/speak/people_speak_bg.png");
  background->setPosition(360, 450);
  background->setName("bg");
  panel->addChild(background, 5);
  for (size_t k = 0; k < lines.size(); ++k) {
    auto* label = engine::Label::createWithTTF(lines[k].text, kPlainFont, 28, engine::Size(400, 140));
    label->setColor(engine::Color3B(190, 170, 148));
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(210, 180);
    label->setOpacity(0);
    label->setName(engine::format("label_%zu", k));
    background->addChild(label, 1);
    auto* portrait = engine::Sprite::create(lines[k].portrait);
    portrait->setAnchorPoint(engine::Vec2(0, 0.5f));
    portrait->setPosition(50, 110);
    portrait->setOpacity(0);
    portrait->setName(engine::format("people_img_%zu", k));
    background->addChild(portrait, 1);
  }
  fadeInSpeechLine(background, 0);
  const size_t count = lines.size();
  auto* tap = engine::MenuItemImage::create(
      "map/event/speak/people_speak_menu_bg.png", "map/event/speak/people_speak_menu_bg.png",
      [this, goOn, count, afterLast](engine::Ref*) {
        yinxiao(7);
        engine::Node* shown = eventNode->getChildByName("event_speak_node");
        engine::Node* bg = shown ? shown->getChildByName("bg") : nullptr;
        if (!bg) return;
        // No counter is kept: the first portrait still present belongs to the line being shown.
        // With three lines, the first tap finds 0, removes it and shows 1; the second finds 1 and
        // shows 2; the third finds 2, and as 3 < 3 fails the panel closes.
        size_t k = 0;
        while (k < count && !bg->getChildByName(engine::format("people_img_%zu", k))) ++k;
        if (k + 1 < count) {
          bg->removeChildByName(engine::format("people_img_%zu", k));
          bg->removeChildByName(engine::format("label_%zu", k));
          fadeInSpeechLine(bg, k + 1);
          auto* menu = static_cast<engine::Menu*>(shown->getChildByName("menu"));
          // Taps are held off for a second, as long as the new line takes to fade in, so no line
          // can be skipped unseen.
          menu->setEnabled(false);
          menu->runAction(engine::Sequence::create(engine::DelayTime::create(1), enableMenu()));
          return;
        }
        eventNode->removeChildByName("event_speak_node");
        if (afterLast) {
          afterLast();
        } else {
          interpreter.eventSpeakCallBack(goOn);
        }
      });
  tap->setName(goOn ? "next" : "false");
  tap->setTag(static_cast<int>(count));
  tap->setAnchorPoint(engine::Vec2(0, 0));
  tap->setScaleX(720);
  tap->setScaleY(1280);
  auto* menu = engine::Menu::createWithItem(tap);
  menu->setPosition(0, 0);
  menu->setName("menu");
  menu->setEnabled(false);
  panel->addChild(menu, 10);
  menu->runAction(engine::Sequence::create(engine::DelayTime::create(1), enableMenu()));
}

void MapScene::showStory(const std::vector<MyEventSpecialTipsItem>& pages) {
  auto* story = engine::Node::create();
  story->setContentSize(engine::Size(720, 1280));
  story->setName("event_story_bg");
  addChild(story, kEventZ);
  auto* shade = stretched("yixiangsu_bantouming.png");
  shade->setPosition(360, 640);
  story->addChild(shade, -1);
  auto* words = engine::Node::create();
  words->setContentSize(engine::Size(720, 1280));
  story->addChild(words, 0);
  auto* tap = engine::MenuItemImage::create("hei.png", "hei.png", [this](engine::Ref* sender) {
    auto* item = static_cast<engine::Node*>(sender);
    engine::Scheduler& scheduler = engine::Director::getInstance()->getScheduler();
    // The item's own opacity marks the end of the story: 0 while it plays, 1 once the delay below
    // has passed. At 1 of 255 it still cannot be noticed.
    if (item->getOpacity() == 0) {
      // A tap while the story plays hurries it.
      scheduler.setTimeScale(5);
      return;
    }
    // The time scale sits on the director's shared scheduler, so it has to go back to 1 here or
    // the game would go on at five times the speed.
    scheduler.setTimeScale(1);
    removeChildByName("event_story_bg");
    interpreter.eventStoryCallBack();
  });
  tap->setScale(80);
  tap->setOpacity(0);
  tap->setAnchorPoint(engine::Vec2(0, 0));
  auto* menu = engine::Menu::createWithItem(tap);
  menu->setPosition(0, 0);
  story->addChild(menu, 1);
  const float n = static_cast<float>(pages.size());
  engine::RefPtr<engine::Node> item(tap);
  // Two seconds a page in scaled time: four pages take 8 seconds, or 1.6 when hurried from the
  // start.
  words->runAction(engine::Sequence::create(engine::DelayTime::create(2 * n),
                                            engine::CallFunc::create([item] { item->setOpacity(1); })));
  // Five pages fit without rolling. Beyond that the text waits 10 seconds, until those have had
  // their turn, then rises 20 points a second: eight pages move 120 points in 6 seconds. The test
  // also keeps that duration above zero.
  if (pages.size() > 5) {
    words->runAction(engine::Sequence::create(engine::DelayTime::create(10),
                                              engine::MoveBy::create(2 * n - 10, engine::Vec2(0, 40 * n - 200))));
  }
  struct Line {
    engine::Label* label;
    size_t page;
    int layer;
  };
  std::vector<Line> lines;
  for (size_t p = 0; p < pages.size(); ++p) {
    const MyEventSpecialTipsItem& page = pages[p];
    // A skipped page still uses up its turn, since place and delay go by the page's index and not
    // by the line's: page 3 stands at y 590 and appears after 6 seconds, whatever came before it.
    if (page.value2 != 1) continue;
    // value1 is the number of layers laid over each other for one line, each with its own text
    // key. Layer 1 lies on top in the default colour, 2 is yellow below it and 3 red below that.
    for (int layer = 1; layer <= page.value1; ++layer) {
      const std::string key = layer == 1 ? page.text : layer == 2 ? page.text + "_2" : page.text + "_3";
      lines.push_back({engine::Label::createWithTTF(text(key), kBrushFont, 30), p, layer});
    }
  }
  // The lines roll 50 points apart, one line each: a long one makes the whole story smaller to stay
  // on the screen, so that no line reads smaller than the rest.
  constexpr float kWidestLine = 680;
  float scale = 1;
  // All labels must exist before the first is scaled, as the smallest fit counts for all. Starting
  // from 1, the story is never enlarged.
  for (const Line& line : lines) scale = std::min(scale, lineFitScale(*line.label, kWidestLine));
  for (const Line& line : lines) {
    engine::Label* label = line.label;
    label->setScale(scale);
    label->setPosition(360, 740 - 50 * static_cast<float>(line.page));
    label->setOpacity(0);
    if (line.layer == 2) label->setColor(engine::Color3B(255, 255, 0));
    if (line.layer >= 3) label->setColor(engine::Color3B(255, 0, 0));
    words->addChild(label, 5 - line.layer);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(2 * static_cast<float>(line.page)),
                                              engine::FadeTo::create(1, 255)));
  }
}

// The sprite handed on is null when the tile has no decoration node, and outcome must already be a
// value of ActionObj, since the cast does not check it.
float MapScene::runSpecialAction(engine::Vec2 tile, int direction, const std::string& animFile, int outcome, int tool) {
  engine::Node* sprite = mapNode->getChildByName(decorationNodeName("d_sprite", tile));
  return ActionList::runSpecialAction(sprite, leadNode, direction, animFile, static_cast<ActionObj>(outcome), tool);
}

void MapScene::trapHit(size_t slot, int, int) {
  // The hit member's portrait flashes.
  const float x = 7.7f * static_cast<float>(slot + 1) + 55.5f + 111.0f * static_cast<float>(slot);
  auto* flash = engine::Sprite::create("glow.png");
  flash->setPosition(x, 1139);
  rootNode->addChild(flash, 1000);
  flash->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
}

void MapScene::trapDodged(size_t slot, int) {
  const float x = 7.7f * static_cast<float>(slot + 1) + 55.5f + 111.0f * static_cast<float>(slot);
  auto* words = engine::Label::createWithTTF(text("xianjingshanbi_0"), kPlainFont, 26);
  words->setPosition(x, 1124);
  rootNode->addChild(words, 1000);
  words->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveBy::create(0.5f, engine::Vec2(0, 15)), engine::FadeOut::create(0.5f)),
      engine::RemoveSelf::create()));
}

void MapScene::shakeScreen() {
  // The moves add up to zero in x and in y, which brings the root node back to where it was after
  // 7 x 0.08 = 0.56 seconds. A changed step needs a matching one, or each shake would leave the
  // screen shifted.
  const engine::Vec2 moves[] = {{5, 0}, {-8, 0}, {10, 3}, {-5, -5}, {10, 8}, {-5, -10}, {-7, 4}};
  std::vector<engine::FiniteTimeAction*> steps;
  for (engine::Vec2 by : moves) steps.push_back(engine::MoveBy::create(0.08f, by));
  rootNode->runAction(engine::Sequence::createWithVector(steps));
}

void MapScene::putOutLight() {
  replaceLightingByNum(kNoLight);
}

void MapScene::openMiniGame(EventType kind, int first, int second) {
  // Added and handed its callback before it builds: a board opens with its owner in place.
  auto open = [&](MiniGameLayer* game) {
    eventNode->addChild(game, 999, "layer_Hrd_node");
    game->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::miniGameClosed));
  };
  // The boards are built through their own types because their init methods differ. PAI takes only
  // the first number, and any kind other than PAI and HRDM opens hrd.
  MiniGameLayer* game = nullptr;
  if (kind == EventType::PAI) {
    auto* cards = pai::create();
    open(cards);
    cards->initpai(static_cast<float>(first));
    game = cards;
  } else if (kind == EventType::HRDM) {
    auto* boxes = hrdM::create();
    open(boxes);
    boxes->inithrd(first, second);
    game = boxes;
  } else {
    auto* blocks = hrd::create();
    open(blocks);
    blocks->inithrd(first, second);
    game = blocks;
  }
  game->setPosition(0, 0);
}

void MapScene::miniGameClosed(engine::Node* node) {
  // The result is read before the node is removed, as the removal may free it. The casts tell
  // which board closed: a card round goes to eventPAICallBack, both others to eventHRDCallBack.
  bool result = false;
  bool cards = false;
  if (auto* blocks = dynamic_cast<hrd*>(node)) result = blocks->isOver;
  if (auto* boxes = dynamic_cast<hrdM*>(node)) result = boxes->isOver;
  if (auto* round = dynamic_cast<pai*>(node)) result = round->isWin, cards = true;
  node->removeFromParent();
  if (cards) {
    interpreter.eventPAICallBack(result);
  } else {
    interpreter.eventHRDCallBack(result);
  }
}

void MapScene::setLeadVisible(bool visible) {
  leadNode->setVisible(visible);
}

// Starts two timers together: at 0.4 seconds the lead is knocked, at 2 seconds the rat goes and
// the lead stands again, so the knocked pose has 1.6 seconds. The rat is the lead's child, so its
// place and path follow the lead's rotation. The interpreter is not told of the end.
void MapScene::ratRunsPast() {
  engine::Node* rat = engine::LayoutLoader::getInstance().createNode("donghua/laoshuyidong.csb");
  rat->setAnchorPoint(engine::Vec2(0, 0));
  rat->setPosition(-30, 200);
  rat->setName("laoshu_sprite");
  leadNode->addChild(rat, -1);
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline("donghua/laoshuyidong.csb");
  rat->runAction(timeline);
  timeline->gotoFrameAndPlay(0, 45, false);
  // The rat knocks the lead back as it runs past.
  scheduleOnce(
      [this](float) {
        leadNode->stopAllActions();
        auto* knocked = engine::LayoutLoader::getInstance().createTimeline("renwudongzuo/zhujuedonghua.csb");
        knocked->setTag(action_steps::kLeadActionTag);
        leadNode->runAction(knocked);
        knocked->gotoFrameAndPlay(1835, 1914, false);
      },
      0.4f, "eventDelayWuxingStealHypsokinesis");
  scheduleOnce(
      [this](float) {
        leadNode->removeChildByName("laoshu_sprite");
        stand(0);
      },
      2, "laoshu_gone");
}

void MapScene::stopAllEffects() {
  engine::AudioEngine::instance().stopAllEffects();
}

// Builds the cooking panel for a starting count of 1. Slider and buttons only report to the
// interpreter and change no label; the numbers are rewritten by showCookingCount, which finds
// "count", "slider" and the two "prop" labels by the names set here.
void MapScene::openCooking() {
  auto* panel = engine::Node::create();
  panel->setContentSize(engine::Size(569, 460));
  panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  panel->setPosition(360, 640);
  panel->setName("cooking");
  rootNode->addChild(panel, 110);
  auto* background = engine::Sprite::create("map/cooking/cooking_bg.png");
  background->setAnchorPoint(engine::Vec2(0, 0));
  background->setName("bg");
  panel->addChild(background, -1);
  auto* count = engine::Label::createWithTTF("1", kPlainFont, 30);
  count->setColor(engine::Color3B(159, 168, 176));
  count->setPosition(73, 185);
  count->setName("count");
  panel->addChild(count, 0);
  auto* slider = engine::Slider::create();
  slider->loadBarTexture("map/cooking/cooking_track.png");
  slider->loadSlidBallTextures("map/cooking/cooking_thumb.png", "map/cooking/cooking_thumb.png");
  slider->loadProgressBarTexture("map/cooking/cooking_slider_progress.png");
  slider->setContentSize(engine::Size(420, 5));
  slider->setPosition(340, 184);
  slider->setName("slider");
  slider->addEventListener([this](engine::Ref* sender, engine::Slider::EventType type) {
    if (type == engine::Slider::EventType::OnPercentageChanged) {
      interpreter.sliderEvent(static_cast<engine::Slider*>(sender)->getPercent());
    }
  });
  panel->addChild(slider, 1);
  auto* title = engine::Label::createWithTTF(text("cooking"), kPlainFont, 24);
  title->setPosition(100, 410);
  panel->addChild(title, 0);
  // These are indices into state.props, which must hold both. showCookingCount has the same pair
  // in the same order, and the two must agree.
  const int ingredients[2] = {5, 6};
  for (int k = 0; k < 2; ++k) {
    const Prop& item = state.props.at(static_cast<size_t>(ingredients[k]));
    const engine::Vec2 at(k == 0 ? 80.0f : 330.0f, 310);
    auto* icon = engine::Sprite::create("prop/" + item.iconFile);
    icon->setPosition(at);
    panel->addChild(icon, 0);
    // The icon's file name serves twice, as the picture under prop/ and as the key of the item's
    // name.
    auto* name = engine::Label::createWithTTF(text(item.iconFile), kPlainFont, 24);
    name->setAnchorPoint(engine::Vec2(0, 0.5f));
    name->setPosition(at + engine::Vec2(75, 0));
    panel->addChild(name, 0);
    auto* have = engine::Label::createWithTTF(engine::format("%d/%d", 1, item.count), kPlainFont, 24);
    have->setAnchorPoint(engine::Vec2(0, 0.5f));
    have->setPosition(at + engine::Vec2(75, -30));
    have->setName(k == 0 ? "prop1_num_label" : "prop2_num_label");
    panel->addChild(have, 0);
  }
  // Both ways out take the panel down first and then report; the flag alone tells cooking from
  // closing. The buttons hold copies of this lambda, as the local one ends with the function.
  auto close = [this](bool cook) {
    rootNode->removeChildByName("cooking");
    interpreter.menuCookingCallBack(cook);
  };
  auto* closeButton = engine::MenuItemImage::create("map/cooking/cooking_close.png", "map/cooking/cooking_close.png",
                                                    [close](engine::Ref*) { close(false); });
  closeButton->setPosition(535, 425);
  closeButton->setName("close");
  auto* fewer = engine::MenuItemImage::create("map/cooking/cooking_sub.png", "map/cooking/cooking_sub.png",
                                              [this](engine::Ref*) { interpreter.changeCookingCount(-1); });
  fewer->setPosition(82, 75);
  fewer->setName("sub");
  auto* more = engine::MenuItemImage::create("map/cooking/cooking_add.png", "map/cooking/cooking_add.png",
                                             [this](engine::Ref*) { interpreter.changeCookingCount(1); });
  more->setPosition(493, 75);
  more->setName("add");
  auto* cookButton = engine::MenuItemLabel::create(engine::Label::createWithTTF(text("start_cooking"), kPlainFont, 24),
                                                   [close](engine::Ref*) { close(true); });
  cookButton->setPosition(285, 75);
  cookButton->setName("cooking");
  auto* menu = engine::Menu::create(closeButton, fewer, more, cookButton);
  menu->setPosition(0, 0);
  panel->addChild(menu, 13);
}

// Does nothing once the panel is closed. Otherwise it sets the count, the slider and both
// ingredient labels, reading the stock afresh: a count of 3 with 7 in stock reads "3/7".
void MapScene::showCookingCount(int count, int percent) {
  engine::Node* panel = rootNode->getChildByName("cooking");
  if (!panel) return;
  if (auto* shown = dynamic_cast<engine::Label*>(panel->getChildByName("count"))) {
    shown->setString(engine::format("%d", count));
  }
  if (auto* slider = dynamic_cast<engine::Slider*>(panel->getChildByName("slider"))) slider->setPercent(percent);
  const int ingredients[2] = {5, 6};
  for (int k = 0; k < 2; ++k) {
    auto* have = dynamic_cast<engine::Label*>(panel->getChildByName(k == 0 ? "prop1_num_label" : "prop2_num_label"));
    if (have)
      have->setString(engine::format("%d/%d", count, state.props.at(static_cast<size_t>(ingredients[k])).count));
  }
}

/*
 * Turns touches on the map into single steps of the lead. The touch handlers settle touchPoint and
 * isKeyDown, and move() reads touchPoint to pick a direction; the lead's node turns while the map
 * layer slides the opposite way under it. A step or a bump runs as one action sequence on mapNode
 * that ends in updateMoveState, and isMoving keeps the touch handlers from starting another step
 * meanwhile. moveToPoint instead redraws the surroundings of a new cell at once, behind a veil
 * that fades.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "map/MapPad.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr float kStepSeconds = 0.4f;
// A step with a turn takes 0.2 + 0.4 = 0.6 s, because the map layer waits until the turn is done.
constexpr float kTurnSeconds = 0.2f;

// Frame ranges of the lead's timeline, with the torch and without a light.
struct LeadPose {
  int torchFirst, torchLast, darkFirst, darkLast;
};
constexpr LeadPose kWalking{0, 18, 470, 488};
constexpr LeadPose kStanding{1332, 1832, 491, 966};

}  // namespace

bool MapScene::canMove(engine::Vec2 cell) const {
  return state.canMove(cell);
}

// move() can leave the node at a negative angle; here -90 reads as 270.
float MapScene::getLeadRotation() const {
  float r = leadNode->getRotation();
  return r < 0 ? r + 360 : r;
}

bool MapScene::inLockedZone() const {
  return state.inLockedZone();
}

bool MapScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (!isTouchReady || (isZoneTouchLocked && inLockedZone()) || isBlocked) return true;
  if (!isTouchPaused) {
    // Scales the touch so that half the screen is 360 wide: with screenCenter.x at 540 the factor
    // is 2/3, and x 810 becomes 540.
    touchPoint = touch->getLocation() * (360 / screenCenter.x);
    if (touchPoint.y < padBandTop(isIpad)) {
      PadKey key = padKeyAt(touchPoint, isIpad);
      isKeyDown = key != PadKey::None;
      // The touch snaps to the key's own point, since move() works out the direction from
      // touchPoint alone.
      if (isKeyDown) touchPoint = padKeyPoint(key);
      if (isKeyDown && !isMoving) move();
    } else if (touchPoint.y < 1080 && !isMoving) {
      isKeyDown = true;
    }
  }
  // Inside the zone every touch gives at most one step: holding does not repeat.
  if (inLockedZone()) {
    isKeyDown = false;
    isZoneTouchLocked = true;
  }
  return true;
}

void MapScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!isTouchReady || isBlocked || isTouchPaused) return;
  touchPoint = touch->getLocation() * (360 / screenCenter.x);
  auto relaxKeys = [this] {
    for (engine::Sprite* key : {keyTop, keyBottom, keyLeft, keyRight}) key->runAction(engine::ScaleTo::create(0.1f, 1));
  };
  if (touchPoint.y < padBandTop(isIpad)) {
    PadKey key = padKeyAt(touchPoint, isIpad);
    isKeyDown = key != PadKey::None;
    if (isKeyDown) touchPoint = padKeyPoint(key);
    if (!isMoving && isKeyDown) {
      move();
    } else {
      relaxKeys();
    }
  } else if (touchPoint.y < 1080 && !isMoving) {
    isKeyDown = true;
  } else if (touchPoint.y > 1080) {
    relaxKeys();
  }
}

void MapScene::onTouchEnded(engine::Touch*, engine::Event*) {
  // Cleared ahead of the early return, so lifting the finger unlocks the zone even while touch is
  // blocked.
  isZoneTouchLocked = false;
  if (!isTouchReady || isBlocked) return;
  isKeyDown = false;
  for (engine::Sprite* key : {keyTop, keyBottom, keyLeft, keyRight}) key->runAction(engine::ScaleTo::create(0.1f, 1));
}

void MapScene::move() {
  if (state.isEventRunning) return;
  const StepDirection& d = stepDirectionFor(touchPoint);
  // The facing changes even if the step is then refused, so a bump leaves the lead looking at the
  // obstacle.
  state.leadDirection = d.facing;
  for (auto [key, sprite] : {std::pair{PadKey::Up, keyTop}, std::pair{PadKey::Down, keyBottom},
                             std::pair{PadKey::Left, keyLeft}, std::pair{PadKey::Right, keyRight}}) {
    if (key == d.key) {
      sprite->runAction(engine::ScaleTo::create(0.1f, 0.9f));
    } else {
      sprite->setScale(1);
    }
  }
  const float current = leadNode->getRotation();
  float target = d.rotation;
  // Brings the target to the sign of the current angle: at -90 a target of 270 becomes -90, which
  // counts as no turn.
  if (current < 0 && target > 0) target -= 360;
  // An angle between the quarter marks, such as 45, means a turn is still running, so no second
  // one is started over it.
  const bool turn = current != target && static_cast<int>(current) % 90 == 0;
  if (turn) leadNode->runAction(engine::RotateTo::create(kTurnSeconds, target));

  const engine::Vec2 delta = d.layerMove;
  // The layer moves against the lead, hence the minus: a layer move of one cell size towards
  // negative x raises the cell's x by 1.
  const engine::Vec2 cell = state.leadPoint - delta / kCellSize;
  std::vector<engine::FiniteTimeAction*> steps;
  if (turn) steps.push_back(engine::DelayTime::create(kTurnSeconds));
  if (canMove(cell) && stepStaysInGrid(d, state.leadPoint, state.mapWidth, state.mapHeight)) {
    // addMapTiles runs while leadPoint still holds the old cell, updateMapTileVisible after it
    // holds the new one; keep that order.
    addMapTiles(delta);
    if (!isMoving) moveAction();
    state.leadPoint = cell;
    state.isJustArrived = true;
    updateMapTileVisible();
    if (turn) {
      // With a turn the cell's script waits behind the 0.2 s delay; without one it is sought at
      // once, before the layer starts to slide.
      steps.push_back(engine::CallFunc::create([this] { seekScript(state.leadPoint); }));
    } else {
      seekScript(state.leadPoint);
    }
    steps.push_back(engine::CallFunc::create([this] { moveSound(); }));
    steps.push_back(engine::MoveTo::create(kStepSeconds, mapLayerPositionFor(cell)));
    steps.push_back(engine::CallFunc::create([this, delta] { updateMoveState(delta); }));
    mapNode->runAction(engine::Sequence::createWithVector(steps));
    return;
  }
  if (!isMoving) moveAction();
  // The bump pushes the layer a sixth of a cell and returns it to this exact point. Its 0.15 +
  // 0.15 + 0.1 s add up to the time of a normal step, and leadPoint stays as it was.
  const engine::Vec2 here = mapNode->getPosition();
  steps.push_back(engine::MoveBy::create(0.15f, delta / 6));
  steps.push_back(engine::MoveTo::create(0.15f, here));
  steps.push_back(engine::DelayTime::create(0.1f));
  steps.push_back(engine::CallFunc::create([this] { updateMoveState(engine::Vec2()); }));
  mapNode->runAction(engine::Sequence::createWithVector(steps));
  seekFrontScript();
}

// The argument is not used: the target is read from state.leadPoint, so the caller must store the
// new cell there first.
void MapScene::moveToPoint(engine::Vec2) {
  auto* shield = engine::Node::create();
  shield->setContentSize(engine::Size(720, 1280));
  rootNode->addChild(shield, 666666, "event_moveToPoint_bg");
  auto* veil = engine::Sprite::create("yixiangsu_bantouming.png");
  veil->setPosition(360, 640);
  veil->setScale(720, 1280);
  shield->addChild(veil, -1);
  veil->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.3f), engine::FadeTo::create(0.5f, 0),
      engine::CallFunc::create([this] { rootNode->removeChildByName("event_moveToPoint_bg"); })));

  const int x = static_cast<int>(state.leadPoint.x), y = static_cast<int>(state.leadPoint.y);
  mapNode->setPosition(mapLayerPositionFor(state.leadPoint));
  // The room above the target; on the top row there is none, so the target's own room.
  const MapTile* above = tileAt(state.mapTiles, x, y + 1);
  const MapTile* own = tileAt(state.mapTiles, x, y);
  const int referenceRoom = above ? above->room : own ? own->room : -1;
  // Seven cells to each side make a window of 15 by 15; cells beyond the map's edge give no tile
  // and are skipped.
  for (int r = y - 7; r <= y + 7; ++r) {
    for (int c = x - 7; c <= x + 7; ++c) {
      MapTile* tile = tileAt(state.mapTiles, c, r);
      if (!tile) continue;
      if (fogNode && fogNode->getChildByTag(fogTag(c, r))) {
        state.fogStates[r][c] = kFogClear;
        fogNode->removeChildByTag(fogTag(c, r));
      }
      if (tile->picture.empty()) continue;
      tile->hasSprite = true;
      tile->isVisible = false;
      if (!state.fogStates.empty()) state.fogStates[r][c] = kFogClear;
      if (tile->room == referenceRoom) markExplored(state.smallMapData, state.mapWidth, state.mapHeight, c, r);
      // An older sprite of the cell goes first, or the cell would be drawn twice.
      removeTileSprite(c, r);
      makeTileSprite(*tile);
    }
  }
  state.leadDirection = MapSave::leadDirection();
  // A saved direction outside 1 to 4 falls back to 1 before the rotation is set from it.
  if (state.leadDirection < 1 || state.leadDirection > 4) state.leadDirection = 1;
  setLeadRotationForDirection();
  resumeSceneTouch();
  if (state.shownRooms.size() == 1) hideMapTile(state.shownRooms[0]);
  state.shownRooms.clear();
  updateMapTileVisible();
  scheduleOnce([this](float) { addDecorations(state.leadPoint); }, 0.05f, "eventTransfer_addDecorations");
}

void MapScene::moveAction() {
  const bool torch = state.currentLighting && state.currentLighting->picture == kTorchPicture;
  runLeadFrames(torch ? kWalking.torchFirst : kWalking.darkFirst, torch ? kWalking.torchLast : kWalking.darkLast);
  isMoving = true;
}

// Undoes moveAction: it clears isMoving and swaps the walking frames for standing ones, with the
// same choice between torch and dark.
void MapScene::stand(float) {
  isMoving = false;
  const bool torch = state.currentLighting && state.currentLighting->picture == kTorchPicture;
  runLeadFrames(torch ? kStanding.torchFirst : kStanding.darkFirst, torch ? kStanding.torchLast : kStanding.darkLast);
  if (engine::Node* fire = leadNode->getChildByTag(10)) fire->setVisible(true);
}

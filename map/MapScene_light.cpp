/*
 * Decides which light the lead carries, draws it and hides map tiles that lie in full darkness.
 * replaceLightingByNum picks the lighting, setLight rebuilds the sprites and casts the light into
 * lightStencil, and shadeTiles then uses the stencil's dark cells, so it has to run after
 * setLight. visit checks the shading once more before drawing, since the scene may have changed in
 * between.
 */
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "map/MapItems.h"
#include "map/MapLightNode.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr int kTorchFireTag = 10;

}  // namespace

void MapScene::replaceLightingByNum(int number) {
  // The size check comes first because the item list may be too short to hold the torch's index.
  const bool torch = state.props.size() > kTorchItem && state.props[kTorchItem].count > 0;
  // Torch light needs a held torch or a positive everlasting bonus, and a map without a background
  // image. Other cases fall back to no light.
  if (number == kTorchLight && (torch || getShenQiData(kEverlastingTorch) > 0) && !state.hasBgImage) {
    yinxiao(10);
    updateLighting(kTorchLight);
  } else {
    updateLighting(kNoLight);
  }
  drawLight(state.currentLighting.get());
  stand(0);
}

void MapScene::updateLighting(int number) {
  // When makeLighting gives nothing for the number, the current lighting stays in place.
  if (auto lighting = makeLighting(number)) state.currentLighting = std::move(lighting);
  showMapProp();
}

void MapScene::addTorchGlowAndFire() {
  auto* glow = engine::Sprite::create(kTorchGlowPicture);
  glow->setPosition(220, 220);
  glow->setBlendFunc(engine::BlendFunc::ADDITIVE);
  // The first fade also aims at 100, so the glow holds steady for half a second. One full round
  // lasts 8 seconds.
  glow->setOpacity(100);
  // The flame breathes: the glow's brightness wanders for as long as the torch burns.
  glow->runAction(engine::RepeatForever::create(engine::Sequence::create(
      engine::FadeTo::create(0.5f, 100), engine::FadeTo::create(1, 130), engine::FadeTo::create(1.2f, 80),
      engine::FadeTo::create(0.3f, 130), engine::FadeTo::create(2, 100), engine::FadeTo::create(3, 140))));
  lightingSprite->addChild(glow, 0, "lighting_sprite2");
  torchFire = engine::ParticleSystem::create("huolizi.plist");
  torchFire->setPositionType(engine::ParticleSystem::PositionType::Free);
  // torchFire keeps pointing at this node until setLight removes it, so the system must not remove
  // itself when it finishes.
  torchFire->setAutoRemoveOnFinish(false);
  torchFire->setPosition(-7, 16);
  torchFire->setScale(1);
  // The flame belongs to the lead and not to lightingSprite, so removing that sprite does not
  // remove it; setLight finds it by this tag.
  leadNode->addChild(torchFire, 10, kTorchFireTag);
}

void MapScene::drawLight(Lighting* lighting) {
  setLight(lighting);
  shadeTiles();
}

void MapScene::setLight(Lighting* lighting) {
  if (state.hasBgImage || !lightStencil) return;
  // The old fan is dropped on each call, so the early return below for a lighting without a
  // picture leaves no light shape behind.
  lightStencil->clear();
  lightStencil->setMapPosition(mapNode->getPosition());
  // Sprites are replaced only when the lighting asks for it; other calls just move the light along
  // with the map and the lead.
  if (lighting && lighting->needsRebuild) {
    if (lightingSprite) {
      lightingSprite->removeAllChildren();
      lightingSprite->removeFromParent();
      lightingSprite = nullptr;
      leadNode->removeChildByTag(kTorchFireTag);
      torchFire = nullptr;
    }
    if (!lighting->picture.empty()) {
      lightingSprite = engine::Sprite::create(lighting->picture);
      lightingSprite->setAnchorPoint(lighting->anchor);
      rootNode->addChild(lightingSprite, 6, "lighting_sprite");
      if (lighting->picture == kTorchPicture) addTorchGlowAndFire();
    }
    lighting->needsRebuild = false;
  }
  if (lightingSprite) {
    lightingSprite->setPosition(kViewCentre);
    lightingSprite->setRotation(getLeadRotation());
    // Settings 1, 2 and 3 give opacity 255, 180 and 100; other values leave the opacity as it is.
    const int brightness = MapSave::liangDu();
    if (brightness >= 1 && brightness <= 3)
      lightingSprite->setOpacity(brightness == 1 ? 255 : brightness == 2 ? 180 : 100);
  }
  if (!lighting || lighting->picture.empty()) return;
  castLight(state.mapTiles, mapNode->getPosition(), leadNode->getRotation(), *lighting, lightPass);
  std::vector<engine::Vec2> hits;
  hits.reserve(lightPass.hits.size());
  // The light is cast in map coordinates, while the stencil takes points in those of the map's
  // parent. With the map at (-100, 50), a hit at (300, 200) becomes (200, 250).
  const engine::Vec2 shift = mapNode->getPosition();
  for (engine::Vec2 h : lightPass.hits) hits.push_back(h + shift);
  lightStencil->setFan(lightPass.eye + shift, std::move(hits));
}

namespace {

// The comparison is exact on purpose: a slight turn or scale gives false, and the tiles are then
// shown rather than hidden.
bool isShift(const engine::AffineTransform& t, engine::Vec2 by) {
  return t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == by.x && t.ty == by.y;
}

}  // namespace

// Tiles may be hidden only where the darkness over them is fully opaque, hence 255, and lines up
// exactly with the map layer. If one condition fails, shadeTiles shows them all.
bool MapScene::darknessCoversTheLayer() const {
  if (!lightStencil || !lightStencil->isVisible() || lightStencil->darkness() != 255) return false;
  // Drawn after the layer, beside it, from the layer's position with nothing turned or scaled, over
  // the view's very points.
  return lightStencil->getParent() == mapNode->getParent() &&
         lightStencil->getLocalZOrder() > mapNode->getLocalZOrder() &&
         isShift(mapNode->getParent()->getNodeToWorldTransform(), engine::Vec2(0, 0)) &&
         isShift(lightStencil->getNodeToParentTransform(), engine::Vec2(0, 0)) &&
         isShift(mapNode->getNodeToParentTransform(), lightStencil->mapPosition());
}

void MapScene::shadeTiles() {
  // The empty check also protects mapTiles[0], which supplies the column count below.
  if (state.hasBgImage || state.mapTiles.empty()) return;
  if (!darknessCoversTheLayer()) {
    tileSprites.showAll();
    return;
  }
  const std::vector<CellRun>& dark = lightStencil->darkCells();
  tileSprites.shade(lightStencil->cellWindow(), dark, static_cast<int>(state.mapTiles[0].size()),
                    static_cast<int>(state.mapTiles.size()));
}

void MapScene::visit(engine::DrawList& list, const engine::VisitState& parent) {
  // What moved or changed the light since the update shaded the tiles shows them all again.
  if (tileSprites.isShading() && !(darknessCoversTheLayer() && lightStencil->darkCellsKnown())) tileSprites.showAll();
  // Comes after the check, so tiles shown again are already part of this frame.
  engine::Layer::visit(list, parent);
}

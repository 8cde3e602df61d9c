#include "engine/store/Store.h"
#include "map/MapLightNode.h"
#include "map/MapScene.h"

namespace {

constexpr int kTorchItem = 16;
constexpr int kEverlastingTorch = 185;
constexpr int kTorchFireTag = 10;

}  // namespace

void MapScene::replaceLightingByNum(int number) {
  const bool torch = props.size() > kTorchItem && props[kTorchItem].count > 0;
  if (number == kTorchLight && (torch || getShenQiData(kEverlastingTorch) > 0) && !hasBgImage) {
    yinxiao(10);
    updateLighting(kTorchLight);
  } else {
    updateLighting(kNoLight);
  }
  drawLight(currentLighting.get());
  stand(0);
}

void MapScene::updateLighting(int number) {
  if (auto lighting = makeLighting(number)) currentLighting = std::move(lighting);
}

void MapScene::drawLight(Lighting* lighting) {
  if (hasBgImage || !lightStencil) return;
  lightStencil->clear();
  lightStencil->setMapPosition(mapNode->getPosition());
  if (lighting && lighting->needsRebuild) {
    if (lightingSprite) {
      lightingSprite->removeFromParent();
      lightingSprite = nullptr;
      leadNode->removeChildByTag(kTorchFireTag);
    }
    if (!lighting->picture.empty()) {
      lightingSprite = engine::Sprite::create(lighting->picture);
      lightingSprite->setAnchorPoint(lighting->anchor);
      rootNode->addChild(lightingSprite, 6, "lighting_sprite");
    }
    lighting->needsRebuild = false;
  }
  if (lightingSprite) {
    lightingSprite->setPosition(360, 640);
    lightingSprite->setRotation(getLeadRotation());
    const int brightness = engine::Store::select().getInt("LiangDu", 1);
    if (brightness >= 1 && brightness <= 3)
      lightingSprite->setOpacity(brightness == 1 ? 255 : brightness == 2 ? 180 : 100);
  }
  if (!lighting || lighting->picture.empty()) return;
  castLight(mapTiles, mapNode->getPosition(), leadNode->getRotation(), *lighting, lightPass);
  std::vector<engine::Vec2> hits;
  hits.reserve(lightPass.hits.size());
  const engine::Vec2 shift = mapNode->getPosition();
  for (engine::Vec2 h : lightPass.hits) hits.push_back(h + shift);
  lightStencil->setFan(lightPass.eye + shift, std::move(hits));
}

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/figure/FigureAnimation.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A skeletal figure on screen: the bones of a figure the data manager has loaded, posed by its
// animation player. The figure's origin is the bone space's origin; it is a node like any other,
// so actions, tint, fade and scale apply to the whole figure. It keeps its data and pictures, so it
// plays on after its file has been removed from the manager.
class Figure : public Node {
 public:
  // A figure that is not loaded logs once and gives an empty figure (it draws nothing and ignores
  // every play).
  static Figure* create(const std::string& name);
  using Node::init;
  bool init(const std::string& name);

  FigureAnimation* getAnimation() { return animation_.get(); }
  const std::string& getFigureName() const { return figureName_; }
  const FigureData* getFigureData() const { return data_.get(); }

  // The pose each bone shows now, local to its parent bone; empty for an empty figure.
  const std::vector<BonePose>& getBonePoses() const { return poses_; }
  // The pose of the named bone (the rest pose of nothing when there is no such bone).
  BonePose getBonePose(const std::string& bone) const;
  // Where a bone's origin is, in the figure's space.
  AffineTransform getBoneTransform(size_t bone) const;

  void onEnter() override;
  void update(float dt) override;
  void draw(DrawList& list, const VisitState& state) override;

  // Called by the animation player.
  void showPoses(std::vector<BonePose> poses);

 private:
  SpriteFrame* pictureFor(const std::string& name) const;

  std::string figureName_;
  std::shared_ptr<const FigureData> data_;
  std::unique_ptr<FigureAnimation> animation_;
  std::vector<BonePose> poses_;
  std::vector<size_t> drawOrder_;
  std::unordered_map<std::string, RefPtr<SpriteFrame>> pictures_;
  RefPtr<Sprite> painter_;  // draws each bone's picture in turn
};

}  // namespace engine

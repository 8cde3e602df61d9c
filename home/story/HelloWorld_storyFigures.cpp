// The figures the episodes place, loop and walk over the home map.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "home/HelloWorld.h"

namespace {

constexpr int kFigureTag = 6000;
// Story figures are not roster characters: their tags must not name one.
constexpr int kStoryFigureTag = 7000;
// Every figure's timeline carries this one tag, so the animation can be stopped by itself while a
// walk on the same node goes on.
constexpr int kTimelineTag = 66;
constexpr float kFigureScale = 1.5f;

bool isRoster(int figure) {
  return figure >= 0 && figure < kRosterRecords;
}

int storyEntry(int figure) {
  return figure - kStoryFigure;
}

}  // namespace

// Besides the roster there is room for one companion and one other story figure at a time. A story
// figure is found only if its entry is the one recorded by setFigureNode; asking for another gives
// null even though the slot is taken.
engine::Node* HelloWorld::figureNode(int figure) const {
  if (isRoster(figure)) return RW_Node[figure];
  if (isCompanionFigure(figure)) return storyEntry(figure) == companionEntry ? companionNode : nullptr;
  if (isStoryFigure(figure) && storyEntry(figure) == storyFigureEntry) return LF_Node;
  return nullptr;
}

// The model does not depend on the figure being on the map, which lets placeFigure look it up
// before any node exists. The offset tests at the end are reached only by figures that are neither
// roster nor ordinary visitor entries.
const RW_ActionDATA* HelloWorld::figureModel(int figure) const {
  if (isRoster(figure)) return &state.RW_DATA[figure].model;
  const int entry = storyEntry(figure);
  if (isStoryFigure(figure) && entry < kVisitorRecords) return &state.LF_DATA[entry].model;
  // The later episodes' visitors: one in a roster character's model, one beside the visitor.
  const int borrowed = figure - kBorrowedFigure;
  if (borrowed >= 0 && borrowed < kRosterRecords) return &state.RW_DATA[borrowed].model;
  const int companion = figure - kCompanionFigure;
  if (companion >= 0 && companion < kVisitorRecords) return &state.LF_DATA[companion].model;
  return nullptr;
}

// Only the bookkeeping changes here; callers take the old node off the map themselves. Clearing
// resets the entry to 0, which can still match a figure, but the null node makes figureNode answer
// null all the same.
void HelloWorld::setFigureNode(int figure, engine::Node* node) {
  if (isRoster(figure)) {
    RW_Node[figure] = node;
  } else if (isCompanionFigure(figure)) {
    companionNode = node;
    companionEntry = node ? storyEntry(figure) : 0;
  } else {
    LF_Node = node;
    storyFigureEntry = node ? storyEntry(figure) : 0;
  }
}

bool HelloWorld::hasFigure(int figure) const {
  return figureNode(figure) != nullptr;
}

// A fresh timeline of the figure's model, run on it under the tag 66 and kept as its own.
engine::ActionTimeline* HelloWorld::freshTimeline(int figure) {
  engine::Node* node = figureNode(figure);
  const RW_ActionDATA* model = figureModel(figure);
  if (!node || !model) return nullptr;
  engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(model->file);
  if (!timeline) return nullptr;
  // The previous timeline is not stopped here. Callers do that first, or two timelines would drive
  // the same node.
  timeline->setTag(kTimelineTag);
  node->runAction(timeline);
  if (isRoster(figure)) {
    RW_Timeline[figure] = timeline;
  } else {
    // Companion and visitor share this pointer, so it holds whichever was refreshed last.
    LF_Timeline = timeline;
  }
  return timeline;
}

bool HelloWorld::placeFigure(const StoryRow& row) {
  const int figure = row.figure;
  const RW_ActionDATA* model = figureModel(figure);
  if (!model) return false;
  // Unlike figureNode, this takes whoever occupies the slot, so a different visitor or companion
  // is cleared away too. A roster figure already standing is reused unless the row's flag asks for
  // a new one, and then keeps its position, turn and colour.
  engine::Node* old = isRoster(figure) ? RW_Node[figure] : isCompanionFigure(figure) ? companionNode : LF_Node;
  // A figure made anew takes the place of the old one, which must not stay behind on the map.
  if (old && (row.flag || !isRoster(figure))) {
    old->removeFromParent();
    old = nullptr;
    setFigureNode(figure, nullptr);
  }
  engine::Node* node = old;
  if (!node) {
    node = engine::LayoutLoader::getInstance().createNode(model->file);
    if (!node) return false;
    node->setScale(kFigureScale);
    addToHomeMap(node);
    node->setPosition(row.points.empty() ? engine::Vec2{0, 0} : row.points.front());
    // The tag is how the walk-end callbacks get back from a node to its figure: roster figure 10
    // becomes 6010, story entry 3 becomes 7003.
    node->setTag(isRoster(figure) ? kFigureTag + figure : kStoryFigureTag + storyEntry(figure));
    setFigureNode(figure, node);
    // Made at a given point, a figure also takes the row's turn.
    if (row.flag || !row.points.empty()) node->setRotation(static_cast<float>(row.value));
    if (row.amount == 1) node->setColor({200, 200, 200});
  }
  // A reused figure may still be walking; this ends the walk along with its old timeline before
  // the new one is attached.
  node->stopAllActions();
  if (isRoster(figure)) state.RW_DATA[figure].state = 6;
  if (engine::ActionTimeline* timeline = freshTimeline(figure)) {
    // The row's range has two meanings. With lastFrame at 0 or more it is itself the first frame;
    // otherwise it picks a pair from the model, so range 2 plays from ranges[4] to ranges[5].
    const int first = row.lastFrame >= 0 ? row.range : model->ranges[row.range * 2];
    const int last = row.lastFrame >= 0 ? row.lastFrame : model->ranges[row.range * 2 + 1];
    if (first >= 0) timeline->gotoFrameAndPlay(first, last, true);
  }
  return true;
}

// Swaps a figure's looping animation. With restart false a walk in progress carries on, which the
// walk-end callbacks and LoopRange steps rely on in the middle of a sequence; with true the walk
// stops as well. A lastFrame of 0 or more turns range into a literal first frame.
void HelloWorld::loopFigure(int figure, int range, int lastFrame, bool restart) {
  engine::Node* node = figureNode(figure);
  const RW_ActionDATA* model = figureModel(figure);
  if (!node || !model) return;
  if (restart) {
    node->stopAllActions();
  } else {
    node->stopActionByTag(kTimelineTag);
  }
  const bool fixed = lastFrame >= 0;
  // The old animation is already stopped by now, so a range outside 0 to 5 leaves the figure
  // without one.
  if (!fixed && (range < 0 || range > 5)) return;
  const int first = fixed ? range : model->ranges[range * 2];
  const int last = fixed ? lastFrame : model->ranges[range * 2 + 1];
  engine::ActionTimeline* timeline = freshTimeline(figure);
  // A negative first frame in the model means nothing to play; the timeline is attached but not
  // started.
  if (timeline && first >= 0) timeline->gotoFrameAndPlay(first, last, true);
}

engine::FiniteTimeAction* HelloWorld::storyAction(int figure, const MoveStep& step) {
  using Kind = MoveStep::Kind;
  // ScaleTo reads this point as its x and y scale, not as a place.
  const engine::Vec2 point = step.points.empty() ? engine::Vec2{0, 0} : step.points.front();
  switch (step.kind) {
    case Kind::Spline:
      return engine::CardinalSplineTo::create(step.seconds, engine::PointArray::create(step.points), 0);
    case Kind::MoveTo:
      return engine::MoveTo::create(step.seconds, point);
    case Kind::RotateTo:
      return engine::RotateTo::create(step.seconds, step.value);
    case Kind::Delay:
      return engine::DelayTime::create(step.seconds);
    case Kind::ScaleTo:
      return engine::ScaleTo::create(step.seconds, point.x, point.y);
    case Kind::FadeTo:
      // The value must lie within 0 to 255 to survive the cast.
      return engine::FadeTo::create(step.seconds, static_cast<uint8_t>(step.value));
    case Kind::FadeOut:
      return engine::FadeOut::create(step.seconds);
    case Kind::Call:
      break;
  }
  // Copied out of the step, because the lambda runs later, when the caller's list of steps may be
  // gone.
  const FigureCall call = step.call;
  const int range = step.range;
  // The JuQing callbacks work out the figure from the tag of the node the action runs on, while
  // LoopRange and DropNote use the figure captured here.
  return engine::CallFuncN::create([this, call, range, figure](engine::Node* node) {
    switch (call) {
      case FigureCall::Zhanli:
        return JuQing_CallBack_zhanli(node);
      case FigureCall::Zou:
        return JuQing_CallBack_zou(node);
      case FigureCall::Beibaozou:
        return JuQing_CallBack_beibaozou(node);
      case FigureCall::Beibaozhanli:
        return JuQing_CallBack_beibaozhanli(node);
      case FigureCall::Beibaozhizuo:
        return JuQing_CallBack_beibaozhizuo(node);
      case FigureCall::Beibaofx:
        return JuQing_CallBack_beibaofx(node);
      case FigureCall::LoopRange:
        return loopFigure(figure, range, -1, false);
      case FigureCall::DropNote:
        return dropNote(figure);
    }
  });
}

// The steps run one after another, but beside whatever the node is already doing, so the figure's
// loop keeps playing during the walk.
void HelloWorld::runMoves(int figure, const std::vector<MoveStep>& steps) {
  engine::Node* node = figureNode(figure);
  if (!node || steps.empty()) return;
  std::vector<engine::FiniteTimeAction*> actions;
  for (const MoveStep& step : steps) actions.push_back(storyAction(figure, step));
  node->runAction(engine::Sequence::createWithVector(actions));
}

void HelloWorld::runNodeMoves(const std::string& name, const std::vector<MoveStep>& steps) {
  engine::Node* node = homeNode(name.c_str());
  if (!node || steps.empty()) return;
  node->setVisible(true);
  std::vector<engine::FiniteTimeAction*> actions;
  // A plain map node is no figure, hence -1.
  for (const MoveStep& step : steps) actions.push_back(storyAction(-1, step));
  node->runAction(engine::Sequence::createWithVector(actions));
}

void HelloWorld::stopFigure(int figure) {
  if (engine::Node* node = figureNode(figure)) node->stopAllActions();
}

void HelloWorld::pauseFigures(const std::vector<int>& figures, bool overlay, bool paused) {
  std::vector<engine::Node*> nodes;
  for (int figure : figures) nodes.push_back(figureNode(figure));
  if (overlay) nodes.push_back(homeNode("home_hei"));
  for (engine::Node* node : nodes) {
    // Figures not on the map come in as null and are passed over.
    if (!node) continue;
    if (paused) {
      node->pause();
    } else {
      node->resume();
    }
  }
}

#include <cmath>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/economy/WorkshopTables.h"

namespace {

constexpr int kFigureTag = 6000;
constexpr int kTimelineTag = 66;
constexpr float kSecondsPerPoint = 0.009f;
constexpr engine::Vec2 kGate{170, 1270};

using engine::Vec2;

// The loop of frame range `range` of a model, or none when the model leaves it out.
void playRange(engine::ActionTimeline* timeline, const RW_ActionDATA& model, int range, bool loop) {
  const int first = model.ranges[range * 2];
  const int last = model.ranges[range * 2 + 1];
  if (!timeline || first < 0) return;
  timeline->gotoFrameAndPlay(first, last, loop);
}

int rangeOf(int code) {
  switch (code) {
    case 101:
      return 1;
    case 102:
      return 2;
    case 1006:
    case 1050:
    case 1060:
    case 1067:
    case 1076:
      return 3;
    default:
      return 0;
  }
}

bool inYard(Vec2 p) {
  return p.x >= 430 && p.y <= 440;
}

// Straight moves through the points, each leg its own length times the walking pace.
std::vector<engine::FiniteTimeAction*> legs(Vec2 from, std::initializer_list<Vec2> points) {
  std::vector<engine::FiniteTimeAction*> moves;
  for (Vec2 to : points) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    moves.push_back(engine::MoveTo::create(length * kSecondsPerPoint, to));
    from = to;
  }
  return moves;
}

engine::FiniteTimeAction* spline(float seconds, const std::vector<Vec2>& points) {
  return engine::CardinalSplineTo::create(seconds, engine::PointArray::create(points), 0);
}

constexpr engine::Vec2 kWorkSpots[4] = {{0, 0}, {209, 467}, {230, 682}, {560, 621}};

}  // namespace

// The walk to a post can take seconds: the post says at once who is coming. Not over an open
// panel, whose own words the line would cross: a panel that opens takes it away (OpenUI_Edit).
void HelloWorld::showSetOff(int id, int post) {
  if (state.panels.isOpenUI) return;
  static constexpr const char* kPosts[5] = {"", "Button_zhizuo", "Button_zhiyao", "Button_pengren", "Button_jiaoyi"};
  engine::Node* target = post == 4 ? homeNode(kPosts[4]) : menuButton(kPosts[post]);
  if (target && !target->isVisible() && post < 4) target = menuButton(workshop_tables::kFacilityWords[post].site);
  if (!target || !target->getParent()) return;
  const engine::Vec2 at = target->getParent()->convertToWorldSpace(target->getPosition());
  // The line is as wide as the screen: it stands above the post, across the screen; below the
  // trade post, above which its trader speaks.
  const engine::Vec2 beside{360, post == 4 ? at.y - 130 : at.y + 60};
  ERR_Text(std::string(state.RW_DATA[id].name.data()) + " " + Loadtext("home_zai_lu"), beside, 0);
  errIsSetOff = true;
}

void HelloWorld::RenWu_Run(int id, int code) {
  if (id < 0 || id >= kRosterRecords) return;
  RenWuDATA& r = state.RW_DATA[id];
  engine::Node*& figure = RW_Node[id];
  bool fresh = false;
  if (!figure) {
    figure = engine::LayoutLoader::getInstance().createNode(r.model.file);
    if (!figure) {
      engine::logOnce(engine::LogLevel::Warning, r.model.file, "home: no figure %s for character %d",
                      r.model.file.c_str(), id);
      return;
    }
    figure->setScale(1.5f);
    addToHomeMap(figure);
    figure->setTag(kFigureTag + id);
    figure->setPosition(code >= 1061 && code <= 1066 ? kGate : Vec2{0, 0});
    fresh = true;
  }
  if (code >= 1061 && code <= 1066) code -= 60;
  if (code >= 1001 && code <= 1004) showSetOff(id, code - 1000);
  figure->stopAllActions();
  RW_Timeline[id] = engine::LayoutLoader::getInstance().createTimeline(r.model.file);
  if (RW_Timeline[id]) {
    RW_Timeline[id]->setTag(kTimelineTag);
    figure->runAction(RW_Timeline[id]);
    playRange(RW_Timeline[id], r.model, rangeOf(code), true);
  }
  if (code > 1000) r.state = 6;
  const Vec2 at = figure->getPosition();
  const bool standsNew = fresh || (at.x == 0 && at.y == 0);
  auto arrive = engine::CallFuncN::create([this](engine::Node* n) { CallBack_DaoDa(n); });
  auto leave = engine::CallFuncN::create([this](engine::Node* n) { CallBack_DelRW(n); });
  const auto routeOf = [this](int c) -> const HomeRoute& { return state.RW_Path[c]; };
  const auto followRoute = [&](int c) {
    const HomeRoute& route = routeOf(c);
    if (!route.points.empty()) figure->setPosition(route.points.front());
    return spline(static_cast<float>(c == 1040 ? state.RW_PathLen : route.seconds), route.points);
  };
  std::vector<engine::FiniteTimeAction*> walk;
  switch (code) {
    case 1001:
    case 1002:
    case 1003: {
      const Vec2 spot = kWorkSpots[code - 1000];
      if (standsNew) {
        Callsound(13);
        walk.push_back(followRoute(code));
      } else if (at.x > 376 && at.y < 430) {
        walk = legs(at, {{376, 352}, spot});
      } else if (at.y > 810) {
        walk = legs(at, {{370, 845}, {360, 730}, spot});
      } else {
        walk = legs(at, {spot});
      }
      walk.push_back(arrive);
      break;
    }
    case 1004:
      if (standsNew || inYard(at)) {
        Callsound(13);
        walk.push_back(followRoute(1004));
      } else if (at.y < 812) {
        walk = legs(at, {{366, 812}});
        walk.push_back(spline(1.5f, {{366, 821}, {408, 855}, {460, 859}, {514, 849}}));
      } else if (at.x < 342 && at.y > 890) {
        walk = legs(at, {{342, 890}});
        walk.push_back(spline(2, {{342, 890}, {392, 856}, {452, 848}, {514, 849}}));
      } else {
        walk = legs(at, {{514, 849}});
      }
      walk.push_back(arrive);
      break;
    case 1006:
      if (standsNew || inYard(at)) {
        Callsound(13);
        walk.push_back(followRoute(1006));
      } else if (at.y < 808) {
        walk = legs(at, {{366, 808}});
        walk.push_back(spline(4.5f, {{366, 808}, {309, 934}, {220, 1080}, {177, 1273}}));
      } else if (at.x > 385) {
        walk = legs(at, {{385, 867}});
        walk.push_back(spline(4.5f, {{385, 867}, {274, 965}, {218, 1113}, {188, 1274}}));
      } else {
        walk = legs(at, {{188, 1274}});
      }
      break;
    case 1010:
    case 1020:
    case 1030:
    case 1040:
      walk.push_back(followRoute(code));
      walk.push_back(leave);
      break;
    case 1050: {
      walk.push_back(engine::DelayTime::create(state.panels.RW_EnterDelay / 30.0f));
      const HomeRoute& route = routeOf(1050);
      if (!route.points.empty()) walk.push_back(engine::Place::create(route.points.front()));
      walk.push_back(spline(static_cast<float>(route.seconds), route.points));
      state.panels.RW_EnterDelay += 20 + static_cast<int>(getARandomNumber(0, 30));
      break;
    }
    case 1060:
    case 1067:
      if (standsNew || at.y >= 1260) {
        walk.push_back(followRoute(1060));
      } else if (at.y > 835) {
        walk = legs(at, {{370, 835}, {165, 295}});
      } else {
        walk = legs(at, {{165, 295}});
      }
      break;
    case 1070:
    case 1076:
      walk.push_back(followRoute(code));
      break;
    default:
      break;
  }
  if (!walk.empty()) figure->runAction(engine::Sequence::createWithVector(walk));
}

void HelloWorld::residentStep(int id) {
  RenWuDATA& r = state.RW_DATA[id];
  engine::Node* figure = RW_Node[id];
  const auto startsFromTheTop = [&] { return !figure || figure->getPositionY() == 0 || figure->getPositionY() > 1250; };
  if ((r.action == 1060 || r.action == 1067) && state.panels.RW_ReturnWait <= 0) {
    const bool top = startsFromTheTop();
    const int code = r.action;
    RenWu_Run(id, code);
    r.action = code == 1060 ? 1070 : 1076;
    if (top) state.panels.RW_ReturnWait = 15 + static_cast<int>(getARandomNumber(0, 50));
  } else if (r.action == 1050) {
    RenWu_Run(id, 1050);
    r.action = 0;
  } else if ((r.action >= 1001 && r.action <= 1006) || (r.action >= 1061 && r.action <= 1066)) {
    const Vec2 at = figure ? figure->getPosition() : Vec2{0, 0};
    const bool elsewhere = figure && !inYard(at) && !(at.x == 0 && at.y == 0);
    if (elsewhere) {
      if (!r.walkLock) {
        RenWu_Run(id, r.action);
        r.action = 0;
      }
    } else if (state.panels.RW_YardWait <= 0 && !r.walkLock) {
      RenWu_Run(id, r.action);
      r.action = 0;
      state.panels.RW_YardWait = 15 + static_cast<int>(getARandomNumber(0, 50));
    }
  }
  figure = RW_Node[id];
  if (!figure) return;
  const Vec2 at = figure->getPosition();
  if (at.x < 180 && at.y < 320 && at.x != 0) {
    if (r.action == 1070) {
      RenWu_Run(id, 1070);
      r.action = 0;
    } else if (r.action == 1076) {
      RenWu_Run(id, 1076);
      r.action = 0;
      TSWP_TO_CangKu(id);
    }
  }
  if (!(at.x >= 447 && at.y >= 876) && at.y != 0) r.walkLock = false;
  if ((at.x != r.position.x || at.y != r.position.y) && r.state == 6) {
    const float degrees = std::atan2(at.y - r.position.y, at.x - r.position.x) * 180.0f / static_cast<float>(M_PI);
    figure->setRotation(90 - degrees);
    r.position = at;
  }
}

void HelloWorld::CallBack_DaoDa(engine::Node* figure) {
  if (!figure) return;
  const int id = figure->getTag() - kFigureTag;
  if (id < 0 || id >= kRosterRecords) return;
  RenWuDATA& r = state.RW_DATA[id];
  if (state.story.JuQing_ID != 0 && id == 10) {
    if (state.workshop.XuanRen_SheShi == 4) {
      state.story.JQ_step = state.story.JuQing_ID == 11 ? 400 : 200;
      state.story.JQ_pause = false;
      return;
    }
    figure->stopAllActions();
    JuQing_CallBack_zhanli(figure);
  }
  if (state.panels.isOpenUI || state.story.JuQing_ID > 0) {
    // A blocked arrival waits for the panels to close; the queue never drops one.
    daodalist.push_back(id);
    r.state = 8;
    figure->stopAllActions();
    RenWu_Run(id, 102);
    return;
  }
  static constexpr float kPostRotation[5] = {0, -80, -95, 80, 95};
  static constexpr const char* kGuideKeys[4] = {"", "home_zhizuo_fx", "home_zhiyao_fx", "home_pengren_fx"};
  const int place = r.place;
  if (place < 1 || place > 4) return;
  figure->setRotation(kPostRotation[place]);
  RenWu_Run(id, 101);
  r.state = 8;
  if (place == 4) {
    state.merchants.LF_RWID = id;
    OpenJiaoYi(0);
    return;
  }
  state.workshop.SheShi_RWID[place] = 1;
  state.workshop.ZZ_job[place].worker = id;
  HomeSave::game().setDefaultInt(engine::format("ZhiZuo_%d_RWID", place), id);
  if (HomeSave::game().defaultInt(kGuideKeys[place], 1) == 1) {
    state.story.JQ_target = place;
    JuQing_zuo_add(0);
  } else if (state.workshop.ZZ_job[place].product == -1) {
    OpenZhiZao(static_cast<float>(-place));
  }
}

void HelloWorld::daodalist_loop(float) {
  if (state.panels.isOpenUI || daodalist.empty()) return;
  const int id = daodalist.front();
  daodalist.pop_front();
  if (RW_Node[id] && state.RW_DATA[id].state == 8) CallBack_DaoDa(RW_Node[id]);
}

void HelloWorld::CallBack_DelRW(engine::Node* figure) {
  if (!figure) return;
  const int tag = figure->getTag();
  for (int id = 0; id < kRosterRecords; ++id) {
    if (RW_Node[id] && RW_Node[id]->getTag() == tag) {
      engine::Node* gone = RW_Node[id];
      RW_Node[id] = nullptr;
      RW_Timeline[id] = nullptr;
      // Removed after the walk's own callback has returned.
      gone->runAction(engine::RemoveSelf::create());
    }
  }
}

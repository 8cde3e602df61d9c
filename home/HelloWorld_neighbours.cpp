// What the home core calls of its neighbours in the least form the core needs: their own
// features come with them.
#include "common/PlayTime.h"
#include "common/SceneRouter.h"
#include "common/SharedKeys.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"

void HelloWorld::ChenMiTimer(float) {
  const PlayTimeTick tick = playTimeTick(HomeSave::game().defaultInt(shared_keys::kCmAdult, 1) == 1);
  if (tick == PlayTimeTick::GoOn) return;
  unschedule("ChenMiTimer");
  if (tick == PlayTimeTick::TimeUp) {
    state.deliverAllHauls();
    SceneRouter::replaceScene(SceneRouter::Destination::Title);
  }
}

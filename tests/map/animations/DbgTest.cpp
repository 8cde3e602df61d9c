/*
 * Prints, and checks nothing, what looking up entry 10017 leaves on tile (20, 23). The returned
 * action is never run, so the first count shows the lookup's own work, the second the tile three
 * frames later.
 */
#include <gtest/gtest.h>

#include "map/animations/ActionList.h"
#include "tests/map/animations/AnimationFixture.h"
class Dbg : public AnimationTest {};
TEST_F(Dbg, X) {
  auto r = ActionList::getActionById(10017, root, lead, {target});
  engine::Node* tile = mapNode->getChildByName("d_sprite_1320_1518");
  printf("children %zu\n", tile->getChildrenCount());
  auto* p = dynamic_cast<engine::ParticleSystem*>(tile->getChildByName("baihun"));
  printf("p %p running %d active %d\n", (void*)p, p ? p->isRunning() : -1, p ? p->isActive() : -1);
  runFrames(3);
  printf("children %zu\n", tile->getChildrenCount());
}

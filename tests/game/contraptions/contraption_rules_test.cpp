#include "game/contraptions/glass.h"
#include "game/play/level_controller.h"
#include "game/shell/preference.h"
#include "weapon_test.h"

namespace game {
namespace {

constexpr Vec3 kMiddle{0, -1, -2};

class ContraptionRules : public WeaponTest {
 protected:
  static ObjectRef placed(const std::string& name) { return find(name + "(Clone)"); }

  static ObjectRef throwZombie(Vec2 from, Vec2 velocity, int type = 1) {
    const ObjectRef zombie = makeZombie(type);
    zombie->setXY(from);
    for (const auto& body : zombie->getAllInTree<Body>()) {
      body->kinematic = false;
      body->setVelocity(velocity);
    }
    return zombie;
  }
};

TEST_F(ContraptionRules, ASparkTakesZombiesOnlyWhileOnAndPaysForTheFirst) {
  buildWithSpareTarget({{"p_Spark", kMiddle}});
  const auto arc = placed("p_Spark")->child("arc")->collider();
  player().waitUntil([&] { return arc->enabled(); });
  const ObjectRef first = throwZombie({0, 0}, {0, -3});
  wait(0.3);
  EXPECT_EQ(first->tag(), tags::kZombiePiece);
  EXPECT_EQ(scr_MC_Play::newScore, 25);
  wait(1.5);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace game

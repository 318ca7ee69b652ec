/*
 * Puts the fixture's jointed figure through throws, moves, mirroring, welding and copying, and
 * checks that its hinges stay closed. A gap is found by taking the hinge anchors into the chest's
 * own space before the action and comparing them with the same anchors after a tick. Since that
 * space travels, turns and scales with the figure, none of this counts as a gap, and the list
 * taken from one figure also serves for its copy.
 */
#include "physics_test.h"

namespace {

using namespace engine;

class PhysicsJointTest : public PhysicsTest {
 protected:
  // Where each hinge's anchor is on the chest.
  static std::vector<Vec2> sockets(ObjectRef figure) {
    std::vector<Vec2> points;
    for (const Ref<HingeJoint>& hinge : figure->getAllInTree<HingeJoint>()) {
      // From the owner's space to the world, and on into the chest's. The head sits at (0, 0.55)
      // with its anchor at (0, -0.28), so its socket is (0, 0.27).
      points.push_back(
          figure->child("Chest")->frame().localPoint(hinge->owner().frame().point(hinge->anchor)));
    }
    return points;
  }

  // Runs on, and gives the widest gap that opened at any hinge.
  float widestGap(ObjectRef figure, const std::vector<Vec2>& atRest, int ticks) {
    float widest = 0;
    for (int i = 0; i < ticks; ++i) {
      tick();
      const std::vector<Vec2> now = sockets(figure);
      // Paired by index, so atRest has to come from a figure whose hinges are listed in the same
      // order.
      for (size_t j = 0; j < now.size(); ++j) widest = std::max(widest, glm::distance(now[j], atRest[j]));
    }
    return widest;
  }
};

TEST_F(PhysicsJointTest, AFigureThrownByItsRootHitsAWallWholeAndComesToRest) {
  makeFloor();
  place("wall", {6, 20}, R"(<Box size="0.1 40"/>)");
  for (const float speed : {15.0f, 35.0f, 60.0f}) {
    for (float aim = -20; aim <= 50; aim += 7) {
      SCOPED_TRACE(fmt::format("speed {} at {} degrees", speed, aim));
      const ObjectRef figure = makeFigure({0, 2});
      const std::vector<Vec2> atRest = sockets(figure);
      figure->body()->setVelocity(speed * directionOf(aim));
      figure->body()->setSpin(7);
      EXPECT_LT(widestGap(figure, atRest, 600), 0.1f);  // one substep at the impact
      EXPECT_LT(distance(figure, figure->child("Chest")->position()), 0.01f);
      for (const ObjectRef& part : figure->tree()) {
        // The wall is 0.1 thick about x = 6, so a part at 6 or beyond has gone at least halfway
        // through.
        EXPECT_LT(part->position().x, 6);
        EXPECT_LT(glm::length(part->body()->velocity()), 0.05f);
      }
      destroy(figure);
    }
  }
}

TEST_F(PhysicsJointTest, AFigureSurvivesWhateverTheGameDoesToItsRoot) {
  const std::pair<const char*, std::function<void(ObjectRef)>> deeds[] = {
      {"move",
       [](ObjectRef figure) {
         figure->setXY({40, 7});
       }},
      {"turn", [](ObjectRef figure) { figure->setAngle(figure->rotation().z + 180); }},
      {"mirror",
       [](ObjectRef figure) {
         figure->setRotation({0, 180, figure->rotation().z});
       }},
      {"scale",
       [](ObjectRef figure) {
         figure->setLocalScale({-1.5f, 1.5f, 1});
       }},
      {"reparent", [&](ObjectRef figure) { figure->setParent(make(R"(<Object at="3 3" rotation="50"/>)")); }},
      {"strip", [](ObjectRef figure) { destroy(figure->body()); }},
      {"blink", [&](ObjectRef figure) {
         figure->setActive(false);
         tick(3);
         figure->setActive(true);
       }}};
  for (const auto& [name, deed] : deeds) {
    SCOPED_TRACE(name);
    const ObjectRef figure = makeFigure({0, 0});
    const std::vector<Vec2> atRest = sockets(figure);
    figure->body()->setVelocity({30, 0});
    figure->body()->setSpin(20);
    runFor(1);
    deed(figure);
    const ObjectRef chest = figure->child("Chest");
    // Taken after the deed, so that the jump of a move is not counted as travel.
    const Vec2 from = chest->position();
    EXPECT_LT(widestGap(figure, atRest, 6), 0.02f);
    // Only the root was pushed, and it has 3.5 of the figure's mass of 10. Shared among all the
    // parts, its 30 becomes 30 * 0.35 = 10.5 a second, which the deed must not change.
    EXPECT_NEAR(chest->position().x - from.x, 30 * 0.35f * 6 * kTickSeconds, 0.1f);
    destroy(figure);
  }
}

TEST_F(PhysicsJointTest, HingeLimitsAndAnchorsMirrorWithTheObject) {
  // The anchor puts the hinge at the trap's origin, one unit from the flap's centre, and gravity
  // drops the flap to its lower limit. Mirroring in x takes -30 to 210; mirroring in y turns the
  // limits into -10 to 30, so the flap stops at -10.
  const std::pair<const char*, Vec2> cases[] = {{"", directionOf(-30)},
                                                {R"(rotation="0 180 0")", directionOf(210)},
                                                {R"(scale="-2 1")", 2.0f * directionOf(210)},
                                                {R"(scale="1 -1")", directionOf(-10)}};
  for (const auto& [attributes, restingPlace] : cases) {
    SCOPED_TRACE(attributes);
    const ObjectRef trap = make(fmt::format(R"(<Object {}><Object name="flap" at="1 0">
      <Body/><Box size="2 0.1"/><HingeJoint anchor="-1 0" limits="-30 10"/></Object></Object>)",
                                            attributes));
    runFor(2);
    EXPECT_LT(distance(trap->child("flap"), restingPlace), 0.1f);
    // Its pin and its limits go along, and are not measured anew from the drooping pose.
    trap->setX(5);
    runFor(1);
    EXPECT_LT(distance(trap->child("flap"), restingPlace + Vec2(5, 0)), 0.1f);
    destroy(trap);
  }
}

TEST_F(PhysicsJointTest, AWeldMadeInAHandlerHoldsUntilTheOtherBodyGoes) {
  const ObjectRef spike = place("spike", {2, 0}, R"(<Body kinematic="true"/><Box size="0.2 9"/>)");
  const ObjectRef figure = makeFigure({0, 0});
  const auto probe = spike->add<ContactProbe>();
  probe->react = [&](const Contact& contact) {
    // The probe records a contact before it calls react, so the count is 1 at the first hit, and
    // later hits add no further weld.
    if (probe->contacts.size() == 1) contact.other->add<FixedJoint>()->connectTo(spike->body());
  };
  figure->body()->setVelocity({40, 0});
  runFor(2);
  EXPECT_LT(distance(figure, {2, 0}), 1.2f);
  destroy(spike->body());
  runFor(1);
  EXPECT_LT(figure->position().y, -2);
}

TEST_F(PhysicsJointTest, ACopyIsJointedToItself) {
  const ObjectRef original = makeFigure({0, 0});
  const std::vector<Vec2> atRest = sockets(original);
  tick(5);
  const ObjectRef copy = duplicate(original);
  // Joints still tied to the original would drag it along here, and it would not stay near 0.
  copy->setX(10);
  tick(5);
  EXPECT_NEAR(original->position().x, 0, 0.01f);
  destroy(original);
  copy->body()->setVelocity({20, 0});
  EXPECT_LT(widestGap(copy, atRest, 30), 0.02f);
  EXPECT_GT(copy->child("Head")->position().x, 12);
}

}  // namespace

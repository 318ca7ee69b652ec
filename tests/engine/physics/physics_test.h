/*
 * Supplies the physics tests with a probe that logs what its object touches and a fixture that
 * builds the bodies they throw about. A test adds ContactProbe to an object, may set react to act
 * from inside the callback, and reads the logs after some ticks.
 */
#pragma once

#include <functional>

#include "engine/physics/physics_world.h"
#include "support/world_test.h"

// Records the contacts of its object.
class ContactProbe : public engine::Behaviour {
 public:
  std::vector<engine::Contact> contacts;
  std::vector<std::string> events;  // without the stays
  // Counts the stays of solid contacts and of triggers together.
  int stays = 0;
  std::function<void(const engine::Contact&)> react;

  void onContact(const engine::Contact& contact) override {
    // Recorded before react runs, so a handler that looks at contacts finds the present one
    // already there.
    contacts.push_back(contact);
    events.push_back("hit " + contact.other->name());
    if (react) react(contact);
  }
  void onContactStay(const engine::Contact&) override { ++stays; }
  void onContactEnd(const engine::Contact& contact) override {
    events.push_back("part " + contact.other->name());
  }
  void onTriggerEnter(const engine::Contact& contact) override {
    events.push_back("enter " + contact.other->name());
  }
  void onTriggerStay(const engine::Contact&) override { ++stays; }
  void onTriggerExit(const engine::Contact& contact) override {
    events.push_back("exit " + contact.other->name());
  }
};

class PhysicsTest : public WorldTest {
 protected:
  static constexpr const char* kBall = R"(<Body/><Circle radius="0.25"/>)";
  static constexpr const char* kFloatingBall = R"(<Body useGravity="false"/><Circle radius="0.25"/>)";

  engine::ObjectRef place(const std::string& name, engine::Vec2 point, std::string_view components) {
    const engine::ObjectRef object = make(fmt::format("<Object>{}</Object>", components));
    object->setName(name);
    object->setXY(point);
    return object;
  }

  // Its top is at y = 0.
  engine::ObjectRef makeFloor() { return place("floor", {0, -0.5f}, R"(<Box size="100 1"/>)"); }

  // A root without a collider, welded to a chest with five hinged limbs.
  engine::ObjectRef makeFigure(engine::Vec2 point) {
    // The masses add up to 10: 3.5 for the root, 2.5 for the chest, 1.2 for the head and 4 * 0.7
    // for the limbs. A push on the root alone thus leaves the whole figure with 0.35 of that
    // speed. The weld finds the chest as a child, the hinges find it as a sibling.
    std::string parts = R"(<Body mass="3.5"/><FixedJoint to="Chest"/>
      <Object name="Chest"><Body mass="2.5"/><Box size="0.4 0.5"/></Object>
      <Object name="Head" at="0 0.55"><Body mass="1.2"/><Circle radius="0.28"/>
        <HingeJoint to="../Chest" anchor="0 -0.28" limits="-30 30" friction="0.1"/></Object>)";
    for (const char* at : {"-0.3 0", "0.3 0", "-0.11 -0.47", "0.11 -0.47"}) {
      parts += fmt::format(R"(<Object name="Limb {0}" at="{0}"><Body mass="0.7"/><Capsule size="0.15 0.44"/>
        <HingeJoint to="../Chest" anchor="0 0.2" limits="-60 60" friction="0.1"/></Object>)",
                           at);
    }
    return place("figure", point, parts);
  }

  static float distance(engine::ObjectRef object, engine::Vec2 point) {
    return glm::distance(engine::Vec2(object->position()), point);
  }
};

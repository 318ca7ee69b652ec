// What is on the screen.

#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "playtest/command.h"

namespace playtest {
namespace {

// Fails for a game that is not running, whose screen could otherwise pass for an empty one.
template <void (*look)(const Arguments&)>
void inGame(Stage& stage, const Arguments& arguments) {
  stage.player();
  look(arguments);
}

template <bool wanted>
void expectText(const Arguments& arguments) {
  expect(showsText(arguments.text(0)) == wanted, "that text is {}", wanted ? "not visible" : "visible");
}

template <bool wanted>
void expectTextContaining(const Arguments& arguments) {
  expect(showsTextContaining(arguments.text(0)) == wanted, "{} visible text contains that",
         wanted ? "no" : "a");
}

void expectObject(const Arguments& arguments) { requireObject(arguments.text(0)); }

// Near enough for anything that a tween or the physics has put there.
void expectObjectAt(const Arguments& arguments) {
  constexpr float kNear = 0.05f;
  const engine::Vec2 place = requireObject(arguments.text(0))->position();
  expect(glm::distance(place, arguments.point(1)) < kNear, "it is at {:.2f} {:.2f}", place.x, place.y);
}

void expectNoObject(const Arguments& arguments) {
  for (const auto& object : findObjects(arguments.text(0)))
    throw engine::Error("{} is active", object->path());
}

// A text's box may be wider than its letters: the lines are what is drawn, an em high each.
std::optional<engine::Rect> letters(const engine::Object& object) {
  const auto text = object.get<engine::Text>();
  if (!text || !text->live() || text->layout().lines.empty()) return std::nullopt;
  const engine::TextLayout& laidOut = text->layout();
  float left = laidOut.block.max.x;
  float right = laidOut.block.min.x;
  for (const auto& line : laidOut.lines) {
    left = std::min(left, line.start.x);
    right = std::max(right, line.start.x + line.width);
  }
  return object.frame().bounds({{left, laidOut.block.min.y}, {right, laidOut.block.max.y}});
}

// Where it is drawn, children and all; fails for an object that draws nothing.
engine::Rect drawnArea(const engine::Object& object) {
  if (const auto area = letters(object)) return *area;
  const auto extent = engine::extentOf(object);
  if (!extent) throw engine::Error("{} draws nothing", object.path());
  return *extent;
}

void expectNoOverlap(const Arguments& arguments) {
  for (const auto& first : findObjects(arguments.text(0))) {
    const engine::Rect area = drawnArea(*first);
    for (const auto& second : findObjects(arguments.text(1))) {
      const engine::Rect other = drawnArea(*second);
      expect(!area.overlaps(other),
             "{} ({:.2f} {:.2f} to {:.2f} {:.2f}) overlaps {} ({:.2f} {:.2f} to {:.2f} {:.2f})",
             first->path(), area.min.x, area.min.y, area.max.x, area.max.y, second->path(), other.min.x,
             other.min.y, other.max.x, other.max.y);
    }
  }
  requireObject(arguments.text(0));
  requireObject(arguments.text(1));
}

// Room to spare at the sides and at top and bottom, as in a button whose label is not to touch its edges.
void expectInside(const Arguments& arguments) {
  const engine::Vec2 margin = arguments.point(2);
  const engine::Rect outer = drawnArea(*requireObject(arguments.text(1)));
  for (const auto& inner : findObjects(arguments.text(0))) {
    const engine::Rect area = drawnArea(*inner);
    const engine::Vec2 room = glm::min(area.min - outer.min, outer.max - area.max);
    expect(room.x >= margin.x && room.y >= margin.y, "{} has {:.2f} {:.2f} to spare in {}", inner->path(),
           room.x, room.y, arguments.text(1));
  }
  requireObject(arguments.text(0));
}

template <bool wanted>
void expectShown(const Arguments& arguments) {
  const engine::ObjectRef object = requireObject(arguments.text(0));
  expect(engine::extentOf(*object).has_value() == wanted, "it is {}", wanted ? "hidden" : "drawn");
}

void showScreen(const Arguments&) { fmt::print("{}", describeScreen()); }

void showTree(const Arguments& arguments) {
  fmt::print("{}", describeTree(*requireObject(arguments.text(0))));
}

template <bool showColliders>
void screenshot(const Arguments& arguments) {
  engine::saveScreenshot(engine::world(), arguments.text(0), showColliders);
}

const CommandTable kCommands{
    {"expect text TEXT", inGame<expectText<true>>},
    {"expect no text TEXT", inGame<expectText<false>>},
    {"expect text containing TEXT", inGame<expectTextContaining<true>>},
    {"expect no text containing TEXT", inGame<expectTextContaining<false>>},
    {"expect object NAME", inGame<expectObject>},
    {"expect no object NAME", inGame<expectNoObject>},
    {"expect object NAME at X Y", inGame<expectObjectAt>},
    {"expect no overlap NAME NAME", inGame<expectNoOverlap>},
    {"expect NAME inside NAME by X Y", inGame<expectInside>},
    {"expect shown NAME", inGame<expectShown<true>>},
    {"expect hidden NAME", inGame<expectShown<false>>},
    {"show screen", inGame<showScreen>},
    {"show tree NAME", inGame<showTree>},
    {"screenshot FILE", inGame<screenshot<false>>},
    {"screenshot FILE colliders", inGame<screenshot<true>>},
};

}  // namespace
}  // namespace playtest

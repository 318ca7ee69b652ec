/*
 * Answers questions about the world as it stands, for scripts and reports. Text queries pass
 * through isVisible, while tap queries go through tapPointOf, which probes spots on an object's
 * colliders with a Picker. describeScreen joins both into one report, and describeTree prints a
 * branch whether or not it can be seen. Nothing is kept between calls, so an answer holds only
 * until the world changes.
 */
#include "playtest/screen.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/clip_region.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kFaintestAlpha = 0.02f;

// The end must begin at a whole path part: "gameplay_top/pause" fits "main/gameplay_top/pause",
// but "top/pause" does not, as a '_' stands before it. Equal sizes are tested first, because there
// is then no letter before the end to look at.
bool endsWithPath(const std::string& path, std::string_view end) {
  return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

// Drops each "(Clone)", with the pool's number after it.
std::string withoutCloneMarks(std::string path) {
  // Turns "box(Clone)12/lid" into "box/lid". Without a later '/', the count is huge and erase
  // stops at the end of the string.
  for (std::size_t mark; (mark = path.find("(Clone)")) != path.npos;) {
    path.erase(mark, path.find('/', mark) - mark);
  }
  return path;
}

// A zero determinant means the object is scaled flat, so nothing of it shows. A text without a
// clip region is tested against its own bounds instead.
bool isVisible(const Text& text) {
  const Object& object = text.owner();
  if (trim(text.value()).empty() || text.shownColor().a < kFaintestAlpha) return false;
  if (object.frame().determinant() == 0 || object.position().z < Camera::kZ) return false;
  const Rect bounds = text.bounds();
  return bounds.overlaps(camera().view()) && bounds.overlaps(clipOf(object).value_or(bounds));
}

// A grid over the part of `bounds` that is in view, from the middle outwards.
std::vector<Vec2> spotsIn(const Rect& bounds) {
  constexpr int kSpotsFromMiddle = 8;
  const Rect view = camera().view();
  if (!bounds.overlaps(view)) return {};
  const Rect seen{glm::max(bounds.min, view.min), glm::min(bounds.max, view.max)};
  // There are 17 spots each way, so a 17th of the size puts the outermost ones 8 steps from the
  // centre, half a step inside the edge.
  const Vec2 step = seen.size() / (2 * kSpotsFromMiddle + 1.0f);

  std::vector<Vec2> spots;
  for (int row = -kSpotsFromMiddle; row <= kSpotsFromMiddle; ++row) {
    for (int column = -kSpotsFromMiddle; column <= kSpotsFromMiddle; ++column) {
      spots.push_back(seen.centre() + step * Vec2(column, row));
    }
  }
  // The middle comes first, at distance 0. Being stable, the sort keeps equally distant spots in
  // row order, so the same view gives the same choice.
  std::ranges::stable_sort(spots, {}, [&](Vec2 spot) { return glm::distance(spot, seen.centre()); });
  return spots;
}

// Line breaks are written as \n, so that a text of several lines stays on one line of the report.
std::string inQuotes(std::string_view text) {
  std::string line = "\"";
  for (const char letter : text) line += letter == '\n' ? "\\n" : std::string(1, letter);
  return line + '"';
}

void describeBranch(const Object& object, int depth, std::string& lines) {
  const Vec3 at = object.position();
  lines += fmt::format("{:{}}{} at {:.2f} {:.2f} {:.2f}", "", 2 * depth, object.name(), at.x, at.y, at.z);
  if (object.tag() != kUntagged) lines += " tag " + object.tag();
  if (const auto sprite = object.sprite()) lines += " sprite " + sprite->imageName();
  if (const auto text = object.text()) lines += " text " + inQuotes(text->value());
  lines += object.activeSelf() ? "\n" : " (inactive)\n";
  for (const ObjectRef& child : object.children()) describeBranch(*child, depth + 1, lines);
}

}  // namespace

std::vector<ObjectRef> findObjects(std::string_view name) {
  std::vector<ObjectRef> matches = activeObjects();
  std::erase_if(matches, [name](const ObjectRef& object) {
    // The plain path is tried too, so a name may also spell out "(Clone)" and its number.
    const std::string path = object->path();
    return !endsWithPath(path, name) && !endsWithPath(withoutCloneMarks(path), name);
  });
  return matches;
}

ObjectRef requireObject(std::string_view name) {
  const std::vector<ObjectRef> matches = findObjects(name);
  if (matches.empty()) throw Error("there is no active object \"{}\"", name);
  return matches.front();
}

bool isInView(const Object& object) {
  Vec2 middle = object.position();
  if (const auto extent = extentOf(object)) {
    middle = extent->centre();
  } else if (const auto collider = object.collider()) {
    middle = collider->bounds().centre();
  }
  return camera().view().contains(middle) && clipOf(object).value_or(camera().view()).contains(middle);
}

std::vector<Ref<Text>> visibleTexts() {
  std::vector<Ref<Text>> texts;
  world().drawables.forEach([&](Drawable& drawable) {
    if (Text* text = dynamic_cast<Text*>(&drawable); text && isVisible(*text)) texts.emplace_back(text);
  });
  return texts;
}

bool showsText(std::string_view text) {
  return std::ranges::any_of(visibleTexts(), [&](const Ref<Text>& shown) { return shown->value() == text; });
}

bool showsTextContaining(std::string_view part) {
  return std::ranges::any_of(visibleTexts(),
                             [&](const Ref<Text>& shown) { return contains(shown->value(), part); });
}

std::optional<Vec2> tapPointOf(const Object& object, const Picker& picker) {
  for (const Ref<Collider>& collider : object.getAll<Collider>()) {
    if (!collider->live()) continue;
    // A spot counts only if the picker finds this very object there; another object means that it
    // is covered. The first live collider with a free spot decides, even if a later one is free at
    // its middle.
    for (const Vec2 spot : spotsIn(collider->bounds())) {
      if (picker.at(spot).pointer() == &object) return spot;
    }
  }
  return {};
}

std::vector<ObjectRef> tappableObjects(const Picker& picker) {
  std::vector<ObjectRef> objects;
  world().colliders.forEach([&](const Collider& collider) {
    // An object is added once for each tap collider, so one with two of them is listed twice.
    if (collider.role == Collider::Role::Tap && tapPointOf(collider.owner(), picker)) {
      objects.push_back(collider.object());
    }
  });
  return objects;
}

std::string describeScreen() {
  std::string lines = fmt::format("screen at {:.2f} s\n", gameTime());
  for (const Ref<Text>& text : visibleTexts()) {
    const Vec2 at = text->bounds().centre();
    lines += fmt::format("  text {:6.2f} {:6.2f}  {}\n", at.x, at.y, inQuotes(text->value()));
  }
  // One picker serves both the list and the points below, so an object that made the list also has
  // a point to dereference.
  const Picker picker;
  for (const ObjectRef& object : tappableObjects(picker)) {
    const Vec2 at = *tapPointOf(*object, picker);
    lines += fmt::format("  tap  {:6.2f} {:6.2f}  {}\n", at.x, at.y, object->path());
  }
  return lines;
}

std::string describeTree(const Object& root) {
  std::string lines;
  describeBranch(root, 0, lines);
  return lines;
}

}  // namespace playtest

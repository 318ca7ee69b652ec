/*
 * Turns parsed XML elements into finished object trees. For each file the parameters are settled
 * first and put into a copy of its elements; then what the root extends is resolved, and the
 * element's own properties, components and children are laid over that result. Child objects go
 * through the same merging, so they may extend templates of their own. Whole results are kept per
 * parsed file, while a template reached through an extension is resolved anew for each user, whose
 * parameters may differ.
 */
#include "engine/resources/blueprint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/resources/resources.h"

namespace engine {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

// Ends a chain of files that leads back to itself: the 25th file open at once raises the Error.
constexpr int kDeepestExtension = 24;
constexpr std::array<std::string_view, 7> kObjectProperties{"name", "tag",      "layer", "active",
                                                            "at",   "rotation", "scale"};

// Replaces each $name or ${name}. A dollar sign before anything else stays.
std::string filledIn(std::string_view text, const Parameters& parameters) {
  std::string result;
  while (!text.empty()) {
    if (text.front() == '$') {
      const bool braced = text.starts_with("${");
      const std::string_view rest = text.substr(braced ? 2 : 1);
      const std::string_view name(
          rest.begin(), std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); }));
      if (const auto found = parameters.find(name); found != parameters.end()) {
        result += found->second;
        // With size = 3, "${size}px" has the rest "size}px"; skipping 4 + 1 characters drops the
        // brace and leaves "px". The minimum keeps substr in range when the text ends right after
        // the name. The inserted value is not scanned again.
        text = rest.substr(std::min(rest.size(), name.size() + braced));
        continue;
      }
    }
    result += text.front();
    text.remove_prefix(1);
  }
  return result;
}

// Attributes are built anew, so they start out unread whatever was read in the kept tree. The
// check in apply relies on that.
Fields filledIn(Fields fields, const Parameters& parameters) {
  for (auto& attribute : fields.attributes)
    attribute = {attribute.name, filledIn(attribute.value, parameters)};
  for (Fields& child : fields.children) child = filledIn(std::move(child), parameters);
  return fields;
}

// The place moves too, so that later errors name the changing element. Children, if given, replace
// the inherited ones as a whole.
void mergeComponent(Fields& base, const Fields& changes) {
  base.place = changes.place;
  for (const auto& attribute : changes.attributes) base.set(attribute.name, attribute.value);
  if (!changes.children.empty()) base.children = changes.children;
}

class Resolver {
 public:
  // `user` is the element that extends the file, and gives its parameters.
  Blueprint resolveFile(std::string_view path, const Fields* user) {
    const Fields& root = Fields::load(path);
    if (++depth_ > kDeepestExtension) root.fail("extends itself");
    Blueprint blueprint;
    apply(blueprint, filledIn(root, parametersOf(root, user)));
    --depth_;
    return blueprint;
  }

 private:
  static Parameters parametersOf(const Fields& root, const Fields* user) {
    Parameters parameters;
    for (const Fields* declaration : root.childrenNamed("Parameters")) {
      for (const auto& each : declaration->attributes) {
        // Asking `user` also marks its attribute as read, which lets it pass the check for unknown
        // attributes in apply.
        parameters[each.name] = user ? user->get(each.name, each.value) : each.value;
      }
    }
    return parameters;
  }

  void apply(Blueprint& blueprint, const Fields& element) {
    if (const std::string* base = element.find("extends")) {
      const std::string path = "templates/" + *base;
      if (!resources::locate(path)) element.fail(fmt::format("extends \"{}\", which is no template", *base));
      // Replaces the whole blueprint, so a child that extends a template drops what it inherited
      // under its name.
      blueprint = resolveFile(path, &element);
    }
    blueprint.properties.element = element.element;
    blueprint.properties.place = element.place;
    for (const std::string_view name : kObjectProperties) {
      if (const std::string* value = element.find(name)) blueprint.properties.set(name, *value);
    }
    // Must follow the steps above, which mark the parameters and properties they know.
    for (const auto& attribute : element.attributes) {
      if (!attribute.wasRead) element.fail(fmt::format("has no attribute or parameter {}", attribute.name));
    }
    applyComponents(blueprint, element);
    applyChildren(blueprint, element);
  }

  // The nth element of a kind changes the nth inherited component of that kind.
  static void applyComponents(Blueprint& blueprint, const Fields& element) {
    std::map<std::string, int> seen;
    for (const Fields& component : element.children) {
      if (component.element == "Object" || component.element == "Parameters") continue;
      // For the second Sprite element toSkip is 1: the first Sprite component lowers it to 0 and
      // the second matches. Components of other kinds do not count.
      int toSkip = seen[component.element]++;
      const auto inherited = std::ranges::find_if(blueprint.components, [&](const Fields& each) {
        return each.element == component.element && toSkip-- == 0;
      });
      if (inherited == blueprint.components.end()) {
        blueprint.components.push_back(component);
      } else {
        mergeComponent(*inherited, component);
      }
    }
    // Waits until the loop is done, as erasing earlier would shift the positions being counted.
    std::erase_if(blueprint.components, [](const Fields& each) { return each.get("remove", false); });
  }

  // A child changes the inherited child of its name.
  void applyChildren(Blueprint& blueprint, const Fields& element) {
    // New children are kept apart so that a later element of the same name does not change them. A
    // child without a name is always new.
    std::vector<Blueprint> added;
    for (const Fields* child : element.childrenNamed("Object")) {
      const std::string* name = child->find("name");
      const auto inherited = std::ranges::find_if(blueprint.children, [&](const Blueprint& each) {
        return name && each.properties.get("name", std::string()) == *name;
      });
      const bool isNew = inherited == blueprint.children.end();
      if (!child->get("remove", false)) {
        apply(isNew ? added.emplace_back() : *inherited, *child);
      } else if (isNew) {
        child->fail("removes a child that it does not inherit");
      } else {
        blueprint.children.erase(inherited);
      }
    }
    std::ranges::move(added, std::back_inserter(blueprint.children));
  }

  int depth_ = 0;
};

}  // namespace

// Keyed by the parsed file, so a path that comes to mean another file is resolved again. Nothing
// is kept when resolving throws.
const Blueprint& Blueprint::load(std::string_view resourcePath) {
  static std::map<const Fields*, Blueprint> resolved;
  const Fields* file = &Fields::load(resourcePath);
  auto found = resolved.find(file);
  if (found == resolved.end())
    found = resolved.emplace(file, Resolver().resolveFile(resourcePath, nullptr)).first;
  return found->second;
}

}  // namespace engine

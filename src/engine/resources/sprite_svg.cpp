// The rasteriser knows neither <use>, classes nor currentColor, so they are spelt out for it here. It draws
// dashes from memory it never set, streaked and different each time, so a dashed stroke is refused.

#include "engine/resources/sprite_library.h"

namespace engine {
namespace {

// A cycle of uses has no natural end, so the nesting is cut off here: sixteen uses inside one
// another pass, the seventeenth fails.
constexpr int kDeepestUse = 16;

// Serves for one document: body_ and gradients_ grow as the tree is walked and are not cleared, so
// toSvg makes a new writer for each call.
class SvgWriter {
 public:
  std::string write(const SpriteImage& image, Vec2 pixels, float firstRow, float rows) {
    const Vec2 size = image.bounds.size() * kSvgUnitsPerWorldUnit;
    // World y points up and SVG y points down, so the top edge, max.y, becomes the smallest y.
    const Vec2 corner = Vec2(image.bounds.min.x, -image.bounds.max.y) * kSvgUnitsPerWorldUnit;
    // The strip is cut by moving the viewBox in steps of pixel rows. With 200 units over 100
    // pixels a row is 2 units, so 25 rows from row 50 show a box that starts at 100 and is 50
    // high.
    const float unitsPerRow = size.y / pixels.y;
    // Has to come before the format call, which reads the body_ and gradients_ that this fills.
    writeGroup(*image.symbol, {image.collection, "#ffffff", 1, 0});
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{6}" height="{7}" viewBox="0 {8} {0} {1}")svg"
        R"svg( preserveAspectRatio="none">)svg"
        R"svg(<defs>{2}</defs><g transform="translate({3} {4})">{5}</g></svg>)svg",
        size.x, rows * unitsPerRow, gradients_, -corner.x, -corner.y, body_, pixels.x, rows,
        firstRow * unitsPerRow);
  }

 private:
  // What an element inherits from those around it.
  struct Context {
    const SpriteCollection* collection;
    std::string color;
    float opacity;
    int uses;
  };

  struct Found {
    const Fields* element;
    const SpriteCollection* collection;
  };

  // An id is looked for in the same file, then in the palette, then among all sprites.
  static Found lookUp(std::string_view id, const Fields& user, const Context& context) {
    // There may be no palette, hence the null check below.
    for (const SpriteCollection* collection : {context.collection, findSpriteCollection("palette")}) {
      if (!collection) continue;
      const auto found = collection->elementsById.find(id);
      if (found != collection->elementsById.end()) return {found->second, collection};
    }
    if (const SpriteImage* image = findSpriteImage(id)) return {image->symbol, image->collection};
    user.fail(fmt::format("refers to \"{}\", which no sprite file defines", id));
  }

  // A class is an element of that id, whose attributes serve as defaults.
  static Fields styled(const Fields& element, const Context& context) {
    Fields style{.place = element.place};
    for (const std::string& name : element.get("class", std::vector<std::string>())) {
      for (const auto& each : lookUp(name, element, context).element->attributes)
        style.set(each.name, each.value);
    }
    // Set after the classes so that the element's own value wins: a class with a red fill and an
    // element with a blue one give blue. Classes named by a class are not followed.
    for (const auto& each : element.attributes) style.set(each.name, each.value);
    return style;
  }

  std::string paint(const std::string& value, const Fields& user, const Context& context) {
    // The fresh context makes a color that is itself currentColor end at white instead of
    // recursing for ever.
    if (value == "currentColor") return paint(context.color, user, {context.collection, "#ffffff"});
    if (!value.starts_with("url(#")) return value;
    // Strips "url(#" and the closing bracket: "url(#sky)" has 9 characters, so 3 are taken from
    // position 5, "sky".
    const Fields* gradient = lookUp(value.substr(5, value.size() - 6), user, context).element;
    // Keyed by element and not by id, since two files may use the same id for different gradients.
    // The size is taken before the insertion, so the numbers run g0, g1 and so on.
    const auto [entry, isNew] = gradientIds_.try_emplace(gradient, gradientIds_.size());
    if (isNew) writeGradient(*gradient, entry->second);
    return fmt::format("url(#g{})", entry->second);
  }

  // Goes to a string of its own because paint is called while openTag is halfway through a tag in
  // body_.
  void writeGradient(const Fields& gradient, size_t id) {
    gradients_ += fmt::format("<{} id=\"g{}\"", gradient.element, id);
    for (const auto& each : gradient.attributes) {
      if (each.name != "id") gradients_ += fmt::format(" {}=\"{}\"", each.name, each.value);
    }
    gradients_ += ">";
    for (const Fields& stop : gradient.children) {
      gradients_ += "<stop";
      for (const auto& each : stop.attributes) gradients_ += fmt::format(" {}=\"{}\"", each.name, each.value);
      gradients_ += "/>";
    }
    gradients_ += fmt::format("</{}>", gradient.element);
  }

  // Leaves `context` as the element's content inherits it.
  void openTag(std::string_view name, const Fields& element, Context& context) {
    const Fields style = styled(element, context);
    // Read before the attributes are written, so that a currentColor on this same element means
    // its own color.
    style.read("color", context.color);
    // The product is written on groups and shapes alike, so 0.5 inside 0.5 comes out as 0.25. That
    // suits only a rasteriser that does not multiply nested opacities itself.
    context.opacity *= style.get("opacity", 1.0f);
    body_ += fmt::format("<{} opacity=\"{}\"", name, context.opacity);
    for (const auto& each : style.attributes) {
      if (each.name == "id" || each.name == "class" || each.name == "opacity") continue;
      // Checked on the merged style, so a dash that comes from a class is caught too.
      if (each.name == "stroke-dasharray")
        element.fail("has a dashed stroke: draw each dash as a stroke of its own");
      const bool isPaint = each.name == "fill" || each.name == "stroke";
      body_ +=
          fmt::format(" {}=\"{}\"", each.name, isPaint ? paint(each.value, element, context) : each.value);
    }
    body_ += ">";
  }

  // The context is a copy, so what this group changes reaches its children but not its siblings.
  void writeGroup(const Fields& group, Context context) {
    openTag("g", group, context);
    for (const Fields& child : group.children) writeElement(child, context);
    body_ += "</g>";
  }

  void writeUse(const Fields& use, Context context) {
    if (++context.uses > kDeepestUse) use.fail("uses itself");
    const auto link = use.require<std::string>("href");
    if (!link.starts_with('#')) use.fail("needs an href that starts with #");
    const Found used = lookUp(link.substr(1), use, context);
    openTag("g", use, context);
    // An inner group, so that a transform on the use itself, written on the outer one, applies
    // around this shift.
    body_ += fmt::format("<g transform=\"translate({} {})\">", use.get("x", 0.0f), use.get("y", 0.0f));
    // Switched only after openTag: the use's own classes and paints belong to its file, those of
    // the used element to the file it was found in.
    context.collection = used.collection;
    writeElement(*used.element, context);
    body_ += "</g></g>";
  }

  void writeElement(const Fields& element, Context context) {
    // Definitions draw nothing where they stand; gradients are written when a paint refers to
    // them.
    if (element.element == "defs" || element.element.ends_with("Gradient")) return;
    if (element.element == "use") return writeUse(element, context);
    if (element.element == "g" || element.element == "symbol") return writeGroup(element, context);
    openTag(element.element, element, context);
    body_ += fmt::format("</{}>", element.element);
  }

  std::string body_;
  std::string gradients_;
  std::map<const Fields*, size_t> gradientIds_;
};

}  // namespace

std::string SpriteImage::toSvg(Vec2 pixels) const { return SvgWriter().write(*this, pixels, 0, pixels.y); }

std::string SpriteImage::toSvg(Vec2 pixels, int firstRow, int rows) const {
  return SvgWriter().write(*this, pixels, static_cast<float>(firstRow), static_cast<float>(rows));
}

}  // namespace engine

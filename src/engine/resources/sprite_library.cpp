/*
 * Indexes the symbols of the sprite files by collection and by name. Every lookup goes through
 * library(), which rebuilds the two name tables whenever the resource revision has moved. The
 * collections themselves are never dropped, so pointers handed out earlier survive a rebuild.
 */
#include "engine/resources/sprite_library.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "sprites";

struct Library {
  // The resource count starts at 0, so -1 makes the first call build the tables.
  int revision = -1;
  // Owns all collections; the two maps below only point into it and can be cleared freely.
  std::map<const Fields*, SpriteCollection> everLoaded;
  std::map<std::string, const SpriteCollection*, std::less<>> collections;
  std::map<std::string, const SpriteImage*, std::less<>> images;
};

void indexIds(const Fields& element, SpriteCollection& collection) {
  // With a repeated id, the first element in document order is kept.
  if (const std::string* id = element.find("id")) collection.elementsById.emplace(*id, &element);
  for (const Fields& child : element.children) indexIds(child, collection);
}

SpriteImage readSymbol(const Fields& symbol) {
  SpriteImage image{.name = symbol.require<std::string>("id"), .symbol = &symbol};
  const auto box = symbol.require<std::vector<float>>("viewBox");
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) symbol.fail("needs a viewBox of x, y, width and height");
  // SVG's y runs down, so top and bottom swap with their signs. The viewBox "-50 -80 100 80" gives
  // x from -0.5 to 0.5 and y from 0 to 0.8, with the pivot at the bottom centre.
  image.bounds = {Vec2(box[0], -box[1] - box[3]) / kSvgUnitsPerWorldUnit,
                  Vec2(box[0] + box[2], -box[1]) / kSvgUnitsPerWorldUnit};
  auto slice = symbol.get("data-slice", std::vector<float>(4));
  if (slice.size() != 4) symbol.fail("needs a data-slice of left, top, right and bottom");
  for (float& border : slice) border /= kSvgUnitsPerWorldUnit;
  image.slice = {slice[0], slice[1], slice[2], slice[3]};
  return image;
}

void addCollection(Library& library, const std::string& path) {
  const Fields& sheet = Fields::load(path);
  // A sheet that was read before is only entered in the tables again.
  const auto [entry, isNew] = library.everLoaded.try_emplace(&sheet);
  SpriteCollection& collection = entry->second;
  if (isNew) {
    collection.name = path.substr(kFolder.size() + 1);
    indexIds(sheet, collection);
    for (const Fields* symbol : sheet.childrenNamed("symbol")) {
      // A deque does not move its elements when it grows at the end, so pointers to images stay
      // valid.
      SpriteImage& image = collection.images.emplace_back(readSymbol(*symbol));
      image.collection = &collection;
      image.index = static_cast<int>(collection.images.size()) - 1;
    }
  }
  library.collections.emplace(collection.name, &collection);
  // emplace keeps the existing entry, so when two collections share an image name, the one whose
  // path sorts first wins.
  for (const SpriteImage& image : collection.images) library.images.emplace(image.name, &image);
}

const Library& library() {
  static Library instance;
  if (instance.revision != resources::revision()) {
    instance.revision = resources::revision();
    instance.collections.clear();
    instance.images.clear();
    for (const std::string& path : resources::list(kFolder)) guarded([&] { addCollection(instance, path); });
  }
  return instance;
}

}  // namespace

void readSprites() { library(); }

// Compares the name exactly, including case, unlike the lookup of collections.
const SpriteImage* SpriteCollection::find(std::string_view imageName) const {
  const auto found = std::ranges::find(images, imageName, &SpriteImage::name);
  return found == images.end() ? nullptr : &*found;
}

const SpriteCollection* findSpriteCollection(std::string_view name) {
  const auto& collections = library().collections;
  // Collection names come from resource paths, which are in lower case.
  const auto found = collections.find(toLower(name));
  return found == collections.end() ? nullptr : found->second;
}

const SpriteImage* findSpriteImage(std::string_view name, const SpriteCollection* preferred) {
  // A name with a colon never falls back to other collections: it gives null if the collection or
  // the image is unknown.
  if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
    const SpriteCollection* collection = findSpriteCollection(name.substr(0, colon));
    return collection ? collection->find(name.substr(colon + 1)) : nullptr;
  }
  if (const SpriteImage* image = preferred ? preferred->find(name) : nullptr) return image;
  const auto& images = library().images;
  const auto found = images.find(name);
  return found == images.end() ? nullptr : found->second;
}

}  // namespace engine

// The game's own content, whole: no template names a sprite, sound, child or behaviour that is not there.

#include <regex>

#include "engine/resources/resources.h"
#include "engine/resources/sprite_library.h"
#include "support/game_test.h"

namespace game {
namespace {

class Content : public GameTest {};

// Parts that take their settings from a template that extends them, and the engine's showcase.
bool standsAlone(std::string_view path) {
  constexpr std::string_view kParts[] = {"zombie/arm", "zombie/leg", "props/taut-chain"};
  return !path.starts_with("scenes/") && !path.starts_with("showcase/") &&
         std::ranges::find(kParts, path) == std::end(kParts);
}

TEST_F(Content, EveryTemplateBuildsWithoutAProblem) {
  launchToMap();
  std::vector<ObjectRef> built;
  constexpr std::string_view kFolder = "templates/";
  for (const std::string& file : engine::resources::list("templates")) {
    const std::string path = file.substr(kFolder.size());
    if (!standsAlone(path)) continue;
    if (const ObjectRef object = instantiate(path)) built.push_back(object);
  }
  EXPECT_GT(built.size(), 200u);
  for (const ObjectRef& object : built) destroy(object);
  wait(0.1);
  EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

// A name that two collections share is taken from whichever loaded first, so a template names the collection.
TEST_F(Content, NoTemplateNamesASpriteThatTwoCollectionsShare) {
  std::map<std::string, int> collectionsHolding;
  constexpr std::string_view kFolder = "sprites/";
  for (const std::string& file : engine::resources::list("sprites")) {
    for (const engine::SpriteImage& image :
         engine::findSpriteCollection(file.substr(kFolder.size()))->images) {
      ++collectionsHolding[image.name];
    }
  }
  ASSERT_GT(collectionsHolding.size(), 500u);
  const std::regex spriteName(R"re((?:<Sprite[^>]*\bname|\bsprite)="([^":$]+)")re");
  for (const std::string& file : engine::resources::list("templates")) {
    const std::string text = engine::resources::read(file);
    for (std::sregex_iterator it(text.begin(), text.end(), spriteName), end; it != end; ++it) {
      EXPECT_LE(collectionsHolding[(*it)[1]], 1) << file << " names \"" << (*it)[1] << "\"";
    }
  }
}

// One that the rasteriser cannot be given would be left clear.
TEST_F(Content, EverySpriteCanBeGivenToTheRasteriser) {
  constexpr std::string_view kFolder = "sprites/";
  int written = 0;
  for (const std::string& file : engine::resources::list("sprites")) {
    for (const engine::SpriteImage& image :
         engine::findSpriteCollection(file.substr(kFolder.size()))->images) {
      EXPECT_NO_THROW(image.toSvg({64, 64})) << file << ": " << image.name;
      ++written;
    }
  }
  EXPECT_GT(written, 500);
}

}  // namespace
}  // namespace game

// The game's own content, whole: no template names a sprite, sound, child or behaviour that is not there.

#include "engine/resources/resources.h"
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

}  // namespace
}  // namespace game

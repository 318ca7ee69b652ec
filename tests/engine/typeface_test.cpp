#include "engine/render/typeface.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Fontconfig is told of `fontFolder` alone, so the faces are found where that folder has them, or not at all.
// Each test runs in a process of its own, and fontconfig reads its configuration once.
void onlyFontsIn(const TemporaryFolder& home, const std::filesystem::path& fontFolder) {
  const std::filesystem::path config = home.write(
      "fonts.conf", fmt::format("<?xml version=\"1.0\"?><fontconfig><dir>{}</dir><cachedir>{}</cachedir>"
                                "</fontconfig>",
                                fontFolder.string(), (home.path() / "cache").string()));
  setenv("FONTCONFIG_FILE", config.c_str(), true);
}

TEST(TypefaceTest, TheFacesAreFoundWhereverFontconfigKnowsThem) {
  const TemporaryFolder home;
  const std::filesystem::path moved = home.path() / "elsewhere";
  create_directories(moved);
  for (const char* file : {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
                           "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Regular.otf",
                           "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}) {
    copy_file(file, moved / std::filesystem::path(file).filename());
  }
  onlyFontsIn(home, moved);
  // The heading is the black weight: the regular one beside it measures 2.44.
  EXPECT_GT(widthOf(Font::Heading, "WWW"), 2.7f);
  EXPECT_GT(widthOf(Font::Body, "WWW"), 2.5f);
  EXPECT_GT(letter(Font::Body, "Hi", 32, 0).bitmap.width, 0);
}

TEST(TypefaceTest, AMissingFaceNamesThePackageToInstallRatherThanFallBack) {
  const TemporaryFolder home;
  onlyFontsIn(home, "/usr/share/fonts/truetype/dejavu");
  EXPECT_THAT([] { widthOf(Font::Heading, "W"); }, ThrowsMessage<Error>(HasSubstr("fonts-league-spartan")));
  EXPECT_THAT([] { widthOf(Font::Body, "W"); }, ThrowsMessage<Error>(HasSubstr("fonts-quicksand")));
}

}  // namespace
}  // namespace engine

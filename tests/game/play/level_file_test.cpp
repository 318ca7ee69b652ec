/*
 * Checks the level file's format without a running level: writing and reading back, single bad
 * objects that are left out with a note, and whole files that are refused with an exception.
 */
#include "game/play/level_file.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace game {
namespace {

using namespace testing;

TEST(LevelFile, ReadsBackExactlyWhatItWrites) {
  // A third and a tiny number test exact floats, which are written without an exponent; the name
  // needs escaping in XML.
  const LevelFile file{.objects = {{"p_Saw", {0.1f, -1e-7f, -2}, {1, 180, 350}, {1 / 3.0f, 2, 4}}, {"a&b"}}};
  const std::string xml = file.toXml();
  EXPECT_THAT(xml, HasSubstr(R"(x="0.1" y="-0.0000001" z="-2")"));
  EXPECT_EQ(LevelFile::parse(xml, "file").objects, file.objects);
}

TEST(LevelFile, LeavesOutUnreadableObjectsAndNamesTheirLines) {
  const LevelFile file = LevelFile::parse(R"(<Resources><Level>
    <Object><a x="0" y="0" z="0"/><b x="0" y="0" z="0"/><c x="1" y="1" z="1"/></Object>
    <Object name="short"><a x="0" y="0" z="0"/></Object>
    <Object name="comma"><a x="0,5" y="0" z="0"/><b x="0" y="0" z="0"/><c x="1" y="1" z="1"/></Object>
    <Object name="good"><Scale x="1" y="2" z="3"/><b x="4" y="5" z="6"/><c x="7" y="8" z="9"/></Object>
  </Level></Resources>)",
                                          "file");
  // The three children count by order and not by name: the first is the position, even when it is
  // called Scale.
  EXPECT_THAT(file.objects, ElementsAre(LevelObject{"good", {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
  EXPECT_THAT(file.faults, ElementsAre(StartsWith("file:2"), StartsWith("file:3"), StartsWith("file:4")));
}

TEST(LevelFile, RefusesWhatIsNoLevel) {
  for (const char* xml : {"", "<Resources><Level>", "<Resources/>", "<Scene><Level/></Scene>"}) {
    EXPECT_THROW(LevelFile::parse(xml, "file"), engine::Error) << xml;
  }
}

}  // namespace
}  // namespace game

// The device around the game.

#include "engine/core/strings.h"
#include "playtest/command.h"

namespace playtest {
namespace {

// A Command holds a plain function pointer, which cannot carry a value, so the state is a template
// argument and each state gets a function of its own.
template <bool online>
void setOnline(Stage& stage, const Arguments&) {
  stage.device().network().online = online;
}

using Video = platform::ScriptedAds::Video;

// As with setOnline, each outcome of a video becomes a separate function for the table.
template <Video video>
void setVideo(Stage& stage, const Arguments&) {
  stage.device().ads().video = video;
}

void allowInterstitials(Stage& stage, const Arguments&) { stage.device().ads().interstitials = true; }

void setCountry(Stage& stage, const Arguments& arguments) {
  stage.device().system().country = platform::SystemInfo::countryFrom(arguments.text(0));
}

void dropWebHost(Stage& stage, const Arguments&) { stage.device().setWebHost(""); }

void moveClock(Stage& stage, const Arguments& arguments) {
  const std::string_view text = arguments.text(0);
  // The plus sign is skipped before parsing, so "+90" moves the clock by 90 seconds, and so does
  // "90".
  const std::optional<int> seconds = engine::parseInt(text.substr(text.starts_with('+') ? 1 : 0));
  expect(seconds.has_value(), "\"{}\" is not a whole number of seconds", text);
  stage.device().clock().move(std::chrono::seconds(*seconds));
}

void expectLink(Stage& stage, const Arguments& arguments) {
  // Looks only at the link opened last, and a part of it is enough to match. The test for an empty
  // list must come first, as back() needs an element.
  const std::vector<std::string>& opened = stage.device().links().opened;
  expect(!opened.empty(), "no link was opened");
  expect(engine::contains(opened.back(), arguments.text(0)), "the last link opened is {}", opened.back());
}

// The comments posted so far: exactly one, and that one.
void expectFeedback(Stage& stage, const Arguments& arguments) {
  const std::vector<platform::Form>& posted = stage.device().network().feedback;
  // Raises an error unless there is exactly one post, which also makes front() valid below.
  expect(posted.size() == 1, "{} comments were posted", posted.size());
  // A form is a list of name and value pairs, searched here by name.
  const auto comment =
      std::ranges::find(posted.front(), "Comment", &std::pair<std::string, std::string>::first);
  // The value is read only if the field was found, and it must match in full, unlike the link
  // above.
  expect(comment != posted.front().end() && comment->second == arguments.text(0),
         "the post holds no comment \"{}\"", arguments.text(0));
}

void expectNoFeedback(Stage& stage, const Arguments&) {
  expect(stage.device().network().feedback.empty(), "a comment was posted");
}

// The settings are marked to be repeated in later processes, so they outlast a restart of the
// game. The clock and the expectations are plain commands and act once, where they stand.
const CommandTable kCommands{
    {"device online", setOnline<true>, Command::Kind::DeviceSetting},
    {"device offline", setOnline<false>, Command::Kind::DeviceSetting},
    {"device country CODE", setCountry, Command::Kind::DeviceSetting},
    {"device video complete", setVideo<Video::Complete>, Command::Kind::DeviceSetting},
    {"device video abandon", setVideo<Video::Abandon>, Command::Kind::DeviceSetting},
    {"device video none", setVideo<Video::None>, Command::Kind::DeviceSetting},
    {"device video broken", setVideo<Video::Broken>, Command::Kind::DeviceSetting},
    {"device video card", setVideo<Video::Card>, Command::Kind::DeviceSetting},
    {"device interstitials", allowInterstitials, Command::Kind::DeviceSetting},
    {"device no web host", dropWebHost, Command::Kind::DeviceSetting},
    {"clock +SECONDS", moveClock},
    {"expect link TEXT", expectLink},
    {"expect feedback TEXT", expectFeedback},
    {"expect no feedback", expectNoFeedback},
};

}  // namespace
}  // namespace playtest

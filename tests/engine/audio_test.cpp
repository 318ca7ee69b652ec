/*
 * Checks which sounds the audio system and its mixer count as playing or audible, with SDL drivers
 * that need no sound hardware. Sources come from markup and start on being enabled, and heard()
 * ticks once before it lists the clips, so each call also moves game time on. SDL takes the
 * driver's name from the environment when audio opens, so setenv must come first.
 */
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "support/world_test.h"

#include <SDL.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class AudioTest : public WorldTest {
 protected:
  Ref<AudioSource> sounding(std::string_view attributes) {
    return make(fmt::format(R"(<Object><AudioSource playOnEnable="true" {}/></Object>)", attributes))
        ->audio();
  }
  std::vector<std::string> heard() {
    tick();
    return audio.audibleClips();
  }

  AudioSystem& audio = world().audio();
};

TEST_F(AudioTest, PlayingFollowsGameTimeEvenWithNoDevice) {
  setenv("SDL_AUDIODRIVER", "none-at-all", 1);
  EXPECT_FALSE(audio.openDevice());
  // Just the headers of 22,050 samples at 44.1 kHz.
  using namespace std::string_view_literals;
  // The sv suffix keeps the whole length; as a plain C string the data would end at its first zero
  // byte.
  addResource("sounds/half.ogg",
              "OggS\0\2........\1vorbis\0\0\0\0\1\x44\xac\0\0OggS\0\4\x22\x56\0\0\0\0\0\0"sv);
  const auto once = sounding(R"(clip="half")"), looping = sounding(R"(clip="half" loop="true")");
  tick(29);
  EXPECT_TRUE(once->playing());
  tick();
  EXPECT_FALSE(once->playing());
  tick(40);
  // By now 70 ticks have passed, two full turns of 30 and 10 of a third, so the source ends at
  // tick 90 once it no longer loops.
  looping->loop = false;
  tick(19);
  EXPECT_TRUE(looping->playing());
  tick();
  EXPECT_FALSE(looping->playing());
}

TEST_F(AudioTest, TheDeviceWaitsForASoundThatCanBeHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio.openDeviceWhenHeard();
  sounding(R"(clip="spring" muted="true")");
  tick();
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
  sounding(R"(clip="spring")");
  tick();
  EXPECT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
}

TEST_F(AudioTest, ASourceSoundsOnlyWhileLiveAndFollowsItsFields) {
  const auto source = sounding(R"(clip="fan-loop" loop="true")");
  source->setEnabled(false);
  source->play();
  EXPECT_THAT(heard(), IsEmpty());
  source->setEnabled(true);
  source->playOnce("spring");
  EXPECT_THAT(heard(), ElementsAre("fan-loop", "spring"));
  source->clip = "magnet-loop";
  // The changed clip counts as a new sound and so moves behind "spring".
  EXPECT_THAT(heard(), ElementsAre("spring", "magnet-loop"));
  destroy(source->object());
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(AudioTest, MutingSparesOtherGroupsAndOnlyOneMusicIsHeard) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(audio.openDevice());
  sounding(R"(clip="spring")");
  sounding(R"(clip="win-jingle" group="always")");
  sounding(R"(clip="MainScreenBG" group="music" loop="true")");
  const auto newerMusic = sounding(R"(clip="halloweenBG" group="music")");
  audio.setEffectsMuted(true);
  EXPECT_THAT(heard(), ElementsAre("win-jingle", "halloweenBG"));
  // Muting the newest music hands its place back to the older one, which still loops.
  newerMusic->muted = true;
  EXPECT_THAT(heard(), ElementsAre("win-jingle", "MainScreenBG"));
}

TEST_F(AudioTest, AClipBegunManyTimesInATickIsPlayedOnce) {
  const auto first = sounding(R"(clip="spring")"), second = sounding(R"(clip="spring" muted="true")");
  EXPECT_THAT(audio.recentClips(), ElementsAre("spring"));
  EXPECT_THAT(heard(), ElementsAre("spring"));
  // The second source began in the same tick as the first and was merged with it, so unmuting it
  // adds no sound.
  second->muted = false;
  EXPECT_THAT(heard(), ElementsAre("spring"));
  first->play();
  EXPECT_THAT(heard(), ElementsAre("spring", "spring"));
}

TEST_F(AudioTest, AMissingOrBrokenClipIsReportedAndDoesNotPlay) {
  addResource("sounds/broken.ogg", "OggS");
  EXPECT_FALSE(sounding(R"(clip="absent")")->playing());
  EXPECT_FALSE(sounding(R"(clip="broken")")->playing());
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent"), HasSubstr("broken.ogg")));
}

TEST_F(AudioTest, TheMixerStopsOnlyTheSoundThatIsMeant) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto mixer = Mixer::open();
  ASSERT_TRUE(mixer);
  const auto loop = *resources::locate("sounds/fan-loop");
  mixer->stream(1, *resources::locate("sounds/MainScreenBG"), 1, true, 2);
  mixer->play(2, loop, 1, true);
  mixer->stop(2);
  mixer->play(3, loop, 1, true);  // on the channel that 2 had
  mixer->play(4, loop, 1, true);
  // Sound 2 has ended and its channel now serves 3; a stop that went by channel would silence the
  // wrong sound.
  mixer->stop(2);
  mixer->release(4);
  EXPECT_TRUE(mixer->isPlaying(1));
  EXPECT_TRUE(mixer->isPlaying(3));
  EXPECT_FALSE(mixer->isPlaying(4));
}

// Many loud sounds at once sum beyond full scale, and the limiter keeps all of it from clipping.
TEST_F(AudioTest, TheMixOfManyLoudSoundsDoesNotClip) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  const auto mixer = Mixer::open(/*keepsPace=*/true);
  ASSERT_TRUE(mixer);
  // The levels belong to the class and not to this mixer, so only their growth from here on
  // counts.
  const MixLevels before = Mixer::levels();
  const auto clip = *resources::locate("sounds/fan-loop");
  for (Mixer::SoundId sound = 1; sound <= 12; ++sound) mixer->play(sound, clip, 1, true);
  for (int tick = 1; tick <= 60; ++tick) mixer->keepPace(tick / 60.0);
  const MixLevels after = Mixer::levels();
  EXPECT_GT(after.samples - before.samples, 80'000u);  // about a second of stereo
  // Shows that the mix really did exceed full scale; without that, an unchanged clipped count
  // would prove nothing.
  EXPECT_GT(after.overFullScale, before.overFullScale);
  EXPECT_EQ(after.clipped, before.clipped);
}

}  // namespace

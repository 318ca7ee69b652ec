/*
 * Passes requests on to the world's AudioSystem, which keeps account of what is playing; the
 * source itself holds just its settings.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::play() {
  if (live()) world().audio().play(*this);
}

// Unlike play(), this does not ask live(), so setLive(false) silences the source whatever live()
// says by then.
void AudioSource::stop() { world().audio().stop(*this); }

bool AudioSource::playing() const { return world().audio().isPlaying(*this); }

void AudioSource::playOnce(std::string_view otherClip, float volumeScale) {
  if (live()) world().audio().playOnce(*this, otherClip, volumeScale);
}

void AudioSource::load(const Fields& fields) {
  fields.read("clip", clip);
  fields.read("volume", volume);
  fields.read("loop", loop);
  fields.read("muted", muted);
  fields.read("playOnEnable", playOnEnable);
  fields.read("group", group,
              {{"effect", Group::Effect}, {"music", Group::Music}, {"always", Group::AlwaysHeard}});
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

// Going live starts nothing here; that is left to onEnable().
void AudioSource::setLive(bool live) {
  if (!live) stop();
}

}  // namespace engine

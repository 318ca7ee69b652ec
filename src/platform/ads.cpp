/*
 * Moves each format's slot from Empty through Loading to Loaded, and back to Empty when it is
 * shown. While no ad is showing, advance() settles the pending loads; otherwise it watches the
 * open one and reports its end.
 */
#include "platform/ads.h"

#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kVideoSeconds = 5;

// By value, because the handler may load the next ad and so replace itself.
template <class... Arguments>
void tell(std::function<void(const Arguments&...)> handler, const Arguments&... arguments) {
  if (handler) engine::guarded([&] { handler(arguments...); });
}

}  // namespace

void Ads::show(AdFormat format) {
  // Emptied before any handler runs: a failed show uses up the ad too, and a load() made by
  // failedToShow is kept.
  const bool loaded = std::exchange(slot(format).stage, Stage::Empty) == Stage::Loaded;
  if (loaded && !showing() && open(format)) {
    shown_ = format;
  } else {
    tell(slot(format).listener.failedToShow, std::string("it could not be opened"));
  }
}

void Ads::advance() {
  if (!showing()) {
    finishLoading(AdFormat::Video);
    finishLoading(AdFormat::Interstitial);
    return tell(std::exchange(initialized_, {}));
  }
  const Viewing viewing = watch();
  if (viewing == Viewing::GoingOn) return;
  // Copied, with shown_ already cleared, so that closed still reaches this ad's listener when
  // rewarded loads another.
  const AdListener listener = slot(*std::exchange(shown_, {})).listener;
  if (viewing == Viewing::Completed) tell(listener.rewarded);
  tell(listener.closed);
}

bool Ads::open(AdFormat format) { return card_.open(format == AdFormat::Video ? kVideoSeconds : 0); }

void Ads::finishLoading(AdFormat format) {
  Slot& ad = slot(format);
  if (ad.stage != Stage::Loading) return;
  ad.stage = canSupply(format) ? Stage::Loaded : Stage::Empty;
  if (ad.stage == Stage::Loaded) return tell(ad.listener.loaded);
  tell(ad.listener.failedToLoad, std::string("there is none to show"));
}

}  // namespace platform

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/tip_card.h"

namespace platform {

enum class AdFormat { Video, Interstitial };

// What becomes of one requested ad. Any of these may be left empty.
struct AdListener {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void()> rewarded;  // a video only, just before it closes
  std::function<void()> closed;
};

// Rewarded videos and interstitials. There is no advertising network: both are tip cards of the game's own.
// The session keeps the game paused while one is showing.
class Ads {
 public:
  explicit Ads(bool interstitials) : interstitials_(interstitials) {}
  virtual ~Ads() = default;

  // These two answer a tick later. A load replaces the ad held in that format.
  void initialize(std::function<void()> done) { initialized_ = std::move(done); }
  void load(AdFormat format, AdListener listener) { slot(format) = {Stage::Loading, std::move(listener)}; }
  void stopListening(AdFormat format) { slot(format).listener = {}; }

  bool isLoaded(AdFormat format) { return slot(format).stage == Stage::Loaded && canSupply(format); }
  // Uses up the loaded ad.
  void show(AdFormat format);
  bool showing() const { return shown_.has_value(); }

  // Once a tick, before the game's own.
  void advance();

 protected:
  virtual bool canSupply(AdFormat format) const { return format == AdFormat::Video || interstitials_; }
  virtual bool open(AdFormat format);
  virtual Viewing watch() { return card_.advance(); }

 private:
  enum class Stage { Empty, Loading, Loaded };

  struct Slot {
    Stage stage = Stage::Empty;
    AdListener listener;
  };

  Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
  void finishLoading(AdFormat format);

  bool interstitials_;
  std::function<void()> initialized_;
  std::array<Slot, 2> slots_;
  std::optional<AdFormat> shown_;
  TipCard card_;
};

}  // namespace platform

/*
 * Makes a device whose ads and network follow public fields that a test sets. The real ad card is
 * used just for Video::Card, by passing open() and watch() on to Ads.
 */
#include "platform/scripted/scripted_device.h"

namespace platform {
namespace {

Settings testSettings(const std::filesystem::path& dataFolder) {
  Settings settings = shippedSettings();
  settings.dataFolder = dataFolder;
  settings.legacyFolders.clear();
  settings.webHost = "store.example";
  return settings;
}

}  // namespace

bool ScriptedAds::canSupply(AdFormat format) const {
  return format == AdFormat::Video ? video != Video::None : interstitials;
}

bool ScriptedAds::open(AdFormat format) {
  // canSupply() still says yes for a broken video, so the failure shows only here, and is not
  // counted in shown.
  if (video == Video::Broken) return false;
  ++shown;
  return video != Video::Card || Ads::open(format);
}

Viewing ScriptedAds::watch() {
  if (video == Video::Card) return Ads::watch();
  return video == Video::Complete ? Viewing::Completed : Viewing::Abandoned;
}

ScriptedDevice::ScriptedDevice(Settings settings) : Device(std::move(settings)) {
  // The parameter hides settings() and has been moved from, so the base's copy is read.
  network_.online = !this->settings().offline;
}

ScriptedDevice::ScriptedDevice(const std::filesystem::path& dataFolder)
    : ScriptedDevice(testSettings(dataFolder)) {}

}  // namespace platform

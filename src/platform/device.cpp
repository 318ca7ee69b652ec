#include "platform/device.h"

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::string_view kPreferencesFile = "preferences.db";
constexpr std::string_view kRemindersFile = "reminders.db";

Device* current = nullptr;

}  // namespace

Device::Device(Settings settings)
    : settings_(std::move(settings)),
      dataFolder_(settings_.dataFolder),
      preferences_(dataFolder_.file(kPreferencesFile)),
      reminders_(dataFolder_.file(kRemindersFile)) {
  if (current) throw engine::Error("there is a device already");
  current = this;
}

Device::~Device() { current = nullptr; }

Device& device() {
  if (!current) throw engine::Error("there is no device");
  return *current;
}

}  // namespace platform

/*
 * Opens the saved data and keeps the pointer through which device() finds the one Device alive.
 */
#include "platform/device.h"

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr std::string_view kPreferencesFile = "preferences.db";
constexpr std::string_view kRemindersFile = "reminders.db";

Device* current = nullptr;

}  // namespace

// The members are built in the order of their declaration, so the folder exists and is locked
// before the stores open files in it.
Device::Device(Settings settings)
    : settings_(std::move(settings)),
      dataFolder_(settings_.dataFolder),
      preferences_(dataFolder_.file(kPreferencesFile)),
      reminders_(dataFolder_.file(kRemindersFile)) {
  // Throwing from here skips ~Device(), so the first device stays registered.
  if (current) throw engine::Error("there is a device already");
  current = this;
}

Device::~Device() { current = nullptr; }

void Device::eraseSavedData() {
  // Listed in full first, as removing entries during the iteration could disturb it.
  const std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(dataFolder_.path()),
                                                   {});
  for (const std::filesystem::path& entry : entries) {
    // The stores are open, and so are their journals.
    const std::string name = entry.filename();
    if (!name.starts_with(kPreferencesFile) && !name.starts_with(kRemindersFile)) remove_all(entry);
  }
  preferences_.clear();
  reminders_.cancelAll();
}

Device& device() {
  if (!current) throw engine::Error("there is no device");
  return *current;
}

}  // namespace platform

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

ScriptedDevice::ScriptedDevice(Settings settings) : Device(std::move(settings)) {
  network_.online = !this->settings().offline;
}

ScriptedDevice::ScriptedDevice(const std::filesystem::path& dataFolder)
    : ScriptedDevice(testSettings(dataFolder)) {}

}  // namespace platform

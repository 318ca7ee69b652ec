#pragma once

#include "platform/ads.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/links.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/reminders.h"
#include "platform/settings.h"
#include "platform/system_info.h"

namespace platform {

// All that the game asks of the machine. There is one at a time, reached by device(): the app makes a
// DesktopDevice, and tests a ScriptedDevice.
class Device {
 public:
  virtual ~Device();

  const Settings& settings() const { return settings_; }
  const DataFolder& dataFolder() const { return dataFolder_; }
  Preferences& preferences() { return preferences_; }
  Reminders& reminders() { return reminders_; }
  virtual Ads& ads() = 0;
  virtual Clock& clock() = 0;
  virtual Network& network() = 0;
  virtual Links& links() = 0;
  virtual SystemInfo& system() = 0;

  // Empties the data folder and both stores. A link in the folder is removed, never followed.
  void eraseSavedData();

  // A tick's worth of time has gone by, whether or not the game is paused.
  virtual void advance() {}

 protected:
  // Raises an Error when the data folder or a store in it cannot be used.
  explicit Device(Settings settings);
  Settings& changeSettings() { return settings_; }

 private:
  Settings settings_;
  DataFolder dataFolder_;
  Preferences preferences_;
  Reminders reminders_;
};

Device& device();

inline Preferences& preferences() { return device().preferences(); }

}  // namespace platform

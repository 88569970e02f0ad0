#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/clock.h"
#include "platform/device/web_browser.h"

namespace engine {

// How the device reaches the network, with the values the game compares against.
enum class Reachability { NotReachable = 0, CarrierData = 1, LocalAreaNetwork = 2 };

// What main knows about the run when it makes the Device.
struct DeviceSettings {
  // A window exists: web addresses go to the browser, the sleep setting reaches the display
  // and the system is asked for a tilt sensor. Otherwise addresses are only recorded and there
  // is no sensor.
  bool windowed = false;
  std::optional<int> memoryMb;  // --memory-mb
  bool offline = false;         // --offline
};

// The application's view of the device it runs on: wall clock, installed memory, network
// reachability, a tilt sensor, version, web addresses and the screen's sleep time-out. main makes
// one and provides it to the engine; components reach it with engine().Service<Device>().
class Device {
 public:
  // Sleep time-out values as the game writes them.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  explicit Device(DeviceSettings settings = {}, Clock clock = Clock());

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }

  // Installed memory in megabytes, or the override.
  int systemMemoryMb() const;
  void OverrideMemoryMb(std::optional<int> megabytes) { memoryMb_ = megabytes; }

  // A desktop always has its local network, unless told otherwise (--offline, "network off").
  Reachability reachability() const {
    return reachability_.value_or(Reachability::LocalAreaNetwork);
  }
  bool online() const { return reachability() != Reachability::NotReachable; }
  void OverrideReachability(std::optional<Reachability> reachability) {
    reachability_ = reachability;
  }

  // An accelerometer or a gyroscope, which tilt controls would aim with. A desktop has none.
  bool hasTiltSensor() const { return tiltSensor_; }
  // A test's stand-in for a device that has one (or has not).
  void OverrideTiltSensor(bool present) { tiltSensor_ = present; }

  static std::string_view version() { return RIMSHOT_VERSION; }

  bool OpenUrl(std::string_view url) { return browser_.Open(url); }
  // Every accepted address, in order.
  const std::vector<std::string>& openedUrls() const { return browser_.opened(); }

  // kNeverSleep keeps the display awake; anything else leaves it to the system's setting (a
  // desktop has no time-out of the game's own).
  void SetSleepTimeout(int value);
  int sleepTimeout() const { return sleepTimeout_; }

 private:
  bool windowed_;
  Clock clock_;
  WebBrowser browser_;
  std::optional<int> memoryMb_;
  std::optional<Reachability> reachability_;
  bool tiltSensor_;
  int sleepTimeout_ = kSystemSleepSetting;
};

}  // namespace engine

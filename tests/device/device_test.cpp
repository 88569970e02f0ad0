/*
 * Checks what a Device reports about the machine and which web addresses it accepts. A Device
 * starts from its settings and an optional clock; the Override calls then replace single answers,
 * and passing nullopt hands network and memory back to their defaults. Several checks compare
 * against plain numbers, which ties down the values behind the names as well. OpenUrl is judged by
 * its result, the list of opened addresses and the log.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace engine {
namespace {

TEST(DeviceNetwork, ADesktopIsOnItsLocalNetworkUntilToldOtherwise) {
  Device device;
  EXPECT_EQ(static_cast<int>(device.reachability()), 2);
  EXPECT_TRUE(device.online());
  device.OverrideReachability(Reachability::NotReachable);
  EXPECT_EQ(static_cast<int>(device.reachability()), 0);
  EXPECT_FALSE(device.online());
  device.OverrideReachability(Reachability::CarrierData);
  EXPECT_EQ(static_cast<int>(device.reachability()), 1);
  EXPECT_TRUE(device.online());
  device.OverrideReachability(std::nullopt);
  EXPECT_EQ(device.reachability(), Reachability::LocalAreaNetwork);
}

TEST(DeviceNetwork, OfflineRunsStartUnreachableAndCanComeBack) {
  DeviceSettings settings;
  settings.offline = true;
  Device device(settings);
  // The offline setting gives just the starting state; the override below replaces it.
  EXPECT_EQ(device.reachability(), Reachability::NotReachable);
  device.OverrideReachability(Reachability::LocalAreaNetwork);
  EXPECT_TRUE(device.online());
}

// Only a windowed run asks the system, and SDL knows no accelerometer or gyroscope on a desktop;
// a test stands one in.
TEST(DeviceTiltSensor, ADesktopHasNoneAndATestCanStandOneIn) {
  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "windowed" : "headless");
    DeviceSettings settings;
    settings.windowed = windowed;
    Device device(settings);
    EXPECT_FALSE(device.hasTiltSensor());
    device.OverrideTiltSensor(true);
    EXPECT_TRUE(device.hasTiltSensor());
    device.OverrideTiltSensor(false);
    EXPECT_FALSE(device.hasTiltSensor());
  }
}

TEST(DeviceMemory, ReportsTheMachineOrTheOverride) {
  Device real;
  EXPECT_GT(real.systemMemoryMb(), 0);
  DeviceSettings settings;
  settings.memoryMb = 1024;
  Device small(settings);
  EXPECT_EQ(small.systemMemoryMb(), 1024);
  small.OverrideMemoryMb(4097);
  EXPECT_EQ(small.systemMemoryMb(), 4097);
  // Clearing the override goes to the machine's own figure, not back to the 1024 from the
  // settings.
  small.OverrideMemoryMb(std::nullopt);
  EXPECT_EQ(small.systemMemoryMb(), real.systemMemoryMb());
}

TEST(DeviceVersion, IsTheBuildVersion) {
  EXPECT_EQ(Device::version(), RIMSHOT_VERSION);
  EXPECT_FALSE(Device::version().empty());
}

TEST(DeviceClock, UsesTheClockItWasGiven) {
  // No zone is given, so local time equals the base: 14:05:09 plus 60 seconds reads 14:06:09.
  DateTime base = *DateTime::FromCivil(2026, 3, 7, 14, 5, 9);
  Device device({}, Clock::Fixed(base));
  device.clock().Advance(60);
  EXPECT_EQ(device.clock().Now().ToString(), "03/07/2026 14:06:09");
}

TEST(DeviceScreen, RemembersTheSleepTimeOut) {
  Device device;
  EXPECT_EQ(device.sleepTimeout(), Device::kSystemSleepSetting);
  device.SetSleepTimeout(Device::kNeverSleep);
  EXPECT_EQ(device.sleepTimeout(), -1);
}

TEST(DeviceWebAddress, RecordsWebAddressesWithoutLaunchingAnything) {
  Log::Capture log;
  Device device;
  EXPECT_TRUE(device.OpenUrl("https://example.com/privacy"));
  // The scheme matches in capitals too, and the address is recorded as passed, with its letter
  // case, query and %20 unchanged.
  EXPECT_TRUE(device.OpenUrl("HTTP://Example.com/apps?id=1&x=%20"));
  EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"https://example.com/privacy",
                                                           "HTTP://Example.com/apps?id=1&x=%20"}));
  EXPECT_FALSE(log.HasErrors());
  EXPECT_TRUE(log.Contains("Open web address https://example.com/privacy"));
}

TEST(DeviceWebAddress, RefusesEverythingButHttpAndHttps) {
  // In order: no scheme at all, other schemes, an http or https address with no host or missing
  // slashes, and addresses holding spaces or control characters.
  const char* kRefused[] = {
      "",
      "example.com",
      "ftp://example.com/file",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "mailto:someone@example.com",
      "market://details?id=x",
      "http://",
      "https:///path",
      "http:example.com",
      " https://example.com",
      "https://exa mple.com",
      "https://example.com/\n",
      "https://example.com/;rm -rf ~\t",
  };
  Device device;
  for (const char* url : kRefused) {
    // A fresh capture for each address, so the count of one line belongs to this refusal alone.
    Log::Capture log;
    EXPECT_FALSE(device.OpenUrl(url)) << url;
    ASSERT_EQ(log.lines().size(), 1u) << url;
    EXPECT_EQ(log.lines()[0].level, Log::Level::Error) << url;
  }
  EXPECT_TRUE(device.openedUrls().empty());
}

}  // namespace
}  // namespace engine

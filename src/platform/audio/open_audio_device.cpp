#include "platform/audio/open_audio_device.h"

#include <SDL.h>

#include <string>

#include "platform/audio/mixer_audio_device.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless) {
  if (headless) return std::make_unique<SilentAudioDevice>();
  std::string failure;
  if (auto mixer = MixerAudioDevice::Open(failure)) return mixer;
  Log::Info("audio: no sound device (" + failure + "), playing silently");
  return std::make_unique<SilentAudioDevice>();
}

std::future<std::unique_ptr<AudioDevice>> OpenAudioDeviceAsync(bool headless) {
  return std::async(std::launch::async, [headless] {
    std::unique_ptr<AudioDevice> device = OpenAudioDevice(headless);
    // SDL frees its thread-local state only on threads it made itself; this one is ours.
    SDL_TLSCleanup();
    return device;
  });
}

}  // namespace engine

#include "platform/audio/open_audio_device.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/audio/mixer_audio_device.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/log.h"
#include "platform/core/threads.h"

namespace engine {

namespace {

std::unique_ptr<AudioDevice> Silent(const std::string& failure) {
  Log::Info("audio: no sound device (" + failure + "), playing silently");
  return std::make_unique<SilentAudioDevice>();
}

std::future<std::unique_ptr<AudioDevice>> Ready(std::unique_ptr<AudioDevice> device) {
  std::promise<std::unique_ptr<AudioDevice>> ready;
  ready.set_value(std::move(device));
  return ready.get_future();
}

struct Opened {
  std::unique_ptr<MixerAudioDevice> device;
  std::string failure;
};

}  // namespace

std::future<std::unique_ptr<AudioDevice>> OpenAudioDeviceAsync(bool headless) {
  if (headless) return Ready(std::make_unique<SilentAudioDevice>());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Ready(Silent(SDL_GetError()));
  // Without threads the card opens when the device is first asked for.
  const std::launch policy = kHasThreads ? std::launch::async : std::launch::deferred;
  std::future<Opened> opening = std::async(policy, [] {
    Opened opened;
    opened.device = MixerAudioDevice::Open(opened.failure);
    // SDL frees its thread-local state only on threads it made itself; this one is ours.
    SDL_TLSCleanup();
    return opened;
  });
  // Without a card SDL's audio is left started for the run: ending it waits on its device
  // watcher's nap, up to a tenth of a second of the start, and idle it costs nothing.
  return std::async(std::launch::deferred,
                    [opening = std::move(opening)]() mutable -> std::unique_ptr<AudioDevice> {
                      Opened opened = opening.get();
                      if (opened.device) return std::move(opened.device);
                      return Silent(opened.failure);
                    });
}

}  // namespace engine

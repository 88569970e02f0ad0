#pragma once

#include <future>
#include <memory>

#include "platform/audio/audio_device.h"

namespace engine {

// The device for this run: silent when headless; otherwise the sound card, or silent (with
// one info line) when there is no card to open.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

// The same on a thread of its own, which ends with the device made: opening a sound card can wait
// on an audio server, and nothing else need wait for it.
std::future<std::unique_ptr<AudioDevice>> OpenAudioDeviceAsync(bool headless);

}  // namespace engine

#pragma once

#include <future>
#include <memory>

#include "platform/audio/audio_device.h"

namespace engine {

// The device for this run: silent when headless; otherwise the sound card, or silent (with
// one info line) when there is no card to open. SDL's audio is started on the calling thread,
// which must be the one that starts SDL's other parts; the card, which can wait on an audio
// server, opens on a thread of its own, so nothing else need wait for it. Take the device on
// the calling thread too.
std::future<std::unique_ptr<AudioDevice>> OpenAudioDeviceAsync(bool headless);

}  // namespace engine

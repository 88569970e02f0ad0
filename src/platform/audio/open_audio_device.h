#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace engine {

// The device for this run: silent when headless; otherwise the sound card, or silent (with
// one info line) when there is no card to open.
std::unique_ptr<AudioDevice> OpenAudioDevice(bool headless);

}  // namespace engine

#include "platform/audio/open_audio_device.h"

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

}  // namespace engine

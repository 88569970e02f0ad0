#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// The clip as a complete 16-bit PCM WAV file: what we write out to listen to a synthesised
// clip.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

// False (with an error line) when the file cannot be written.
bool WriteWav(const AudioClip& clip, const std::filesystem::path& path);

}  // namespace engine

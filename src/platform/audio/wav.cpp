/*
 * Turns an audio clip into the bytes of a WAV file and can save them to disk. EncodeWav sizes the
 * whole buffer first, then Writer fills it front to back, so the fields must be written in file
 * order and add up to exactly that size.
 */
#include "platform/audio/wav.h"

#include <fstream>

#include "platform/core/log.h"

namespace engine {

namespace {
// Writes little-endian fields one after another into a buffer sized in advance.
class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  // A four-letter literal has a fifth char, the terminating zero, which is left out.
  void Tag(const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<uint8_t>(tag[i]);
  }
  // Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
  void Number(uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out_[at_++] = static_cast<uint8_t>(value >> (8 * i));
  }

 private:
  std::vector<uint8_t>& out_;
  size_t at_ = 0;
};
}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
  constexpr uint32_t kHeaderBytes = 44;
  const auto channels = static_cast<uint32_t>(clip.channels());
  const auto rate = static_cast<uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<uint32_t>(clip.samples().size() * 2);
  // The 44 bytes are 12 for the RIFF start, 24 for the format block and 8 for the data block's tag
  // and size. Writer does not check bounds, so a new field must be counted here.
  std::vector<uint8_t> out(kHeaderBytes + dataBytes);
  Writer w(out);
  w.Tag("RIFF");
  // This size leaves out the 8 bytes of the RIFF tag and the size field itself.
  w.Number(kHeaderBytes - 8 + dataBytes, 4);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.Number(16, 4);  // size of the format block
  w.Number(1, 2);   // integer PCM
  w.Number(channels, 2);
  w.Number(rate, 4);
  w.Number(rate * channels * 2, 4);  // bytes per second
  w.Number(channels * 2, 2);         // bytes per frame
  w.Number(16, 2);                   // bits per sample
  w.Tag("data");
  w.Number(dataBytes, 4);
  for (int16_t s : clip.samples()) w.Number(static_cast<uint16_t>(s), 2);
  return out;
}

bool WriteWav(const AudioClip& clip, const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = EncodeWav(clip);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers it.
  if (!file) {
    Log::Error("audio: cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace engine

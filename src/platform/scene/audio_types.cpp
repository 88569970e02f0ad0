/*
 * Makes AudioSource known to scene files by name, with each property applied through the
 * component's setter; the codec header supplies the reader for the clip.
 */
#include "platform/audio/audio_source.h"
#include "platform/scene/asset_codecs.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/platform_types.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>("AudioSource", [](TypeBuilder<AudioSource>& t) {
    t.Property("clip", &AudioSource::SetClip)
        .Property("volume", &AudioSource::SetVolume)
        .Property("loop", &AudioSource::SetLoop)
        .Property("mute", &AudioSource::SetMute);
  });
}

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/recent_records.h"

namespace engine {

// The device of headless runs and tests: opens nothing, writes down every request (the last
// kEventsKept of them, and a count of all), and keeps track of what would be sounding. Its clock
// moves only by Tick; a clip sounds until its length has passed on that clock, a looping one until
// it is stopped.
class SilentAudioDevice final : public AudioDevice {
 public:
  // Far more than a test causes between two looks, and a bounded few hundred kilobytes in a
  // headless run of any length.
  static constexpr size_t kEventsKept = 1024;

  enum class Kind { Play, OneShot, Stop, Pause, Resume, Volume, MasterVolume };
  struct Event {
    double time;
    SourceId source;   // 0 for the master volume
    std::string clip;  // the clip played, or the player's main clip for the other kinds
    Kind kind;
    float volume;  // the player's volume (× the scale, for a one-shot); the master's own
  };
  struct Voice {
    std::string clip;
    bool oneShot;
    bool loop;
    bool paused;
    double position;  // seconds into the clip
    float gain;       // as heard: master × player volume × one-shot scale
  };

  SourceId NewSource() override { return nextSource_++; }
  void ReleaseSource(SourceId source) override { sources_.erase(source); }
  void Play(SourceId source, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void PlayOneShot(SourceId source, const std::shared_ptr<const AudioClip>& clip, float volume,
                   float scale) override;
  void Stop(SourceId source) override;
  void Pause(SourceId source) override;
  void Resume(SourceId source) override;
  void SetVolume(SourceId source, float volume) override;
  bool IsPlaying(SourceId source) const override;
  void SetMasterVolume(float volume) override;
  float masterVolume() const override { return master_; }
  void Tick(float seconds) override;

  const RecentRecords<Event>& events() const { return events_; }
  void ClearEvents() { events_.Clear(); }
  // The voices the player has now, sounding or paused; the main voice first.
  std::vector<Voice> voices(SourceId source) const;
  double time() const { return now_; }

 private:
  struct Playing {
    std::shared_ptr<const AudioClip> clip;
    bool oneShot;
    bool loop;
    float scale;
    bool paused = false;
    double position = 0;
  };
  struct Player {
    float volume = 1;
    std::string mainClip;
    std::vector<Playing> voices;
  };

  void Record(SourceId source, Kind kind, float volume);

  SourceId nextSource_ = 1;
  std::map<SourceId, Player> sources_;
  RecentRecords<Event> events_{kEventsKept};
  float master_ = 1;
  double now_ = 0;
};

}  // namespace engine

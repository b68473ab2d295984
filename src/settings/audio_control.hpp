#pragma once
// The sound player: every sound effect by its sound number, each with a few voices made before
// the first frame, and the background music. Playing a sound returns a handle registered with
// EventControl; invoking it stops exactly that voice.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/math.hpp"
#include "settings/sound_id.hpp"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

namespace settings {

class AudioControl final : public base::Controller<AudioControl> {
 public:
  /// One sound number.
  struct Sound {
    /// The voices; the designer sizes the array, the objects are made before the first frame.
    std::vector<platform::GameObject*> obj;
    /// Clip name: the clip is the asset "Audio/" + name, and the voices bear the name.
    std::string name;
    /// The voices loop.
    bool loop = false;
    /// The voices' volume, 0 to 1.
    float volume = 1.0f;
    /// 0 plays flat and is never moved, 1 fully positional.
    float spatialBlend = 0.0f;
  };

  /// The sounds, by sound number.
  std::vector<Sound> _Sound;
  /// Music objects, each with a looping source, by MusicId.
  std::vector<platform::GameObject*> _Music;
  /// Distance up to which every voice plays at full loudness.
  float _MinDistance = 1.0f;
  /// Distance from which every voice is silent.
  float _MaxDistance = 500.0f;
  /// Whether sound effects play; from the key "sound" before the first frame.
  bool _CanPlaySound = false;

  /// Plays sound `_type` (following `_tran`, or at `_pos`); the stop handle, or 0 while sound is off.
  int PlayAudio(int _type, platform::GameObject* _tran, bool _follow, platform::Vec3 _pos);
  /// Plays the named sound `_id`, as the sound-number form does.
  int PlayAudio(SoundId _id, platform::GameObject* _tran, bool _follow, platform::Vec3 _pos) {
    return PlayAudio(static_cast<int>(_id), _tran, _follow, _pos);
  }
  /// Stops voice `_id` of sound `_type`.
  void StopAudio(int _type, int _id);
  /// Stops every voice.
  void ResetALL();
  /// Makes music `_id` the active one.
  void PlayMusic(MusicId _id);
  /// The music setting: stores it and mutes or unmutes the music.
  void MusicOnOff(bool on);
  /// The sound-effects setting: later plays are refused while off, and every voice is muted.
  void SoundOnOff(bool on);
  /// Mutes (`off`) or unmutes every voice.
  void MuteAllAudio(bool off);

 protected:
  /// Makes the voices and sets the music and sound switches from the preference store.
  void OnStart() override;
  /// Frees the voices whose one-shot clip has ended.
  void OnUpdate() override;

 private:
  [[nodiscard]] platform::AudioSource* VoiceSource(int type, int voice) const;
  /// Per sound and voice, the EventControl id of the voice's live handle, or -1.
  std::vector<std::vector<int>> m_handles;
};

}  // namespace settings

/*
 * Plays sound effects on a pool of voices built once, and switches between music tracks. OnStart
 * makes one child object per voice slot; an active object means a busy voice, and PlayAudio,
 * StopAudio and OnUpdate all go by that. Each play registers a stop event and returns its id,
 * which m_handles also keeps, so that a voice ended in another way still uses up its event.
 * OnStart has to run first, because it fills both the voices and the handles.
 */
#include "settings/audio_control.hpp"

#include "base/event_control.hpp"
#include "base/pref_keys.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/event.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "settings/setting_values.hpp"

namespace settings {
namespace {

// Without a storage system the answer is 0, which OnStart takes as switched off.
int ReadKey(const platform::World& world, const char* key) {
  const platform::Storage* storage = world.GetSystem<platform::Storage>();
  return storage != nullptr ? ReadSetting(const_cast<platform::Storage*>(storage)->GetPreferences(), key) : 0;
}

// Muting leaves the active track active, so switching music back on needs no new choice of track.
// Null entries in the list are allowed.
void SetMusicMute(const std::vector<platform::GameObject*>& music, bool mute) {
  for (platform::GameObject* object : music) {
    if (object == nullptr) continue;
    if (auto* source = object->GetComponent<platform::AudioSource>()) source->SetMute(mute);
  }
}

}  // namespace

void AudioControl::OnStart() {
  platform::World& world = GetWorld();
  // Has the same shape as the voices in _Sound, so one pair of sound and voice numbers indexes
  // both. The value -1 marks a voice with no stop event pending.
  m_handles.assign(_Sound.size(), {});
  for (std::size_t i = 0; i < _Sound.size(); ++i) {
    Sound& sound = _Sound[i];
    const std::shared_ptr<platform::AudioClip> clip =
        world.GetResources().LoadAsset<platform::AudioClip>("Audio/" + sound.name);
    // The length of obj sets how many plays of this sound can overlap; its entries are overwritten
    // here. The loop variable is a reference so that the new child is stored in the slot.
    for (platform::GameObject*& voice : sound.obj) {
      voice = &GetGameObject().CreateChild(sound.name);
      auto& source = voice->AddComponent<platform::AudioSource>();
      source.SetClip(clip);
      source.SetLoop(sound.loop);
      source.SetVolume(sound.volume);
      source.SetSpatialBlend(sound.spatialBlend);
      source.SetDistances(_MinDistance, _MaxDistance);
      voice->SetActive(false);
    }
    m_handles[i].assign(sound.obj.size(), -1);
  }
  for (platform::GameObject* music : _Music) {
    if (music != nullptr) music->SetActive(false);
  }
  const bool musicOn = ReadKey(world, base::keys::kMusic) != 0;
  // Music switched off in an earlier run stays silent when a level starts its music.
  SetMusicMute(_Music, !musicOn);
  // With music off no track is activated here; PlayMusic can still activate one later, and it
  // stays muted.
  if (musicOn && !_Music.empty() && _Music[0] != nullptr) _Music[0]->SetActive(true);
  _CanPlaySound = ReadKey(world, base::keys::kSound) != 0;
}

void AudioControl::OnUpdate() {
  // A one-shot voice whose clip has ended is idle again; otherwise every voice of a sound would
  // count as busy after a few plays and voice 0 would be cut for ever after.
  for (std::size_t i = 0; i < _Sound.size(); ++i) {
    // Looping sounds are left alone and run until something stops them.
    if (_Sound[i].loop) continue;
    for (std::size_t v = 0; v < _Sound[i].obj.size(); ++v) {
      platform::GameObject* voice = _Sound[i].obj[v];
      const platform::AudioSource* source = VoiceSource(static_cast<int>(i), static_cast<int>(v));
      if (voice != nullptr && voice->IsActiveSelf() && source != nullptr && !source->IsPlaying()) {
        StopAudio(static_cast<int>(i), static_cast<int>(v));
      }
    }
  }
}

// Returns the id of an event that stops the voice when invoked, or 0 when sound is off or the
// number is not valid.
int AudioControl::PlayAudio(int _type, platform::GameObject* _tran, bool _follow, platform::Vec3 _pos) {
  if (!_CanPlaySound) return 0;
  if (_type < 0 || static_cast<std::size_t>(_type) >= _Sound.size() || _Sound[_type].obj.empty()) {
    platform::Log::Error("no sound number " + std::to_string(_type));
    return 0;
  }
  Sound& sound = _Sound[static_cast<std::size_t>(_type)];
  // Stays 0 when no idle voice is found. With three voices, 0 and 1 busy gives voice 2; all three
  // busy cuts voice 0 and reuses it.
  int v = 0;
  for (std::size_t k = 0; k < sound.obj.size(); ++k) {
    if (!sound.obj[k]->IsActiveSelf()) {
      v = static_cast<int>(k);
      break;
    }
  }
  platform::GameObject& voice = *sound.obj[static_cast<std::size_t>(v)];
  // Only sounds with some spatial blend are placed in the world; for the others _tran, _follow and
  // _pos are ignored.
  if (sound.spatialBlend != 0.0f) {
    if (_follow && _tran != nullptr) {
      voice.SetPosition(_tran->GetPosition());
      voice.SetParent(_tran);
    } else {
      voice.SetPosition(_pos);
    }
  }
  // Stopping first restarts the clip and spends the cut sound's handle, so its slot is freed.
  StopAudio(_type, v);
  // Activating the object is what starts the voice, and it also marks it as busy.
  voice.SetActive(true);

  platform::Event<> stop;
  // The event knows only the sound and voice numbers, not which play it belongs to. An event left
  // pending after its sound ended could therefore cut a later one, which is why StopAudio spends
  // it.
  stop.AddListener([this, _type, v] {
    m_handles[static_cast<std::size_t>(_type)][static_cast<std::size_t>(v)] = -1;  // being spent now
    StopAudio(_type, v);
  });
  const int id = base::EventControl::ins->AddEvent(stop);
  m_handles[static_cast<std::size_t>(_type)][static_cast<std::size_t>(v)] = id;
  return id;
}

void AudioControl::StopAudio(int _type, int _id) {
  platform::AudioSource* source = VoiceSource(_type, _id);
  if (source == nullptr) return;
  // Stopping a voice spends its handle too: one-shot callers never invoke theirs.
  int& handle = m_handles[static_cast<std::size_t>(_type)][static_cast<std::size_t>(_id)];
  // The handle must be cleared before the event is invoked, because the listener calls StopAudio
  // again. With handle 7, the outer call stores -1 and invokes 7; the inner call then finds -1 and
  // invokes nothing, so the recursion ends.
  const int pending = handle;
  handle = -1;
  source->Stop();
  source->GetGameObject().SetActive(false);
  if (pending >= 0) base::EventControl::ins->InvokeEvent(pending);
}

void AudioControl::ResetALL() {
  for (std::size_t i = 0; i < _Sound.size(); ++i) {
    // Idle voices are stopped too; their handle is already -1, so no event is invoked for them.
    for (std::size_t v = 0; v < _Sound[i].obj.size(); ++v) StopAudio(static_cast<int>(i), static_cast<int>(v));
  }
}

void AudioControl::PlayMusic(MusicId _id) {
  const auto k = static_cast<std::size_t>(_id);
  // Asking for the track that is already active returns here, before the loop below would switch
  // it off and start it again.
  if (k >= _Music.size() || _Music[k] == nullptr || _Music[k]->IsActiveSelf()) return;
  for (platform::GameObject* music : _Music) {
    if (music != nullptr) music->SetActive(false);
  }
  _Music[k]->SetActive(true);
}

void AudioControl::MusicOnOff(bool on) {
  if (auto* storage = GetWorld().GetSystem<platform::Storage>()) {
    storage->GetPreferences().SetInt(base::keys::kMusic, on ? 1 : 0);
  }
  // Applied even when there is no storage to save the setting in.
  SetMusicMute(_Music, !on);
}

void AudioControl::SoundOnOff(bool on) {
  // The flag refuses new plays, while the mute silences voices that are already sounding. A muted
  // loop runs on and is heard again when sound is switched back on.
  _CanPlaySound = on;
  MuteAllAudio(!on);
}

void AudioControl::MuteAllAudio(bool off) {
  for (std::size_t i = 0; i < _Sound.size(); ++i) {
    for (std::size_t v = 0; v < _Sound[i].obj.size(); ++v) {
      if (platform::AudioSource* source = VoiceSource(static_cast<int>(i), static_cast<int>(v))) source->SetMute(off);
    }
  }
}

platform::AudioSource* AudioControl::VoiceSource(int type, int voice) const {
  // Callers rely on null for numbers out of range: StopAudio indexes m_handles only after this
  // check has passed.
  if (type < 0 || static_cast<std::size_t>(type) >= _Sound.size()) return nullptr;
  const Sound& sound = _Sound[static_cast<std::size_t>(type)];
  if (voice < 0 || static_cast<std::size_t>(voice) >= sound.obj.size() || sound.obj[voice] == nullptr) return nullptr;
  return sound.obj[static_cast<std::size_t>(voice)]->GetComponent<platform::AudioSource>();
}

}  // namespace settings

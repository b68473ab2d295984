#pragma once
// A sound player for the trap game: `count` looping sounds, numbered from 0, one voice each, on a
// silent audio system, so a test can tell which of a trap's sounds is playing and when it stops.

#include <memory>
#include <string>
#include <vector>

#include "base/event_control.hpp"
#include "base/pref_keys.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "settings/audio_control.hpp"
#include "support/trap_fixture.hpp"

namespace test_support {

class TrapSounds {
 public:
  /// Adds the player to `t`; it starts with the next frame.
  TrapSounds(TrapGame& t, int count) {
    t.world.AddSystem<platform::AudioSystem>(t.world.GetClock(), nullptr);
    t.game.storage.GetPreferences().SetInt(base::keys::kSound, 1);
    platform::GameObject& object = t.world.GetActiveScene().CreateObject("Audio");
    object.AddComponent<base::EventControl>();
    m_audio = &object.AddComponent<settings::AudioControl>();
    for (int k = 0; k < count; ++k) {
      const std::string name = "sound " + std::to_string(k);
      auto clip = std::make_shared<platform::AudioClip>();
      clip->samples.assign(4410, 0);
      t.world.GetResources().AddAsset<platform::AudioClip>("Audio/" + name, clip);
      m_audio->_Sound.push_back({std::vector<platform::GameObject*>(1), name, true, 1.0f, 1.0f});
    }
  }

  /// Whether sound `sound` is playing.
  [[nodiscard]] bool Playing(int sound) const { return m_audio->_Sound[static_cast<std::size_t>(sound)].obj[0]->IsActiveSelf(); }
  /// Whether sound `sound` has been played since the last call: its voice is silenced here, so
  /// each play of a sound played again and again is seen once.
  bool TakePlayed(int sound) {
    platform::GameObject& voice = *m_audio->_Sound[static_cast<std::size_t>(sound)].obj[0];
    const bool played = voice.IsActiveSelf();
    voice.SetActive(false);
    return played;
  }

 private:
  settings::AudioControl* m_audio = nullptr;
};

}  // namespace test_support

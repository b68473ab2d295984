#pragma once
// Makes clips on a worker thread once the scene's first frame is out, so that synthesizing the
// sounds never holds up that frame, nor shares a small machine's cores with it. The clips are
// handed out at once, empty and not ready (a source told to play one waits for it); the first
// frame after the work is done moves the samples in, on the game's own thread, so nothing else
// ever sees a clip half made.

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/behaviour.hpp"

namespace content {

class ClipMaker final : public platform::Copyable<ClipMaker, platform::Behaviour> {
 public:
  /// Runs `make` on a worker thread from the second frame on; its clips, in order, fill `waiting`
  /// once it is done.
  void Start(std::vector<std::shared_ptr<platform::AudioClip>> waiting,
             std::function<std::vector<platform::AudioClip>()> make);
  /// Whether every clip it was given is in (or its work failed, leaving them silent).
  [[nodiscard]] bool IsDone() const { return m_work == nullptr || m_work->waiting.empty(); }

 protected:
  void OnUpdate() override;

 private:
  // Shared with a copy of the object: whichever copy looks first hands the clips out.
  struct Work {
    std::vector<std::shared_ptr<platform::AudioClip>> waiting;
    std::function<std::vector<platform::AudioClip>()> make;
    // Whether the first frame has had its update, so the next update comes after it was drawn.
    bool firstFrameSeen = false;
    std::future<std::vector<platform::AudioClip>> made;
  };
  std::shared_ptr<Work> m_work;
};

}  // namespace content

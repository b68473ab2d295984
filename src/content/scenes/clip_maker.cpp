/*
 * Start only stores the work; OnUpdate then moves it on by at most one stage a frame: note the
 * first frame, launch `make`, poll the future, move the clips in. The emptied `waiting` list is
 * what marks the work done, after a failure as after a success.
 */
#include "content/scenes/clip_maker.hpp"

#include <chrono>
#include <exception>
#include <string>

#include "platform/log/log.hpp"

namespace content {

void ClipMaker::Start(std::vector<std::shared_ptr<platform::AudioClip>> waiting,
                      std::function<std::vector<platform::AudioClip>()> make) {
  m_work = std::make_shared<Work>();
  m_work->waiting = std::move(waiting);
  m_work->make = std::move(make);
}

void ClipMaker::OnUpdate() {
  if (IsDone()) return;
  if (!m_work->made.valid()) {
    if (m_work->firstFrameSeen) m_work->made = std::async(std::launch::async, std::move(m_work->make));
    m_work->firstFrameSeen = true;
    return;
  }
  if (m_work->made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Taken before get(), which leaves the future invalid: were `waiting` still full after an error,
  // the next update would try to launch the work again.
  std::vector<std::shared_ptr<platform::AudioClip>> waiting = std::move(m_work->waiting);
  m_work->waiting.clear();
  try {
    std::vector<platform::AudioClip> made = m_work->made.get();
    if (made.size() != waiting.size()) {
      platform::Log::Error("the sounds: " + std::to_string(made.size()) + " clips were made for " +
                           std::to_string(waiting.size()) + " asked for; they stay silent");
      return;
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
      *waiting[i] = std::move(made[i]);
      waiting[i]->ready = true;
    }
  } catch (const std::exception& error) {
    platform::Log::Error(std::string("the sounds could not be made; they stay silent: ") + error.what());
  }
}

}  // namespace content

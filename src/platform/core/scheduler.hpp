#pragma once
// Runs the timed sequences of a world: starts them, resumes those that are due each frame, stops them.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/sequence.hpp"

namespace platform {

class Behaviour;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Starts `sequence` for `owner` and runs it at once up to its first wait.
  SequenceHandle Start(Behaviour& owner, Sequence sequence, double now, std::uint64_t frame);
  /// Stops one sequence. Stopping the one that is executing takes effect when it next waits.
  void Stop(std::uint64_t id);
  /// Stops every sequence `owner` started.
  void StopAll(const Behaviour& owner);
  /// True until the sequence has finished or been stopped.
  [[nodiscard]] bool IsRunning(std::uint64_t id) const;
  /// Resumes every sequence that is due at game time `now` in frame `frame`. Sequences started
  /// while it runs wait for the next frame. An error escaping a sequence is rethrown here.
  void Tick(double now, std::uint64_t frame);
  /// Number of sequences that have neither finished nor been stopped.
  [[nodiscard]] std::size_t GetRunningCount() const { return m_byId.size(); }

 private:
  struct Entry {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    Sequence::Handle handle;
    double resumeAt = 0.0;
    std::uint64_t suspendedFrame = 0;
    bool stopped = false;
    bool executing = false;
  };

  /// Resumes one entry and reads back what it waits for next.
  void Resume(Entry& entry, double now, std::uint64_t frame);
  /// Whether a suspended entry may run now.
  [[nodiscard]] bool IsDue(const Entry& entry, double now, std::uint64_t frame) const;
  /// Marks an entry finished and frees its frame unless it is executing.
  void Finish(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> m_entries;
  std::unordered_map<std::uint64_t, Entry*> m_byId;
  std::uint64_t m_nextId = 1;
  bool m_needsCompact = false;
};

}  // namespace platform

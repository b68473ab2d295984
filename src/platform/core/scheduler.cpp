/*
 * Keeps coroutines as entries, resumes those whose wait is over, and frees their frames. m_entries
 * owns the entries and fixes the order of resumption, while m_byId holds just the unfinished ones
 * and so answers IsRunning. Finish takes an entry out of m_byId at once, but the entry itself
 * stays in m_entries until Compact, so a running Tick keeps its indices.
 */
#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/behaviour.hpp"

namespace platform {
namespace {

// Game time is a sum of float frame steps: absorb its rounding so 30 steps of 1/60 reach 0.5.
constexpr double kTimeSlack = 1e-6;

}  // namespace

bool SequenceHandle::IsRunning() const { return m_scheduler != nullptr && m_scheduler->IsRunning(m_id); }

void SequenceHandle::Stop() const {
  if (m_scheduler != nullptr) m_scheduler->Stop(m_id);
}

Scheduler::~Scheduler() {
  for (auto& entry : m_entries) {
    if (entry->handle) entry->handle.destroy();
  }
}

SequenceHandle Scheduler::Start(Behaviour& owner, Sequence sequence, double now, std::uint64_t frame) {
  auto entry = std::make_unique<Entry>();
  entry->id = m_nextId++;
  entry->owner = &owner;
  entry->handle = sequence.Release();
  Entry& ref = *entry;
  m_byId.emplace(ref.id, &ref);
  m_entries.push_back(std::move(entry));
  ++owner.m_runningSequences;
  // The first stretch runs now, like a plain call, up to the first wait.
  ref.suspendedFrame = frame;
  Resume(ref, now, frame);
  return {this, ref.id};
}

void Scheduler::Stop(std::uint64_t id) {
  const auto it = m_byId.find(id);
  if (it != m_byId.end()) Finish(*it->second);
}

void Scheduler::StopAll(const Behaviour& owner) {
  if (owner.m_runningSequences == 0) return;
  for (auto& entry : m_entries) {
    if (entry->owner == &owner && !entry->stopped) Finish(*entry);
  }
}

bool Scheduler::IsRunning(std::uint64_t id) const { return m_byId.contains(id); }

void Scheduler::Finish(Entry& entry) {
  if (entry.stopped) return;
  entry.stopped = true;
  m_byId.erase(entry.id);
  --entry.owner->m_runningSequences;
  m_needsCompact = true;
  // A coroutine that stops itself is still on the call stack, so its frame must outlive this call;
  // Resume destroys it after control returns.
  if (!entry.executing && entry.handle) {
    entry.handle.destroy();
    entry.handle = {};
  }
}

void Scheduler::Resume(Entry& entry, double now, std::uint64_t frame) {
  entry.executing = true;
  entry.handle.resume();
  entry.executing = false;
  // Taken out first, because Finish may destroy the promise that holds it.
  const std::exception_ptr error = std::exchange(entry.handle.promise().error, nullptr);
  if (entry.handle.done() || entry.stopped || error) {
    const bool wasStopped = entry.stopped;
    Finish(entry);
    // An entry stopped while executing has already been through Finish, which now returns at once,
    // so its frame is released here.
    if (wasStopped && entry.handle) {
      entry.handle.destroy();
      entry.handle = {};
    }
  } else {
    const SequenceWait& wait = entry.handle.promise().wait;
    entry.suspendedFrame = frame;
    // A wait of 0.5 begun at time 2.0 is due at 2.5.
    entry.resumeAt = wait.kind == SequenceWait::Kind::kSeconds ? now + wait.seconds : now;
  }
  // Thrown last, when the entry's bookkeeping is complete. It leaves through Start for the first
  // stretch and through Tick for later ones.
  if (error) std::rethrow_exception(error);
}

bool Scheduler::IsDue(const Entry& entry, double now, std::uint64_t frame) const {
  if (frame <= entry.suspendedFrame) return false;
  const SequenceWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case SequenceWait::Kind::kFrame: return true;
    case SequenceWait::Kind::kSeconds: return now + kTimeSlack >= entry.resumeAt;
    // A stopped sequence releases its waiters just as a finished one does.
    case SequenceWait::Kind::kSequence: return !IsRunning(wait.sequence);
  }
  return false;
}

void Scheduler::Tick(double now, std::uint64_t frame) {
  // Sequences started during this pass are appended and wait for the next frame.
  const std::size_t count = m_entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference survives growth of m_entries during Resume, since the vector holds pointers
    // and the entries do not move.
    Entry& entry = *m_entries[i];
    if (!entry.stopped && !entry.executing && IsDue(entry, now, frame)) Resume(entry, now, frame);
  }
  Compact();
}

void Scheduler::Compact() {
  if (!m_needsCompact) return;
  m_needsCompact = false;
  std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->executing; });
}

}  // namespace platform

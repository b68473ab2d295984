/*
 * Keeps a map of pending texts, keyed by file name, in front of the data folder. Save only fills
 * the map; Flush, run at the end of a frame and on destruction, passes the entries to
 * DataFolder::WriteAtomic. Exists and Read ask the map first. SaveNow, Delete and KeepAside drop a
 * name's entry before touching the disk, or the next flush would undo their work.
 */
#include "platform/files/storage.hpp"

#include "platform/log/log.hpp"

namespace platform {

Storage::Storage(std::unique_ptr<Preferences> preferences, DataFolder folder)
    : m_preferences(std::move(preferences)), m_folder(std::move(folder)) {}

Storage::~Storage() { Flush(); }

std::unique_ptr<Storage> Storage::Open(const std::string& folder) {
  DataFolder data(folder);
  std::unique_ptr<Preferences> preferences = Preferences::Open(data.PathOf("prefs.db"));
  if (preferences == nullptr) return nullptr;
  return std::make_unique<Storage>(std::move(preferences), std::move(data));
}

bool Storage::Exists(std::string_view name) const { return m_pending.contains(name) || m_folder.Exists(name); }

std::optional<std::string> Storage::Read(std::string_view name) const {
  if (const auto it = m_pending.find(name); it != m_pending.end()) return it->second;
  return m_folder.Read(name);
}

// The name is checked now because the write comes later, when this caller can no longer be told.
// True means queued, not written.
bool Storage::Save(std::string_view name, std::string text) {
  if (!DataFolder::IsSafeName(name)) {
    Log::Error("save refused: unsafe file name '" + std::string(name) + "'");
    return false;
  }
  m_pending.insert_or_assign(std::string(name), std::move(text));
  return true;
}

bool Storage::SaveNow(std::string_view name, std::string_view text) {
  if (const auto it = m_pending.find(name); it != m_pending.end()) m_pending.erase(it);
  return m_folder.WriteAtomic(name, text);
}

bool Storage::Delete(std::string_view name) {
  if (const auto it = m_pending.find(name); it != m_pending.end()) m_pending.erase(it);
  return m_folder.Delete(name);
}

std::optional<std::string> Storage::KeepAside(std::string_view name) {
  // Whatever is pending for it would only bring the bad text back.
  if (const auto it = m_pending.find(name); it != m_pending.end()) m_pending.erase(it);
  return m_folder.KeepAside(name);
}

bool Storage::Flush() {
  bool ok = true;
  // The write stands left of &&, so one failure does not skip the files after it.
  for (const auto& [name, text] : m_pending) ok = m_folder.WriteAtomic(name, text) && ok;
  m_pending.clear();
  return ok;
}

}  // namespace platform

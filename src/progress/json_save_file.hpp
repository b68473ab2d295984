#pragma once
// The one load / save / delete procedure of the game's save files. A file is named after the
// scene object that carries its controller, plus a suffix ("Shop" + " Maps.json").
//
// Loading a file that is missing writes the live records first and reads them back. A file that
// cannot be used (not parseable, more records than the controller holds, arrays shorter than the
// designer's) is kept aside under a new name with one error line, and play goes on with the live
// records, which are saved in its place: nothing crashes and nothing is lost.

#include <functional>
#include <string>
#include <vector>

#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "progress/json_helper.hpp"
#include "progress/save_records.hpp"

namespace progress {

template <class Record>
class JsonSaveFile {
 public:
  /// The file `fileName` in `storage`.
  JsonSaveFile(platform::Storage& storage, std::string fileName)
      : m_storage(&storage), m_fileName(std::move(fileName)) {}

  /// The file's name in the data folder.
  [[nodiscard]] const std::string& GetFileName() const { return m_fileName; }

  /// Replaces the file with `live`.
  void Save(const std::vector<Record>& live) const { m_storage->Save(m_fileName, JsonHelper::ToJson(live)); }

  /// Replaces the file with `live` before returning; false when the write failed.
  [[nodiscard]] bool SaveNow(const std::vector<Record>& live) const {
    return m_storage->SaveNow(m_fileName, JsonHelper::ToJson(live));
  }

  /// Removes the file.
  void Delete() const { m_storage->Delete(m_fileName); }

  /// Reads the file into `saved` and copies its records over the first records of `live`.
  /// `beforeFirstSave` runs on `live` before the save made because the file is missing.
  void Load(std::vector<Record>& live, std::vector<Record>& saved,
            const std::function<void(std::vector<Record>&)>& beforeFirstSave = {}) const {
    if (!m_storage->Exists(m_fileName)) {
      if (beforeFirstSave) beforeFirstSave(live);
      Save(live);
    }
    std::string problem;
    try {
      saved = JsonHelper::FromJson<Record>(m_storage->Read(m_fileName).value_or(""));
      if (saved.size() > live.size()) {
        problem = std::to_string(saved.size()) + " records where " + std::to_string(live.size()) + " belong";
      }
      for (std::size_t i = 0; problem.empty() && i < saved.size(); ++i) {
        if (!FitsDesign(saved[i], live[i])) problem = "record " + std::to_string(i) + " is shorter than the game's";
      }
    } catch (const std::exception& error) {
      problem = error.what();
    }
    if (!problem.empty()) {
      KeepAsideAndRestart(live, saved, problem);
      return;
    }
    for (std::size_t i = 0; i < saved.size(); ++i) live[i] = saved[i];
  }

 private:
  void KeepAsideAndRestart(const std::vector<Record>& live, std::vector<Record>& saved, const std::string& problem) const {
    saved = live;
    const auto kept = m_storage->KeepAside(m_fileName);
    if (!kept) {
      // Writing over a file we could not move would lose it: leave it for the player to rescue.
      platform::Log::Error("save file '" + m_fileName + "' cannot be used (" + problem +
                           ") nor moved aside; playing on with the starting records, not saving over it");
      return;
    }
    platform::Log::Error("save file '" + m_fileName + "' cannot be used (" + problem + "); kept as '" + *kept +
                         "', playing on with the starting records");
    Save(live);
  }

  platform::Storage* m_storage;
  std::string m_fileName;
};

}  // namespace progress

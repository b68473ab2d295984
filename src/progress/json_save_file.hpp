#pragma once
// The one load / save / delete procedure of the game's save files. A file is named after the
// scene object that carries its controller, plus a suffix ("Shop" + " Maps.json").
//
// Loading a file that is missing writes the live records first and reads them back. Records are
// read by position, one at a time: a record that cannot be read (a wrong type, a missing field)
// is replaced by the live one, a trap family or achievement saved with shorter arrays (an older
// layout) is filled in from the live one, records past the controller's count are dropped. When
// any of that happened, or the file cannot be parsed at all, the player's file is kept aside
// under a new name with one error line saying what was replaced, and the records play goes on
// with are saved in its place: nothing crashes and nothing readable is lost.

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
    nlohmann::ordered_json items;
    try {
      items = JsonHelper::ItemsOf(m_storage->Read(m_fileName).value_or(""));
    } catch (const std::exception& error) {
      saved = live;
      KeepAside("cannot be used (" + std::string(error.what()) + ")", live, "playing on with the starting records");
      return;
    }
    const std::vector<std::string> mended = ReadRecords(items, live, saved);
    for (std::size_t i = 0; i < saved.size(); ++i) live[i] = saved[i];
    if (mended.empty()) return;
    // The file now holds every record as play goes on with it.
    saved = live;
    std::string what;
    for (const std::string& note : mended) what += (what.empty() ? "" : "; ") + note;
    KeepAside("was partly unusable (" + what + ")", live, "playing on with every record that read well");
  }

 private:
  // Reads the records one by one, by position: one that reads well is kept, filled from the
  // live record where an older layout saved it shorter; one that does not is the live record.
  // One note per record that was not kept as saved, and for the records past the game's count.
  static std::vector<std::string> ReadRecords(const nlohmann::ordered_json& items, const std::vector<Record>& live,
                                              std::vector<Record>& saved) {
    std::vector<std::string> mended;
    saved.clear();
    for (std::size_t i = 0; i < items.size() && i < live.size(); ++i) {
      const std::string record = "record " + std::to_string(i);
      try {
        saved.push_back(items[i].template get<Record>());
        if (const std::string filled = FillFromDesign(saved.back(), live[i]); !filled.empty()) {
          mended.push_back(record + " filled in at" + filled);
        }
      } catch (const std::exception& error) {
        mended.push_back(record + " replaced by the starting one: " + error.what());
        saved.push_back(live[i]);
      }
    }
    if (items.size() > live.size()) {
      mended.push_back(std::to_string(items.size()) + " records where " + std::to_string(live.size()) +
                       " belong: the last " + std::to_string(items.size() - live.size()) + " dropped");
    }
    return mended;
  }

  // Keeps the player's file aside under a new name with one error line, then saves `live` in its
  // place; a file that cannot be moved is left alone, since writing over it would lose it.
  void KeepAside(const std::string& problem, const std::vector<Record>& live, const std::string& goingOn) const {
    const auto kept = m_storage->KeepAside(m_fileName);
    if (!kept) {
      platform::Log::Error("save file '" + m_fileName + "' " + problem + " and cannot be moved aside; " + goingOn +
                           ", not saving over it");
      return;
    }
    platform::Log::Error("save file '" + m_fileName + "' " + problem + "; kept as '" + *kept + "', " + goingOn);
    Save(live);
  }

  platform::Storage* m_storage;
  std::string m_fileName;
};

}  // namespace progress

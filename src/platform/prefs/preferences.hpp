#pragma once
// The preference store: ints, floats and strings by key in one SQLite table. Every write is its
// own committed transaction (WAL, synchronous=FULL), so a process killed after a write returns
// keeps that write. Booleans are stored as ints 0/1. Single-threaded, like the rest of the game.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Preferences {
 public:
  /// Opens or creates the store at `path`. A file that is not a usable store is moved aside
  /// (`<path>.corrupt-N`, with its -wal and -shm) and a new store starts in its place with every
  /// key that could still be read from it, with one error line naming the keys kept and lost.
  /// Null, with an error line, only when no store can be opened at all.
  static std::unique_ptr<Preferences> Open(const std::string& path);

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  ~Preferences();

  /// The database file the store lives in.
  [[nodiscard]] const std::string& GetPath() const { return m_path; }

  /// The number stored under `key` as an int (a float is rounded to the nearest); `fallback`
  /// when missing, and (with one error line per key) when it is text or beyond an int.
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  /// The number stored under `key` as a float, whichever kind it was stored as; `fallback` when
  /// missing, and (with one error line per key) when it is text.
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
  /// The string stored under `key`; `fallback` when missing, and (with one error line per key)
  /// when a number is stored there.
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = "") const;
  /// Whether anything is stored under `key`, whatever its type.
  [[nodiscard]] bool HasKey(std::string_view key) const;

  /// Stores an int under `key`, replacing any value; false (with an error line) when it failed.
  bool SetInt(std::string_view key, int value);
  /// Stores a float under `key`; NaN is refused, since SQLite would silently keep NULL instead.
  bool SetFloat(std::string_view key, float value);
  /// Stores a string under `key`, replacing any value; false (with an error line) when it failed.
  bool SetString(std::string_view key, std::string_view value);
  /// Removes `key`; true when it is gone (also when it was never there).
  bool DeleteKey(std::string_view key);
  /// Removes every key.
  bool DeleteAll();

 private:
  Preferences(std::string path, sqlite3* db) : m_path(std::move(path)), m_db(db) {}

  /// Prepares the cached statements once; false when any of them cannot be prepared.
  bool Prepare();
  /// Looks `key` up in m_get; true when a row is ready (the caller rewinds m_get).
  bool FindRow(std::string_view key) const;
  /// Logs, once per key, that the value of `key` is not `wanted`, and returns `fallback`.
  template <class T>
  T Refused(std::string_view key, std::string_view wanted, T fallback) const {
    if (m_refused.emplace(key).second) LogRefused(key, wanted);
    return fallback;
  }
  /// The error line of Refused.
  void LogRefused(std::string_view key, std::string_view wanted) const;
  /// Logs a failed write of `key` with SQLite's reason and returns false.
  bool WriteFailed(std::string_view action, std::string_view key) const;

  std::string m_path;
  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_get = nullptr;
  sqlite3_stmt* m_set = nullptr;
  sqlite3_stmt* m_delete = nullptr;
  sqlite3_stmt* m_deleteAll = nullptr;
  /// Keys whose refused value was logged already: a value read every frame says so once.
  mutable std::set<std::string, std::less<>> m_refused;
};

}  // namespace platform

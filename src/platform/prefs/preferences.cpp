#include "platform/prefs/preferences.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/files/data_folder.hpp"
#include "platform/files/file_moves.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

using files::PathExists;
using files::RenameNoReplace;

using Rows = std::vector<std::vector<std::string>>;

// Only a damaged or foreign file is moved aside. A busy or unreachable one is left where it is:
// it may be perfectly good, and a fresh store in its place would hide the player's settings.
enum class Outcome { kOpen, kDamaged, kFailed };

struct Attempt {
  Outcome outcome = Outcome::kFailed;
  sqlite3* db = nullptr;
  std::string reason;
};

// Runs a bound write statement, which commits at once; the kill tests stop the process just
// before or after the commit.
bool StepWrite(sqlite3_stmt* statement) {
  DataFolder::ReachStage("before-commit");
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  DataFolder::ReachStage("after-commit");
  return done;
}

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Runs a statement without parameters and collects every row as text.
int Query(sqlite3* db, const char* sql, Rows* rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (rows == nullptr) continue;
    std::vector<std::string>& row = rows->emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      row.emplace_back(text != nullptr ? text : "");
    }
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt Refuse(sqlite3* db, int code, std::string reason) {
  sqlite3_close(db);
  // The integrity check lists its findings a line each, and names from a damaged file may hold
  // any byte; the refusal stays one line.
  std::replace(reason.begin(), reason.end(), '\n', ' ');
  return {IsDamage(code) ? Outcome::kDamaged : Outcome::kFailed, nullptr, Log::Printable(reason)};
}

// Our file: no tables yet, or a `preferences` table of exactly (key primary key, value).
std::optional<std::string> SchemaProblem(sqlite3* db, bool* fresh) {
  Rows tables;
  if (Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", &tables) != SQLITE_OK)
    return std::string(sqlite3_errmsg(db));
  *fresh = tables.empty();
  if (*fresh) return std::nullopt;
  Rows columns;  // cid, name, type, notnull, default, pk
  if (Query(db, "PRAGMA table_info(preferences)", &columns) != SQLITE_OK)
    return std::string(sqlite3_errmsg(db));
  if (columns.empty()) return std::string("it holds other tables but no preferences");
  const bool ours = columns.size() == 2 && columns[0][1] == "key" && columns[0][5] == "1" &&
                    columns[1][1] == "value" && columns[1][5] == "0";
  if (!ours) return std::string("its preferences table has the wrong columns");
  return std::nullopt;
}

Attempt TryOpen(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Refuse(db, rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  // Until the file is known to be ours nothing may write to it, not even a checkpoint on close:
  // a bad file is kept aside exactly as it was found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, 2000);

  Rows check;
  rc = Query(db, "PRAGMA quick_check", &check);
  if (rc != SQLITE_OK) return Refuse(db, rc, sqlite3_errmsg(db));
  if (check.size() != 1 || check[0].empty() || check[0][0] != "ok")
    return Refuse(db, SQLITE_CORRUPT, check.empty() || check[0].empty() ? "failed its check" : check[0][0]);

  bool fresh = false;
  if (std::optional<std::string> problem = SchemaProblem(db, &fresh))
    return Refuse(db, SQLITE_CORRUPT, *problem);

  Rows mode;
  rc = Query(db, "PRAGMA journal_mode = WAL", &mode);
  if (rc != SQLITE_OK) return Refuse(db, rc, sqlite3_errmsg(db));
  if (mode.empty() || mode[0].empty() || mode[0][0] != "wal")
    Log::Error("preferences: '" + path + "' cannot use a write-ahead log; writes will be slower");
  rc = Query(db, "PRAGMA synchronous = FULL", nullptr);
  if (rc == SQLITE_OK && fresh)
    rc = Query(db, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)",
               nullptr);
  if (rc != SQLITE_OK) return Refuse(db, rc, sqlite3_errmsg(db));
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {Outcome::kOpen, db, {}};
}

// Moves the file and its -wal and -shm to `<path>.corrupt-N` under the first free N. The log
// must go too: replayed into a fresh store it would bring the damage back.
std::optional<std::string> MoveAside(const std::string& path, std::string* error) {
  static constexpr const char* kCompanions[] = {"-wal", "-shm"};
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = path + ".corrupt-" + std::to_string(n);
    if (PathExists(aside) || PathExists(aside + "-wal") || PathExists(aside + "-shm")) continue;
    const int rc = RenameNoReplace(path, aside);
    if (rc == EEXIST) continue;
    if (rc != 0) {
      *error = std::strerror(rc);
      return std::nullopt;
    }
    for (const char* companion : kCompanions) {
      if (!PathExists(path + companion)) continue;
      if (const int moved = RenameNoReplace(path + companion, aside + companion); moved != 0) {
        *error = std::string(companion) + ": " + std::strerror(moved);
        return std::nullopt;
      }
    }
    return aside;
  }
  *error = "no free name to keep it under";
  return std::nullopt;
}

// Resets a cached statement on every way out, so no read transaction is left open.
class Rewind {
 public:
  explicit Rewind(sqlite3_stmt* statement) : m_statement(statement) {}
  Rewind(const Rewind&) = delete;
  Rewind& operator=(const Rewind&) = delete;
  ~Rewind() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }

 private:
  sqlite3_stmt* m_statement;
};

bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty view must still be the empty string.
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// One value read back from a damaged store, with the type it was stored as.
struct Salvaged {
  std::string key;
  int type = SQLITE_NULL;
  sqlite3_int64 integer = 0;
  double real = 0.0;
  std::string bytes;
};

// What could still be read from a damaged store: the rows, and the keys its index names whose
// rows could not be read.
struct Salvage {
  std::vector<Salvaged> rows;
  std::vector<std::string> lost;
};

// Steps `sql` (with `rowid` bound when given) and hands each row to `take` until the end or
// the first error: rows before a damaged page are still good ones.
void EachRow(sqlite3* db, const char* sql, std::optional<sqlite3_int64> rowid,
             const std::function<void(sqlite3_stmt*)>& take) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return;
  }
  if (rowid) sqlite3_bind_int64(statement, 1, *rowid);
  while (sqlite3_step(statement) == SQLITE_ROW) take(statement);
  sqlite3_finalize(statement);
}

Salvaged ValueAt(sqlite3_stmt* statement, std::string key, int column) {
  Salvaged value{std::move(key), sqlite3_column_type(statement, column), 0, 0.0, {}};
  if (value.type == SQLITE_INTEGER) value.integer = sqlite3_column_int64(statement, column);
  if (value.type == SQLITE_FLOAT) value.real = sqlite3_column_double(statement, column);
  if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    value.bytes.assign(data != nullptr ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
  }
  return value;
}

std::string TextAt(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Reads every key a damaged store still gives, without writing to it: each key its index names,
// looked up by its row alone, so one damaged page loses only the keys on it; then the table read
// from both ends, for rows the index lost.
Salvage SalvageFrom(const std::string& path) {
  Salvage found;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return found;
  }
  std::set<std::string, std::less<>> kept;
  const auto keep = [&found, &kept](sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) return;
    std::string key = TextAt(statement, 0);
    if (kept.insert(key).second) found.rows.push_back(ValueAt(statement, std::move(key), 1));
  };
  std::vector<std::pair<std::string, sqlite3_int64>> indexed;
  EachRow(db, "SELECT key, rowid FROM preferences INDEXED BY sqlite_autoindex_preferences_1", std::nullopt,
          [&indexed](sqlite3_stmt* statement) { indexed.emplace_back(TextAt(statement, 0), sqlite3_column_int64(statement, 1)); });
  for (const auto& [key, rowid] : indexed)
    EachRow(db, "SELECT key, value FROM preferences WHERE rowid = ?1", rowid, keep);
  EachRow(db, "SELECT key, value FROM preferences NOT INDEXED ORDER BY rowid", std::nullopt, keep);
  EachRow(db, "SELECT key, value FROM preferences NOT INDEXED ORDER BY rowid DESC", std::nullopt, keep);
  sqlite3_close(db);
  for (const auto& entry : indexed) {
    if (!kept.contains(entry.first)) found.lost.push_back(entry.first);
  }
  return found;
}

// Writes a salvaged row into a new store through its insert-or-replace statement.
bool Restore(sqlite3_stmt* set, const Salvaged& row) {
  Rewind rewind(set);
  bool bound = BindText(set, 1, row.key);
  if (row.type == SQLITE_INTEGER) bound = bound && sqlite3_bind_int64(set, 2, row.integer) == SQLITE_OK;
  if (row.type == SQLITE_FLOAT) bound = bound && sqlite3_bind_double(set, 2, row.real) == SQLITE_OK;
  if (row.type == SQLITE_TEXT) bound = bound && BindText(set, 2, row.bytes);
  if (row.type == SQLITE_BLOB)
    bound = bound && sqlite3_bind_blob64(set, 2, row.bytes.data(), row.bytes.size(), SQLITE_STATIC) == SQLITE_OK;
  return bound && sqlite3_step(set) == SQLITE_DONE;
}

// "3 keys (gold, music, sky)".
std::string KeyList(const std::vector<std::string>& keys) {
  std::string list;
  for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + Log::Printable(key);
  return std::to_string(keys.size()) + (keys.size() == 1 ? " key (" : " keys (") + list + ")";
}

}  // namespace

std::unique_ptr<Preferences> Preferences::Open(const std::string& path) {
  Attempt attempt = TryOpen(path);
  std::optional<Salvage> salvage;
  std::string damage;
  std::string aside;
  if (attempt.outcome == Outcome::kDamaged) {
    damage = attempt.reason;
    salvage = SalvageFrom(path);
    std::string error;
    const std::optional<std::string> moved = MoveAside(path, &error);
    if (!moved) {
      Log::Error("preferences: '" + path + "' is not a usable store (" + attempt.reason +
                 ") and could not be moved aside (" + error + "); preferences are unavailable");
      return nullptr;
    }
    aside = *moved;
    attempt = TryOpen(path);
  }
  if (attempt.outcome != Outcome::kOpen) {
    Log::Error("preferences: cannot open '" + path + "': " + attempt.reason);
    return nullptr;
  }
  std::unique_ptr<Preferences> prefs(new Preferences(path, attempt.db));
  if (!prefs->Prepare()) {
    Log::Error("preferences: cannot use '" + path + "': " + sqlite3_errmsg(attempt.db));
    return nullptr;
  }
  if (salvage) {
    std::vector<std::string> keptKeys;
    for (const Salvaged& row : salvage->rows) {
      if (Restore(prefs->m_set, row)) {
        keptKeys.push_back(row.key);
      } else {
        prefs->WriteFailed("restore", row.key);
      }
    }
    std::string line = "preferences: '" + path + "' is not a usable store (" + damage + "); kept it as '" +
                       aside + "' and started a new one";
    line += keptKeys.empty() ? ", empty: nothing in it could be read" : " with the " + KeyList(keptKeys) + " it still gave";
    if (!salvage->lost.empty()) line += "; lost " + KeyList(salvage->lost);
    Log::Error(line);
  }
  return prefs;
}

Preferences::~Preferences() {
  for (sqlite3_stmt* statement : {m_get, m_set, m_delete, m_deleteAll}) sqlite3_finalize(statement);
  sqlite3_close(m_db);
}

bool Preferences::Prepare() {
  const struct {
    sqlite3_stmt** statement;
    const char* sql;
  } statements[] = {
      {&m_get, "SELECT value FROM preferences WHERE key = ?1"},
      {&m_set,
       "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
      {&m_delete, "DELETE FROM preferences WHERE key = ?1"},
      {&m_deleteAll, "DELETE FROM preferences"},
  };
  for (const auto& entry : statements) {
    if (sqlite3_prepare_v3(m_db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement, nullptr) !=
        SQLITE_OK)
      return false;
  }
  return true;
}

bool Preferences::FindRow(std::string_view key) const {
  if (!BindText(m_get, 1, key)) return false;
  const int rc = sqlite3_step(m_get);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    Log::Error("preferences: could not read key '" + std::string(key) + "' from '" + m_path +
               "': " + sqlite3_errmsg(m_db));
  return rc == SQLITE_ROW;
}

void Preferences::LogRefused(std::string_view key, std::string_view wanted) const {
  Log::Error("preferences: key '" + std::string(key) + "' in '" + m_path + "' does not hold " + std::string(wanted) +
             "; reading its default");
}

bool Preferences::WriteFailed(std::string_view action, std::string_view key) const {
  Log::Error("preferences: could not " + std::string(action) + " key '" + std::string(key) + "' in '" +
             m_path + "': " + sqlite3_errmsg(m_db));
  return false;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  Rewind rewind(m_get);
  if (!FindRow(key)) return fallback;
  // A number stored as the other kind (gold written as 730.0) is still that number.
  const int type = sqlite3_column_type(m_get, 0);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(m_get, 0);
    if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
  } else if (type == SQLITE_FLOAT) {
    const double value = std::nearbyint(sqlite3_column_double(m_get, 0));
    if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
  }
  return Refused(key, "a whole number", fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  Rewind rewind(m_get);
  if (!FindRow(key)) return fallback;
  const int type = sqlite3_column_type(m_get, 0);
  if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return static_cast<float>(sqlite3_column_double(m_get, 0));
  return Refused(key, "a number", fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  Rewind rewind(m_get);
  if (!FindRow(key)) return std::string(fallback);
  if (sqlite3_column_type(m_get, 0) != SQLITE_TEXT) return Refused(key, "text", std::string(fallback));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_get, 0));
  const int size = sqlite3_column_bytes(m_get, 0);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool Preferences::HasKey(std::string_view key) const {
  Rewind rewind(m_get);
  return FindRow(key);
}

bool Preferences::SetInt(std::string_view key, int value) {
  Rewind rewind(m_set);
  if (BindText(m_set, 1, key) && sqlite3_bind_int(m_set, 2, value) == SQLITE_OK &&
      StepWrite(m_set))
    return true;
  return WriteFailed("write", key);
}

bool Preferences::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Error("preferences: refused to store NaN under key '" + std::string(key) + "'");
    return false;
  }
  Rewind rewind(m_set);
  if (BindText(m_set, 1, key) && sqlite3_bind_double(m_set, 2, value) == SQLITE_OK &&
      StepWrite(m_set))
    return true;
  return WriteFailed("write", key);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
  Rewind rewind(m_set);
  if (BindText(m_set, 1, key) && BindText(m_set, 2, value) && StepWrite(m_set))
    return true;
  return WriteFailed("write", key);
}

bool Preferences::DeleteKey(std::string_view key) {
  Rewind rewind(m_delete);
  if (BindText(m_delete, 1, key) && StepWrite(m_delete)) return true;
  return WriteFailed("delete", key);
}

bool Preferences::DeleteAll() {
  Rewind rewind(m_deleteAll);
  if (StepWrite(m_deleteAll)) return true;
  Log::Error("preferences: could not delete every key in '" + m_path + "': " + sqlite3_errmsg(m_db));
  return false;
}

}  // namespace platform

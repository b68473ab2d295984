// The game killed with no warning while it saves as fast as play does: purchases, missions,
// achievements and settings, each followed by the end of its frame. The game is loaded once;
// every session is a forked copy of it that plays on the same data folder until it is killed,
// at a random moment or at a chosen file write of a purchase. After each kill every save file
// reads, the preference store passes its full check, and nothing the session reported as saved
// is gone: no purchase took the gold without the goods, no bought map or trap was lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "platform/files/data_folder.hpp"
#include "progress/json_helper.hpp"
#include "progress/purchase_offer.hpp"
#include "support/game_screens.hpp"

namespace {

using progress::Achievement;
using progress::DailyMission;
using progress::ShopControl;
using test_support::GameScreens;
using test_support::ReadBytes;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// What a session has saved: gold, what is owned, the progress counts, the sky setting.
struct Saved {
  int gold = 0;
  std::string traps;  // '1' per trap owned, family after family
  std::string maps;   // '1' per map owned
  std::vector<float> missions;
  std::vector<float> achievements;
  int sky = 0;
};

// What a session was doing when it was killed: buying trap `item` (or map `item` past the
// traps) at `price`, or setting the sky to `sky`.
struct Doing {
  int item = -1;
  int price = 0;
  int sky = -1;
};

// One line per step of a session, written whole to the pipe the test reads.
void Say(int fd, const std::string& line) {
  const std::string whole = line + "\n";
  if (write(fd, whole.data(), whole.size()) < 0) _exit(4);
}

Saved Read(platform::Preferences& prefs) {
  Saved s;
  s.gold = prefs.GetInt(base::keys::kGold);
  for (const auto& family : ShopControl::ins->_Infor) {
    for (const bool owned : family.owned) s.traps += owned ? '1' : '0';
  }
  for (const auto& map : ShopControl::ins->_InforMaps) s.maps += map.owned ? '1' : '0';
  for (const auto& m : DailyMission::ins->_Infor) s.missions.push_back(m.amount);
  for (const auto& a : Achievement::ins->_Infor) s.achievements.push_back(a.amount);
  s.sky = prefs.GetInt(base::keys::kSky);
  return s;
}

std::string Line(const Saved& s) {
  std::ostringstream out;
  out << "saved " << s.gold << ' ' << s.traps << ' ' << s.maps << ' ' << s.sky;
  for (const float m : s.missions) out << ' ' << m;
  for (const float a : s.achievements) out << ' ' << a;
  return out.str();
}

Saved ParseSaved(const std::string& line, std::size_t missions, std::size_t achievements) {
  std::istringstream in(line.substr(6));
  Saved s;
  in >> s.gold >> s.traps >> s.maps >> s.sky;
  s.missions.resize(missions);
  s.achievements.resize(achievements);
  for (float& m : s.missions) in >> m;
  for (float& a : s.achievements) in >> a;
  return s;
}

class CrashConsistencyTest : public ::testing::Test {
 protected:
  static constexpr int kTraps = 25;

  CrashConsistencyTest() {
    g.storage.GetPreferences().SetInt(base::keys::kGold, 100000000);
    g.storage.Flush();
  }

  // Buys trap or map `item` through the purchase prompt's buy button, as the shop does.
  static void Buy(int item) {
    const progress::Goods goods = item < kTraps ? progress::Goods::Trap(item / 5, item % 5) : progress::Goods::Map(item - kTraps);
    progress::OfferPurchase(goods, {});
    progress::Popup::ins->_Buttons[0]->onClick.Invoke();
  }
  [[nodiscard]] static bool Owned(const Saved& s, int item) {
    return item < kTraps ? s.traps[At(item)] == '1' : s.maps[At(item - kTraps)] == '1';
  }
  [[nodiscard]] static int Price(int item) {
    return item < kTraps ? ShopControl::ins->_Traps[At(item / 5)].price[At(item % 5)] : ShopControl::ins->_Maps[At(item - kTraps)].price;
  }

  // A session: saves everything once, then plays random steps until killed, saying before each
  // what it does and after each (at its frame's end) what is saved. With `aimed`, it buys one
  // map instead, killing itself at that write stage after its first save (0: as soon as the
  // buy button's press returns, the gold taken and the frame not ended), and ends.
  [[noreturn]] void Session(int fd, unsigned seed, std::optional<int> aimed) {
    platform::Preferences& prefs = g.storage.GetPreferences();
    ShopControl::ins->SaveJson();
    ShopControl::ins->SaveJsonMaps();
    DailyMission::ins->UpdateMission(0, 0.0f);
    Achievement::ins->UpdateAchie(0, 0.0f);
    g.storage.Flush();
    Say(fd, Line(Read(prefs)));
    if (aimed) {
      platform::DataFolder::SetFaultHookForTests([stage = *aimed, seen = 0](std::string_view) mutable {
        if (++seen == stage) kill(getpid(), SIGKILL);
      });
      Say(fd, "buying " + std::to_string(kTraps + 1) + " " + std::to_string(Price(kTraps + 1)));
      Buy(kTraps + 1);
      if (*aimed == 0) kill(getpid(), SIGKILL);
      g.storage.Flush();  // the frame's end
      Say(fd, Line(Read(prefs)));
      _exit(0);
    }
    std::mt19937 random(seed);
    for (;;) {
      const Saved now = Read(prefs);
      const int kind = static_cast<int>(random() % 5);
      if (kind <= 1) {
        const int item = kind == 0 ? static_cast<int>(random() % kTraps) : kTraps + static_cast<int>(random() % now.maps.size());
        if (Owned(now, item)) continue;
        Say(fd, "buying " + std::to_string(item) + " " + std::to_string(Price(item)));
        Buy(item);
      } else if (kind == 2) {
        Say(fd, "mission");
        DailyMission::ins->UpdateMission(static_cast<int>(random() % 4), 1.0f);
      } else if (kind == 3) {
        Say(fd, "achievement");
        Achievement::ins->UpdateAchie(static_cast<int>(random() % 20), 1.0f);
      } else {
        const int sky = (now.sky + 1) % 3;
        Say(fd, "sky " + std::to_string(sky));
        prefs.SetInt(base::keys::kSky, sky);
      }
      g.storage.Flush();  // the frame's end
      Say(fd, Line(Read(prefs)));
    }
  }

  // Forks a session (see Session), kills it after `after` unless it is aimed, and checks the
  // data folder. Whether the session died by a kill.
  bool KillAndCheck(unsigned seed, std::optional<std::chrono::microseconds> after, std::optional<int> aimed = {}) {
    g.storage.Flush();
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
      close(pipes[0]);
      Session(pipes[1], seed, aimed);
    }
    close(pipes[1]);
    if (after) {
      std::this_thread::sleep_for(*after);
      kill(child, SIGKILL);
    }
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
    close(pipes[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Check(said);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  void Check(const std::string& said) {
    ++kills;
    // The last state saved whole, and what came after it.
    std::optional<Saved> last;
    Doing doing;
    std::istringstream lines(said);
    const std::size_t missions = DailyMission::ins->_Infor.size();
    const std::size_t achievements = Achievement::ins->_Infor.size();
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
      if (line.rfind("saved ", 0) == 0) {
        last = ParseSaved(line, missions, achievements);
        doing = {};
      } else if (line.rfind("buying ", 0) == 0) {
        std::istringstream(line.substr(7)) >> doing.item >> doing.price;
      } else if (line.rfind("sky ", 0) == 0) {
        doing.sky = std::stoi(line.substr(4));
      }
    }
    const std::optional<Saved> disk = OnDisk();
    if (!disk) return;
    if (!last) return;
    ++checked;
    for (int item = 0; item < kTraps + static_cast<int>(last->maps.size()); ++item) {
      if (Owned(*last, item) && !Owned(*disk, item)) {
        ++(item < kTraps ? lostTraps : lostMaps);
        ADD_FAILURE() << "bought item " << item << " is gone";
      }
    }
    for (std::size_t i = 0; i < missions; ++i) EXPECT_GE(disk->missions[i], last->missions[i]) << "mission " << i;
    for (std::size_t i = 0; i < achievements; ++i) EXPECT_GE(disk->achievements[i], last->achievements[i]) << "achievement " << i;
    EXPECT_TRUE(disk->sky == last->sky || disk->sky == doing.sky) << disk->sky;
    if (doing.item >= 0 && disk->gold == last->gold - doing.price) {
      if (!Owned(*disk, doing.item)) {
        ++goldWithoutGoods;
        ADD_FAILURE() << "item " << doing.item << " took its gold and was not granted";
      }
      ++killedMidPurchase;
    } else {
      EXPECT_EQ(disk->gold, last->gold);
    }
  }

  // Every save file as the game reads it back, strictly; nullopt (with a failure) when any
  // file does not read or the store fails its check.
  std::optional<Saved> OnDisk() {
    Saved s;
    try {
      for (const auto& family : progress::JsonHelper::FromJson<progress::TrapFamilyRecord>(File("Shop.json"))) {
        for (const bool owned : family.owned) s.traps += owned ? '1' : '0';
      }
      for (const auto& map : progress::JsonHelper::FromJson<progress::MapRecord>(File("Shop Maps.json"))) s.maps += map.owned ? '1' : '0';
      for (const auto& m : progress::JsonHelper::FromJson<progress::MissionRecord>(File("Daily Mission.json"))) s.missions.push_back(m.amount);
      for (const auto& a : progress::JsonHelper::FromJson<progress::AchievementRecord>(File("Achievement.json"))) s.achievements.push_back(a.amount);
    } catch (const std::exception& error) {
      ++badFiles;
      ADD_FAILURE() << "a save does not read: " << error.what();
      return std::nullopt;
    }
    if (s.traps.size() != At(kTraps) || s.maps.size() != ShopControl::ins->_InforMaps.size() ||
        s.missions.size() != DailyMission::ins->_Infor.size() || s.achievements.size() != Achievement::ins->_Infor.size()) {
      ++badFiles;
      ADD_FAILURE() << "a save holds the wrong number of records";
      return std::nullopt;
    }
    sqlite3* db = nullptr;
    std::string check;
    if (sqlite3_open_v2((g.folder + "/prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
      while (sqlite3_step(statement) == SQLITE_ROW) check += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      sqlite3_finalize(statement);
      const auto number = [db](const char* key) {
        sqlite3_stmt* get = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &get, nullptr);
        sqlite3_bind_text(get, 1, key, -1, SQLITE_STATIC);
        const int value = sqlite3_step(get) == SQLITE_ROW ? sqlite3_column_int(get, 0) : -1;
        sqlite3_finalize(get);
        return value;
      };
      s.gold = number(base::keys::kGold);
      s.sky = number(base::keys::kSky);
    }
    sqlite3_close(db);
    if (check != "ok") {
      ++badStores;
      ADD_FAILURE() << "the preference store fails its check: " << check;
      return std::nullopt;
    }
    return s;
  }

  [[nodiscard]] std::string File(const char* name) const { return ReadBytes(g.folder + "/" + name).value_or(""); }

  void Report(const char* what) const {
    std::printf("%s: %d kills, %d checked against a completed save, %d mid-purchase with the gold gone; "
                "unreadable saves %d, stores failing their check %d, purchases that took gold without the goods %d, "
                "bought traps lost %d, bought maps lost %d\n",
                what, kills, checked, killedMidPurchase, badFiles, badStores, goldWithoutGoods, lostTraps, lostMaps);
  }

  GameScreens g;
  int kills = 0, checked = 0, killedMidPurchase = 0;
  int badFiles = 0, badStores = 0, goldWithoutGoods = 0, lostTraps = 0, lostMaps = 0;
};

TEST_F(CrashConsistencyTest, KilledAtRandomMomentsTheSavesHoldEverythingSaved) {
  constexpr int kSessions = 300;
  constexpr auto kBudget = std::chrono::seconds(45);
  const auto start = std::chrono::steady_clock::now();
  std::mt19937 random(20260310);
  for (int i = 0; i < kSessions && std::chrono::steady_clock::now() - start < kBudget; ++i) {
    KillAndCheck(random(), std::chrono::microseconds(20000 + random() % 120000));
  }
  Report("random kills");
  EXPECT_GE(kills, 100) << "too few kills to say anything";
}

TEST_F(CrashConsistencyTest, KilledAtEachFileWriteOfAPurchaseTheGoldOrTheGoodsRemain) {
  // Kills as the buy press returns, then at the n-th write stage after the session's first
  // save (the purchase's own saves, the frame's end), until a session outlives every stage.
  for (int stage = 0; stage < 100; ++stage) {
    SCOPED_TRACE(stage);
    const bool killed = KillAndCheck(0, std::nullopt, stage);
    if (!killed && stage > 0) break;
  }
  Report("aimed kills");
  EXPECT_GE(kills, 3);
}

}  // namespace

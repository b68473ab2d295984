/*
 * Stores the time the game was last seen as local text and, at the next start, compares its date
 * with today's. Awake seeds the store, OnStart sets the reminder and runs CheckNewDay, and after
 * that OnUpdate and OnPause may let RecordSeen overwrite the stored time. FormatTime and ParseTime
 * must agree on one text form, since what the one writes the other reads at a later start.
 */
#include "shell/check_real_times.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include "base/pref_keys.hpp"
#include "platform/core/saturating.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"
#include "platform/services/local_notifications.hpp"
#include "progress/daily_mission.hpp"
#include "progress/shop_control.hpp"
#include "settings/setting.hpp"

namespace shell {
namespace {

using WallTime = platform::Clock::WallTime;

constexpr const char* kChannelId = "channel_id";
/// No game ran before this year: an earlier stored time is a broken one.
constexpr int kFirstYear = 1970;
/// The wall clock counts nanoseconds, which end in 2262: a later stored time is a broken one.
constexpr int kLastYear = 2200;

std::tm LocalFields(WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

platform::NotificationChannel CheckRealTimes::ReminderChannel() {
  return {kChannelId, "Default Channel", 3, "Generic notifications"};
}

platform::Notification CheckRealTimes::Reminder(WallTime now, const std::string& text) {
  platform::Notification notification;
  notification.title = "Destroy";
  notification.text = text;
  notification.smallIcon = "icon_small";
  notification.largeIcon = "icon_large";
  notification.fireTime = now + std::chrono::hours(kReminderHours);
  notification.repeatInterval = std::chrono::hours(kReminderHours);
  return notification;
}

std::string CheckRealTimes::FormatTime(WallTime time) {
  const std::tm fields = LocalFields(time);
  // The hours 0 and 12 both show as 12, told apart by AM and PM: 00:05 becomes 12:05 AM and 13:05
  // becomes 01:05 PM.
  const int hour12 = fields.tm_hour % 12 == 0 ? 12 : fields.tm_hour % 12;
  char text[80];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d %s", fields.tm_mon + 1, fields.tm_mday,
                fields.tm_year + 1900, hour12, fields.tm_min, fields.tm_sec, fields.tm_hour < 12 ? "AM" : "PM");
  return text;
}

std::optional<WallTime> CheckRealTimes::ParseTime(const std::string& text) {
  // `used` gets the count of characters read, which sscanf leaves out of its result of 7;
  // comparing it with the text's length turns away trailing characters.
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
  char half[3] = {};
  // Field widths keep every number within an int whatever the store holds.
  if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2s%n", &month, &day, &year, &hour, &minute, &second, half, &used) != 7 ||
      static_cast<std::size_t>(used) != text.size()) {
    return std::nullopt;
  }
  const std::string noon(half);
  if ((noon != "AM" && noon != "PM") || year < kFirstYear || year > kLastYear || month < 1 || month > 12 || day < 1 || day > 31 || hour < 1 || hour > 12 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  // Undoes the 12-hour form: 12 AM gives 12 % 12 = 0, 12 PM gives 0 + 12 = 12 and 11 PM gives 23.
  fields.tm_hour = hour % 12 + (noon == "PM" ? 12 : 0);
  fields.tm_min = minute;
  fields.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time holds on that date.
  fields.tm_isdst = -1;
  // mktime also carries over a day the month lacks, so 02/30 reads as a date in early March rather
  // than as nothing.
  const std::time_t seconds = std::mktime(&fields);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

bool CheckRealTimes::IsNewDay(WallTime lastQuit, WallTime now) {
  // Whole calendar dates, year first: a quit on 31 December and a start on 1 January is a new day.
  const std::tm quit = LocalFields(lastQuit);
  const std::tm today = LocalFields(now);
  // A last quit dated after today, as when the clock was set back, gives false and so renews
  // nothing.
  if (quit.tm_year != today.tm_year) return quit.tm_year < today.tm_year;
  return quit.tm_yday < today.tm_yday;
}

void CheckRealTimes::Awake() {
  platform::Preferences& prefs = GetWorld().GetSystem<platform::Storage>()->GetPreferences();
  if (prefs.GetString(base::keys::kLogOutTimeline).empty()) {
    prefs.SetString(base::keys::kLogOutTimeline, base::keys::kFirstLogOutTimeline);
  }
  // The count stays zero until CheckNewDay finds a new day, so until then these defaults are
  // written again at every start.
  if (prefs.GetInt(base::keys::kLoginCount) == 0) {
    prefs.SetInt(base::keys::kGraphics, 2);
    for (const char* key : {base::keys::kSky, base::keys::kMusic, base::keys::kSound, base::keys::kVibrate}) {
      prefs.SetInt(key, 1);
    }
  }
}

void CheckRealTimes::OnStart() {
  ScheduleReminder();
  CheckNewDay();
  // Lets OnUpdate and OnPause lead to RecordSeen; any earlier, they would replace the last
  // session's time before CheckNewDay had compared it.
  m_dayChecked = true;
}

void CheckRealTimes::OnUpdate() {
  if (m_dayChecked) RequestFrameEnd();
}

void CheckRealTimes::OnFrameEnd() {
  // Storing the time is itself a save, so it joins a frame that already has one pending instead of
  // causing a write every second.
  if (GetWorld().GetSystem<platform::Storage>()->HasPendingSaves()) RecordSeen();
}

void CheckRealTimes::OnPause(bool paused) {
  if (paused && m_dayChecked) RecordSeen();
}

void CheckRealTimes::RecordSeen() {
  std::string now = FormatTime(GetWorld().GetClock().GetWallClock());
  if (now == m_lastStored) return;
  GetWorld().GetSystem<platform::Storage>()->GetPreferences().SetString(base::keys::kLogOutTimeline, now);
  m_lastStored = std::move(now);
}

void CheckRealTimes::ScheduleReminder() {
  auto* notifications = GetWorld().GetSystem<platform::LocalNotifications>();
  if (notifications == nullptr) return;
  notifications->CancelAllDisplayed();
  notifications->RegisterChannel(ReminderChannel());
  const std::string text = kReminderTexts[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, 2))];
  const platform::Notification reminder = Reminder(GetWorld().GetClock().GetWallClock(), text);
  const int id = notifications->SendNotification(reminder, kChannelId);
  // The first send shows whether the reminder can be scheduled at all. Only then are the older
  // ones cancelled, which takes this one with them, so it is sent again and stands alone.
  if (notifications->CheckStatus(id) == platform::NotificationStatus::kScheduled) {
    notifications->CancelAllScheduled();
    notifications->SendNotification(reminder, kChannelId);
  }
}

void CheckRealTimes::CheckNewDay() {
  platform::Preferences& prefs = GetWorld().GetSystem<platform::Storage>()->GetPreferences();
  const std::string stored = prefs.GetString(base::keys::kLogOutTimeline);
  const std::optional<WallTime> lastSeen = ParseTime(stored);
  const WallTime now = GetWorld().GetClock().GetWallClock();
  if (!lastSeen) {
    // Renewing on a time nobody can read would wipe the day's missions for nothing; the time
    // stored at this session's first save makes the next day's start a new day again.
    platform::Log::Error("the last time the game ran ('" + stored +
                         "') cannot be read; keeping today's missions and map trials");
  }
  // An unreadable time counts as now, which makes IsNewDay false and leads to the branch that
  // keeps the day.
  logOutTimeline = lastSeen.value_or(now);
  if (IsNewDay(logOutTimeline, now)) {
    prefs.SetInt(base::keys::kCanShowRateGame, 1);
    settings::Setting::ins->AutoChangeGraphics();
    progress::DailyMission::ins->NewMission(true);
    // A count stored below nothing (a hand-edited store) counts from the first login again.
    const int logins = std::max(0, prefs.GetInt(base::keys::kLoginCount));
    // Logins count days played, not starts. Zero means no new day was counted before, so the shop
    // is set up without a call to TrialEnd.
    if (logins != 0) {
      progress::ShopControl::ins->TrialEnd();
    } else {
      progress::ShopControl::ins->SetupALL();
    }
    prefs.SetInt(base::keys::kLoginCount, platform::SaturatingAdd(logins, 1));
  } else {
    progress::DailyMission::ins->NewMission(false);
    progress::ShopControl::ins->SetupALL();
  }
}

void CheckRealTimes::OnQuit() {
  // Forgetting the last text makes RecordSeen store the time even if it was written within this
  // same second.
  m_lastStored.clear();
  RecordSeen();
}

}  // namespace shell

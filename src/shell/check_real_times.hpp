#pragma once
// The daily start-up: first-run settings, the repeating reminder notification, and the new-day
// test against the last quit time that renews the daily missions, ends the day's map trials and
// counts the login. The quit time is the last time the game was seen running: it is stored at
// the end of every frame that saves, on pause and at quit, so a game killed in the background
// still marks the day it was played on and its next start that day is not a new day.

#include <array>
#include <optional>
#include <string>

#include "base/controller.hpp"
#include "platform/core/clock.hpp"

namespace platform {
struct Notification;
struct NotificationChannel;
}  // namespace platform

namespace shell {

class CheckRealTimes final : public base::Controller<CheckRealTimes> {
 public:
  /// Hours from a start to the reminder, and between two reminders.
  static constexpr int kReminderHours = 13;
  /// The texts the reminder draws from, with equal chance.
  static constexpr std::array<const char*, 2> kReminderTexts = {"Satisfying city destruction (+_+)",
                                                                "Time to relax, Destroy (^_^)"};

  /// The last quit as read back from the store.
  platform::Clock::WallTime logOutTimeline{};

  /// The channel the reminder is sent on.
  static platform::NotificationChannel ReminderChannel();
  /// The reminder built at `now` with text `text`.
  static platform::Notification Reminder(platform::Clock::WallTime now, const std::string& text);
  /// `time` in local time as the store keeps it: "12/31/2024 11:59:00 PM".
  static std::string FormatTime(platform::Clock::WallTime time);
  /// A stored time read back; nothing when it is not in the stored form.
  static std::optional<platform::Clock::WallTime> ParseTime(const std::string& text);
  /// Whether `now` falls on a later local calendar day than `lastQuit`.
  static bool IsNewDay(platform::Clock::WallTime lastQuit, platform::Clock::WallTime now);

 protected:
  /// Writes the first stored quit time and the first-run settings.
  void Awake() override;
  /// Schedules the reminder and runs the new-day test.
  void OnStart() override;
  /// Asks for the end of the frame, once the new-day test has run.
  void OnUpdate() override;
  /// Stores the time when the frame saves anything.
  void OnFrameEnd() override;
  /// Stores the time as the game goes to the background.
  void OnPause(bool paused) override;
  /// Stores the quit time.
  void OnQuit() override;

 private:
  /// Stores now as the quit time, unless that text is the one stored last.
  void RecordSeen();
  /// Leaves exactly one reminder scheduled (none where the phone has no notification service).
  void ScheduleReminder();
  /// Renews or reloads the day's missions and sets the shop up.
  void CheckNewDay();

  bool m_dayChecked = false;
  std::string m_lastStored;
};

}  // namespace shell

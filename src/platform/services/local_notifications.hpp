#pragma once
// Local reminder notifications, as a phone schedules them, for machines that have no such
// service: channels, scheduled (optionally repeating) notifications kept in the data folder so
// they outlive the process, their status, and cancelling. A notification whose time has come is
// delivered while the game runs: it is logged and listed as displayed until removed.

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/system.hpp"

namespace platform {

class Storage;
class Clock;

/// Where notifications are grouped; the player can silence a channel as a whole.
struct NotificationChannel {
  std::string id;
  std::string name;
  /// 0 none to 4 high; 3 is the default.
  int importance = 3;
  std::string description;
};

/// One notification, as built by the game.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  /// When it first fires (wall clock).
  std::chrono::system_clock::time_point fireTime;
  /// Repeat period; zero fires once.
  std::chrono::seconds repeatInterval{0};
};

/// What became of a sent notification.
enum class NotificationStatus { kUnknown, kScheduled, kDelivered };

class LocalNotifications final : public System {
 public:
  /// Notifications kept in `storage` as "notifications.json", timed by `clock`'s wall clock.
  LocalNotifications(Storage& storage, const Clock& clock);

  /// Registers (or updates) a channel.
  void RegisterChannel(const NotificationChannel& channel);
  /// Schedules `notification` on a registered channel; returns its id, or -1 (with an error
  /// line) for an unknown channel or an empty title.
  int SendNotification(const Notification& notification, const std::string& channelId);
  /// The status of the notification with `id`.
  [[nodiscard]] NotificationStatus CheckStatus(int id) const;
  /// Cancels every scheduled notification of the game (displayed ones stay).
  void CancelAllScheduled();
  /// Removes every displayed notification of the game.
  void CancelAllDisplayed();
  /// Cancels everything, scheduled and displayed.
  void CancelAll();
  /// Number of notifications still scheduled.
  [[nodiscard]] std::size_t GetScheduledCount() const;
  /// Texts of the notifications on display, oldest first.
  [[nodiscard]] std::vector<std::string> GetDisplayedTexts() const;

  /// Delivers what is due (checked at most once a second of real time).
  void BeginFrame() override;
  /// Delivers every notification due at `now`; repeating ones are scheduled again.
  void Deliver(std::chrono::system_clock::time_point now);

 private:
  struct Entry {
    int id = 0;
    std::string channel;
    Notification notification;
    bool displayed = false;
  };

  /// Hands out the next id; at the largest int it stays there.
  int NextId();
  void Load();
  void Save() const;

  Storage* m_storage;
  const Clock* m_clock;
  std::vector<NotificationChannel> m_channels;
  std::vector<Entry> m_entries;
  int m_nextId = 1;
  double m_lastCheck = -1.0;
};

}  // namespace platform

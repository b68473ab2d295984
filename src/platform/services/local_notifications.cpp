/*
 * Keeps channels and notifications in two lists that are loaded once at construction and written
 * back as a whole after a change. A sent notification waits as an entry that is not displayed;
 * BeginFrame calls Deliver about once a second, which marks due entries as displayed. A repeating
 * entry stays waiting with a later fire time and leaves a displayed copy behind. Ids come from one
 * counter, which loading moves past the ids in the file.
 */
#include "platform/services/local_notifications.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/core/clock.hpp"
#include "platform/core/saturating.hpp"
#include "platform/files/storage.hpp"
#include "platform/log/log.hpp"

namespace platform {
namespace {

constexpr const char* kFileName = "notifications.json";
/// Saved fire times lie between 1970 and 2200: the wall clock's nanoseconds end in 2262.
constexpr std::int64_t kLastFireSecond = 7'258'118'400;
/// A saved repeat is at most a year long.
constexpr std::int64_t kLongestRepeatSeconds = 366LL * 24 * 3600;

// A saved whole number in [min, max]; anything else makes the file unusable.
std::int64_t Within(const nlohmann::json& value, const char* what, std::int64_t min, std::int64_t max) {
  // An unsigned value is compared as uint64, because one beyond the int64 range could turn
  // negative if read as signed and slip under max. That branch leaves min out, which holds as long
  // as callers pass a min of 0 or less. A fraction such as 5.0 is no integer and is refused.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                                               : value.is_number_integer() && value.get<std::int64_t>() >= min &&
                                                     value.get<std::int64_t>() <= max;
  if (!fits) {
    throw std::invalid_argument(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                                std::to_string(max));
  }
  return value.get<std::int64_t>();
}

// Drops the fraction of a second, so after a reload a notification may fire up to a second earlier
// than it was set to.
std::int64_t ToSeconds(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromSeconds(std::int64_t s) {
  return std::chrono::system_clock::time_point(std::chrono::seconds(s));
}

}  // namespace

LocalNotifications::LocalNotifications(Storage& storage, const Clock& clock) : m_storage(&storage), m_clock(&clock) {
  Load();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // A known id is overwritten in place, so a game that registers its channels at each start adds
  // no duplicates.
  const auto it = std::find_if(m_channels.begin(), m_channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != m_channels.end()) {
    *it = channel;
  } else {
    m_channels.push_back(channel);
  }
  Save();
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
  const bool known = std::any_of(m_channels.begin(), m_channels.end(), [&](const auto& c) { return c.id == channelId; });
  if (!known || notification.title.empty()) {
    Log::Error("notification not sent: " + (known ? std::string("it has no title") : "no channel '" + channelId + "'"));
    return -1;
  }
  // A fire time already in the past is accepted; the next Deliver shows it.
  m_entries.push_back(Entry{NextId(), channelId, notification, false});
  Save();
  Log::Info("notification scheduled: '" + notification.text + "'");
  return m_entries.back().id;
}

NotificationStatus LocalNotifications::CheckStatus(int id) const {
  const auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == m_entries.end()) return NotificationStatus::kUnknown;
  return it->displayed ? NotificationStatus::kDelivered : NotificationStatus::kScheduled;
}

void LocalNotifications::CancelAllScheduled() {
  // Repeating entries are never marked displayed themselves, so this ends them too, while the
  // copies they have shown stay.
  std::erase_if(m_entries, [](const Entry& e) { return !e.displayed; });
  Save();
}

void LocalNotifications::CancelAllDisplayed() {
  std::erase_if(m_entries, [](const Entry& e) { return e.displayed; });
  Save();
}

void LocalNotifications::CancelAll() {
  m_entries.clear();
  Save();
}

std::size_t LocalNotifications::GetScheduledCount() const {
  return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return !e.displayed; }));
}

std::vector<std::string> LocalNotifications::GetDisplayedTexts() const {
  std::vector<std::string> texts;
  for (const Entry& e : m_entries) {
    if (e.displayed) texts.push_back(e.notification.text);
  }
  return texts;
}

void LocalNotifications::BeginFrame() {
  const double now = m_clock->GetRealtime();
  // The starting value of -1 lets the first frame through without a wait, so what fell due while
  // the game was closed is delivered then.
  if (m_lastCheck >= 0.0 && now - m_lastCheck < 1.0) return;
  m_lastCheck = now;
  Deliver(m_clock->GetWallClock());
}

void LocalNotifications::Deliver(std::chrono::system_clock::time_point now) {
  bool changed = false;
  // Copies gather here and join m_entries after the loop; adding them inside it could move the
  // vector's storage and leave `e` dangling.
  std::vector<Entry> shown;
  for (Entry& e : m_entries) {
    if (e.displayed || e.notification.fireTime > now) continue;
    changed = true;
    Log::Info("notification: " + e.notification.title + ": " + e.notification.text);
    // This also keeps a zero interval away from the division below.
    if (e.notification.repeatInterval.count() <= 0) {
      e.displayed = true;
      continue;
    }
    // A repeating one stays scheduled; what shows is a copy. Missed periods collapse into one
    // showing, as a phone shows one reminder rather than a pile of them.
    Entry copy = e;
    copy.displayed = true;
    // With an id of its own for the copy, the id the game got from SendNotification still finds
    // the repeating entry, which CheckStatus goes on reporting as kScheduled.
    copy.id = NextId();
    shown.push_back(std::move(copy));
    // Straight to the first period after now: a long-missed one would otherwise step for ages.
    const auto missed = (now - e.notification.fireTime) / e.notification.repeatInterval;
    // The division rounds down and the extra period lands after now. Due at 100 s, repeating each
    // 60 s and checked at 250 s: missed is 2, so the next time is 100 + 3 * 60 = 280 s. When now
    // equals the fire time, missed is 0 and it moves on by one period.
    e.notification.fireTime += (missed + 1) * e.notification.repeatInterval;
  }
  // Without this the file would be written again at each check, even with nothing due.
  if (!changed) return;
  m_entries.insert(m_entries.end(), shown.begin(), shown.end());
  Save();
}

int LocalNotifications::NextId() {
  const int id = m_nextId;
  m_nextId = SaturatingAdd(m_nextId, 1);
  return id;
}

void LocalNotifications::Load() {
  const auto text = m_storage->Read(kFileName);
  if (!text) return;
  // Bad syntax, a missing key, a wrong type and a number out of range all throw, so one handler
  // covers them and the file counts as a whole or not at all.
  try {
    const nlohmann::json j = nlohmann::json::parse(*text);
    for (const auto& c : j.at("channels")) {
      m_channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(), c.at("importance").get<int>(),
                            c.at("description").get<std::string>()});
    }
    for (const auto& n : j.at("notifications")) {
      Notification notification{n.at("title").get<std::string>(), n.at("text").get<std::string>(),
                                n.at("smallIcon").get<std::string>(), n.at("largeIcon").get<std::string>(),
                                FromSeconds(Within(n.at("fireTime"), "fireTime", 0, kLastFireSecond)),
                                std::chrono::seconds(Within(n.at("repeatSeconds"), "repeatSeconds", 0, kLongestRepeatSeconds))};
      const auto id = static_cast<int>(Within(n.at("id"), "id", 0, std::numeric_limits<int>::max()));
      m_entries.push_back({id, n.at("channel").get<std::string>(), notification, n.at("displayed").get<bool>()});
      // Keeps the counter above the loaded ids whatever their order: ids 7 and 3 leave it at 8, so
      // a new notification cannot take the id of a stored one.
      m_nextId = std::max(m_nextId, SaturatingAdd(id, 1));
    }
  } catch (const std::exception& error) {
    // Entries read before the error are dropped as well. The counter may stay raised, which only
    // skips some ids.
    m_channels.clear();
    m_entries.clear();
    // Must come before the next Save, which writes to the same name.
    const auto kept = m_storage->KeepAside(kFileName);
    Log::Error(std::string("notifications: '") + kFileName + "' cannot be read (" + error.what() + "); kept as '" +
               kept.value_or("?") + "', starting with none");
  }
}

void LocalNotifications::Save() const {
  // Both arrays are written even when empty, since Load fetches them with at() and would treat a
  // file without them as unreadable. The key names below must match those in Load for the same
  // reason.
  nlohmann::json j{{"channels", nlohmann::json::array()}, {"notifications", nlohmann::json::array()}};
  for (const auto& c : m_channels) {
    j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
  }
  for (const auto& e : m_entries) {
    const Notification& n = e.notification;
    j["notifications"].push_back({{"id", e.id}, {"channel", e.channel}, {"title", n.title}, {"text", n.text},
                                  {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
                                  {"fireTime", ToSeconds(n.fireTime)}, {"repeatSeconds", n.repeatInterval.count()},
                                  {"displayed", e.displayed}});
  }
  m_storage->Save(kFileName, j.dump());
}

}  // namespace platform

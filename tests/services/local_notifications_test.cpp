/*
 * Checks scheduling, delivery, cancelling and saving of local notifications. The tests hand
 * Deliver an explicit time instead of waiting, then read the displayed texts, the scheduled count
 * and the status of an id. A service reads its saved file when it is built over a storage, so
 * building another over the same folder stands for a restart. The later tests write that file by
 * hand, to check damaged content and numbers at the edge of their range.
 */
#include "platform/services/local_notifications.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/clock.hpp"
#include "platform/files/storage.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using test_support::TempFolder;

class LocalNotificationsTest : public ::testing::Test {
 protected:
  TempFolder temp;
  Clock clock;
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'800'000'000s);

  // Each call opens a new storage over the same folder, so a second call sees what an earlier
  // service saved.
  std::unique_ptr<Storage> OpenStorage() {
    return std::make_unique<Storage>(Preferences::Open(temp / "prefs.db"), DataFolder(temp.Path()));
  }
  // First due 13 hours after now. The default repeats every 13 hours, and a repeat of zero makes
  // it a one-shot.
  Notification Reminder(std::chrono::seconds repeat = 13h) const {
    return {"Destroy", "Time to relax", "icon_small", "icon_large", now + 13h, repeat};
  }
};

TEST_F(LocalNotificationsTest, ARepeatingReminderFiresEveryPeriodAndStaysScheduled) {
  auto storage = OpenStorage();
  LocalNotifications service(*storage, clock);
  service.RegisterChannel({"channel_id", "Default Channel", 3, "Generic notifications"});
  const int id = service.SendNotification(Reminder(), "channel_id");
  ASSERT_GT(id, 0);
  EXPECT_EQ(service.CheckStatus(id), NotificationStatus::kScheduled);

  service.Deliver(now + 12h);
  EXPECT_TRUE(service.GetDisplayedTexts().empty());
  service.Deliver(now + 13h);
  EXPECT_EQ(service.GetDisplayedTexts().size(), 1u);
  EXPECT_EQ(service.CheckStatus(id), NotificationStatus::kScheduled);
  // After the showing at 13 h, those due at 26, 39 and 52 h have passed by hour 60. They collapse
  // into one showing, so the total is two and not four.
  service.Deliver(now + 60h);  // three periods missed: one more showing
  EXPECT_EQ(service.GetDisplayedTexts().size(), 2u);
  EXPECT_EQ(service.GetScheduledCount(), 1u);

  // Clearing what is displayed leaves the schedule alone; CancelAll drops the schedule too, and
  // the id is then unknown.
  service.CancelAllDisplayed();
  EXPECT_TRUE(service.GetDisplayedTexts().empty());
  EXPECT_EQ(service.GetScheduledCount(), 1u);
  service.CancelAll();
  EXPECT_EQ(service.CheckStatus(id), NotificationStatus::kUnknown);
}

TEST_F(LocalNotificationsTest, AOneShotNotificationIsDeliveredOnce) {
  auto storage = OpenStorage();
  LocalNotifications service(*storage, clock);
  service.RegisterChannel({"c", "C", 3, ""});
  const int id = service.SendNotification(Reminder(0s), "c");
  service.Deliver(now + 14h);
  // Long after the due time a second delivery adds nothing, since the first took the one-shot off
  // the schedule.
  service.Deliver(now + 40h);
  EXPECT_EQ(service.CheckStatus(id), NotificationStatus::kDelivered);
  EXPECT_EQ(service.GetDisplayedTexts().size(), 1u);
  EXPECT_EQ(service.GetScheduledCount(), 0u);
}

TEST_F(LocalNotificationsTest, ScheduledNotificationsOutliveTheProcess) {
  {
    // The inner scope ends the first service and then its storage, in that order, because the
    // service holds a reference to the storage.
    auto storage = OpenStorage();
    LocalNotifications service(*storage, clock);
    service.RegisterChannel({"channel_id", "Default Channel", 3, ""});
    service.SendNotification(Reminder(), "channel_id");
  }
  auto storage = OpenStorage();
  LocalNotifications service(*storage, clock);
  EXPECT_EQ(service.GetScheduledCount(), 1u);
  // No channel is registered on this second service, so sending works only if the saved one was
  // read back. An id above 1 shows that numbering went on after the saved notification.
  EXPECT_GT(service.SendNotification(Reminder(), "channel_id"), 1);  // the channel came back too
}

TEST_F(LocalNotificationsTest, BadRequestsAndABadFileAreRefusedCleanly) {
  test_support::WriteBytes(temp / "notifications.json", "{not json");
  auto storage = OpenStorage();
  // Set up before the service, whose construction reads the broken file and logs the first of the
  // three errors; the unknown channel and the empty title give the other two.
  test_support::LogCapture log;
  LocalNotifications service(*storage, clock);
  EXPECT_EQ(service.GetScheduledCount(), 0u);
  EXPECT_EQ(service.SendNotification(Reminder(), "nowhere"), -1);
  service.RegisterChannel({"c", "C", 3, ""});
  Notification untitled = Reminder();
  untitled.title.clear();
  EXPECT_EQ(service.SendNotification(untitled, "c"), -1);
  ASSERT_EQ(log.Errors().size(), 3u);
  EXPECT_NE(log.Errors()[0].find("notifications.json"), std::string::npos);
  // The unreadable file is kept under another name with its bytes unchanged, not lost.
  EXPECT_EQ(test_support::ReadBytes(temp / "notifications.json.bad-1"), "{not json");
}

// One saved notification with the given id, fire time and repeat, as the file holds it.
std::string SavedFile(const std::string& id, const std::string& fireTime, const std::string& repeat) {
  // The numbers are passed as text and written without quotes, so a case can hold a value too
  // large for the C++ type that will receive it.
  return R"({"channels":[{"id":"c","name":"C","importance":3,"description":""}],"notifications":[{"id":)" + id +
         R"(,"channel":"c","title":"T","text":"x","smallIcon":"s","largeIcon":"l","fireTime":)" + fireTime +
         R"(,"repeatSeconds":)" + repeat + R"(,"displayed":false}]})";
}

TEST_F(LocalNotificationsTest, SavedNumbersTheClockCannotHoldMakeTheFileUnusable) {
  // Each case spoils one number and leaves the rest valid. The id 4294967296 is 2 to the power 32,
  // which would turn into 0 if it were simply cut down to a 32-bit int.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"a fire time past the clock's end", SavedFile("1", "9223372036854775807", "0")},
      {"a fire time before 1970", SavedFile("1", "-5", "0")},
      {"a repeat past a year", SavedFile("1", "100", "9223372036854775807")},
      {"a repeat below nothing", SavedFile("1", "100", "-3600")},
      {"an id past an int", SavedFile("4294967296", "100", "0")},
      {"an id below nothing", SavedFile("-2", "100", "0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder for each case keeps one case's files from reaching the next.
    const TempFolder folder;
    test_support::WriteBytes(folder / "notifications.json", c.file);
    Storage storage(Preferences::Open(folder / "prefs.db"), DataFolder(folder.Path()));
    test_support::LogCapture log;
    LocalNotifications service(storage, clock);
    EXPECT_EQ(service.GetScheduledCount(), 0u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("notifications.json"), std::string::npos);
  }
}

TEST_F(LocalNotificationsTest, TheLargestIdAndALongMissedRepeatAreHandledAtOnce) {
  // Saved in 1970 with a repeat of a second: stepping through every missed period would take
  // more than a billion steps, and the next id after the largest int would wrap.
  test_support::WriteBytes(temp / "notifications.json", SavedFile("2147483647", "0", "1"));
  auto storage = OpenStorage();
  LocalNotifications service(*storage, clock);
  service.Deliver(now);
  EXPECT_EQ(service.GetScheduledCount(), 1u);
  EXPECT_EQ(service.GetDisplayedTexts(), std::vector<std::string>{"x"});
  // Delivering twice at the same instant must not show it twice.
  service.Deliver(now);
  EXPECT_EQ(service.GetDisplayedTexts().size(), 1u) << "the next showing is a second after now";
  service.Deliver(now + 1s);
  EXPECT_EQ(service.GetDisplayedTexts().size(), 2u);
  service.RegisterChannel({"c", "C", 3, ""});
  // The largest id is already in use, and the next one stays at that limit instead of wrapping to
  // a negative number, which would look like a refusal.
  EXPECT_EQ(service.SendNotification(Reminder(), "c"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace platform

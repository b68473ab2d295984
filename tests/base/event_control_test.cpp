/*
 * Checks the register that keeps events under small integer ids and runs each one once. Adding an
 * event returns its slot number, and invoking that number runs the event and frees the slot for a
 * later one. The fixture's events write their names to a shared list, so the tests can compare
 * what ran and in which order. A last test covers the static instance pointer of another
 * controller, Data.
 */
#include "base/event_control.hpp"

#include <gtest/gtest.h>

#include "base/data.hpp"
#include "platform/core/world.hpp"

namespace base {
namespace {

class EventControlTest : public ::testing::Test {
 protected:
  platform::World world;
  EventControl& control = world.GetActiveScene().CreateObject("Event Control").AddComponent<EventControl>();
  std::vector<std::string> calls;

  // The listener holds the fixture's pointer and its own copy of the name, so the event can run
  // long after this call returns.
  platform::Event<> Record(std::string name) {
    platform::Event<> e;
    e.AddListener([this, name] { calls.push_back(name); });
    return e;
  }
};

TEST_F(EventControlTest, IdsAreSmallAndFreedIdsComeBackFirst) {
  EXPECT_EQ(EventControl::ins, &control);
  // One slot is there before anything is added, so the first event takes it as id 0 and the second
  // grows the list to two.
  EXPECT_EQ(control._Events.size(), 1u);
  EXPECT_EQ(control.AddEvent(Record("a")), 0);
  EXPECT_EQ(control.AddEvent(Record("b")), 1);
  EXPECT_EQ(control._Events.size(), 2u);
  // Running "a" frees slot 0, which "c" then takes; with no free slot left, "d" gets the new id 2.
  control.InvokeEvent(0);
  EXPECT_EQ(control.AddEvent(Record("c")), 0);
  EXPECT_EQ(control.AddEvent(Record("d")), 2);
  control.InvokeEvent(1);
  control.InvokeEvent(0);
  control.InvokeEvent(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(EventControlTest, StaleAndOutOfRangeIdsDoNothingHarmful) {
  const int id = control.AddEvent(Record("first"));
  control.InvokeEvent(id);
  control.InvokeEvent(id);  // free slot: nothing
  control.AddEvent(Record("second"));
  control.InvokeEvent(id);  // the slot's new tenant runs
  // Ids past the end and below zero must be ignored, not used as an index.
  control.InvokeEvent(5);
  control.InvokeEvent(-1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventControlTest, AListenerMayRegisterWhileItRuns) {
  platform::Event<> chain;
  int inner = -1;
  chain.AddListener([&] { inner = control.AddEvent(Record("inner")); });
  const int outer = control.AddEvent(chain);
  control.InvokeEvent(outer);
  // The running event still occupies its slot while its listeners run, so the one added from
  // inside gets another id and is not lost when the outer slot is freed.
  EXPECT_NE(inner, outer);
  control.InvokeEvent(inner);
  EXPECT_EQ(calls, (std::vector<std::string>{"inner"}));
}

TEST(ControllerTest, TheLastCreatedWinsAndAFreedOneLeavesNoDanglingInstance) {
  {
    // The world lives in an inner block so that it and both Data components are gone before the
    // pointer is checked for null.
    platform::World world;
    Data& first = world.GetActiveScene().CreateObject("Data").AddComponent<Data>();
    EXPECT_EQ(Data::ins, &first);
    EXPECT_EQ(world.GetClock().GetTargetFrameRate(), 60);
    Data& second = world.GetActiveScene().CreateObject("Data 2").AddComponent<Data>();
    EXPECT_EQ(Data::ins, &second);
  }
  EXPECT_EQ(Data::ins, nullptr);
}

}  // namespace
}  // namespace base

/*
 * Checks the reader that turns JSON data files into typed, range-checked values and stops with a
 * DataError when a value does not fit. ParseDataFile takes text and a name to report, and
 * LoadDataFile takes a path; both return a FieldReader for the root. Field and Items step down
 * from there, extending the path, and calls such as Int, Float and Choice read the value. The
 * tests pin the wording of the messages, so a change of wording has to be made here too.
 */
#include "content/data_file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "support/temp_folder.hpp"

namespace content {
namespace {

// Returning "no error" when nothing is thrown makes a read that wrongly succeeds fail the
// comparison. Only DataError is caught, so an exception of another type escapes and fails the
// test.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const DataError& error) {
    return error.what();
  }
  return "no error";
}

struct BadFieldCase {
  const char* text;
  std::function<void(const FieldReader&)> read;
  const char* message;
};

TEST(DataFileTest, BadFieldsStopWithFileFieldAndExpectation) {
  // Values that do not fit are refused rather than rounded or wrapped: 2.5 and 99999999999 are
  // quoted back as found. A missing parent is reported at the parent, so the message names street
  // and not street.sea.
  const BadFieldCase cases[] = {
      {R"({"a": "x"})", [](const FieldReader& r) { (void)r.Field("a").Int(0, 5); },
       R"(test.json: a: expected an integer from 0 to 5, got "x")"},
      {R"({"a": 9})", [](const FieldReader& r) { (void)r.Field("a").Int(0, 5); },
       "test.json: a: expected an integer from 0 to 5, got 9"},
      {R"({"a": 2.5})", [](const FieldReader& r) { (void)r.Field("a").Int(0, 5); },
       "test.json: a: expected an integer from 0 to 5, got 2.5"},
      {R"({"a": 99999999999})", [](const FieldReader& r) { (void)r.Field("a").Int(0, 5); },
       "test.json: a: expected an integer from 0 to 5, got 99999999999"},
      {R"({})", [](const FieldReader& r) { (void)r.Field("a").Int(0, 5); },
       "test.json: a: missing, expected an integer from 0 to 5"},
      {R"({"a": 7.5})", [](const FieldReader& r) { (void)r.Field("a").Float(0.5f, 4.0f); },
       "test.json: a: expected a number from 0.5 to 4, got 7.5"},
      {R"({})", [](const FieldReader& r) { (void)r.Field("street").Field("sea").Bool(); },
       "test.json: street: missing, expected an object"},
      {R"({"street": {"sea": 1}})", [](const FieldReader& r) { (void)r.Field("street").Field("sea").Bool(); },
       "test.json: street.sea: expected true or false, got 1"},
      {R"({"name": ""})", [](const FieldReader& r) { (void)r.Field("name").String(); },
       R"(test.json: name: expected a string that is not empty, got "")"},
      {R"({"list": [1]})", [](const FieldReader& r) { (void)r.Field("list").Items(2, 4); },
       "test.json: list: expected an array of 2 to 4 entries, got an array of 1"},
      {R"({"list": [{"v": 1}, {"v": true}]})",
       [](const FieldReader& r) {
         // Entry 0 holds a valid 1 and is read without complaint; entry 1 holds true and stops the
         // loop. The path list[1].v therefore also shows that entries are counted from zero.
         for (const FieldReader& item : r.Field("list").Items(1, 4)) (void)item.Field("v").Int(0, 5);
       },
       "test.json: list[1].v: expected an integer from 0 to 5, got true"},
      {R"({"style": "gothic"})",
       [](const FieldReader& r) {
         (void)r.Field("style").Choice({"curtain", "banded"});
       },
       R"(test.json: style: expected one of "curtain", "banded", got "gothic")"},
      {R"({"paint": "#12345"})", [](const FieldReader& r) { (void)r.Field("paint").Color(); },
       R"(test.json: paint: expected a colour written "#rrggbb", got "#12345")"},
      {R"({"paint": "#12345g"})", [](const FieldReader& r) { (void)r.Field("paint").Color(); },
       R"(test.json: paint: expected a colour written "#rrggbb", got "#12345g")"},
      {R"([1, 2])", [](const FieldReader& r) { (void)r.Field("a"); },
       "test.json: expected an object, got an array of 2"},
  };
  for (const BadFieldCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing stays outside ErrorOf because every text here is valid JSON; only the read is
    // expected to fail.
    const FieldReader root = ParseDataFile(c.text, "test.json");
    EXPECT_EQ(ErrorOf([&] { c.read(root); }), c.message);
  }
}

TEST(DataFileTest, NumbersPastTheirTypeStopWithOneLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      // Past every double: the JSON reader itself gives up on it.
      {R"({"a": 1e400})", "test.json: not valid JSON: "},
      {R"({"a": -1e400})", "test.json: not valid JSON: "},
      // A double, but past every float: it has no float to become.
      {R"({"a": 1e39})", "test.json: a: expected a number from -3.40282e+38 to 3.40282e+38, got 1e+39"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Parsing belongs inside the lambda here, because for 1e400 the parse itself is what throws.
    const std::string error = ErrorOf([&] {
      (void)ParseDataFile(c.text, "test.json").Field("a").Float(-std::numeric_limits<float>::max(),
                                                                 std::numeric_limits<float>::max());
    });
    // Only the start is compared, since what follows "not valid JSON: " is the detail of the
    // particular failure.
    EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(DataFileTest, GoodFieldsReadBackTheirValues) {
  const FieldReader root = ParseDataFile(
      R"({"count": 5, "scale": 2, "ratio": 0.25, "edge": 0.2, "on": true, "name": "Harbour", "style": "banded",
          "paint": "#ff8000", "list": [3, 4, 5]})",
      "test.json");
  // Both bounds are inclusive, so a range of 5 to 5 accepts 5.
  EXPECT_EQ(root.Field("count").Int(5, 5), 5);
  EXPECT_EQ(root.Field("scale").Float(0.0f, 3.0f), 2.0f);  // an integer is a number too
  EXPECT_EQ(root.Field("ratio").Float(0.0f, 1.0f), 0.25f);
  // As doubles, 0.2f is about 0.200000003 and the file's 0.2 is a little less, so a comparison in
  // double would put the value below its own bound.
  EXPECT_EQ(root.Field("edge").Float(0.2f, 1.0f), 0.2f);  // 0.2 in a file is the same bound as 0.2f
  EXPECT_TRUE(root.Field("on").Bool());
  EXPECT_EQ(root.Field("name").String(), "Harbour");
  // Choice gives the position in the list of options, so the order passed in decides the number:
  // "banded" is second and gives 1.
  EXPECT_EQ(root.Field("style").Choice({"curtain", "banded"}), 1);
  const platform::Vec3 paint = root.Field("paint").Color();
  EXPECT_FLOAT_EQ(paint.r, 1.0f);
  // Each pair of hex digits is divided by 255: 80 in hex is 128, giving 128 / 255, or about 0.502.
  EXPECT_FLOAT_EQ(paint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(paint.b, 0.0f);
  const std::vector<FieldReader> list = root.Field("list").Items(3, 3);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].Int(0, 9), 5);
  EXPECT_EQ(list[2].GetPath(), "list[2]");
}

TEST(DataFileTest, UnreadableAndMalformedFilesAreNamed) {
  test_support::TempFolder folder;
  const std::string missing = folder / "absent.json";
  EXPECT_EQ(ErrorOf([&] { (void)LoadDataFile(missing); }), missing + ": cannot be read");

  const std::string broken = folder / "broken.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is loaded below. The value missing after "b" is on the third line.
  std::ofstream(broken) << "{\n  \"a\": 1,\n  \"b\": }\n";
  const std::string message = ErrorOf([&] { (void)LoadDataFile(broken); });
  // With a start position of 0, rfind can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(message.rfind(broken + ": not valid JSON: ", 0), 0u) << message;
  EXPECT_NE(message.find("line 3"), std::string::npos) << message;

  const std::string good = folder / "good.json";
  std::ofstream(good) << R"({"a": 3})";
  const FieldReader root = LoadDataFile(good);
  EXPECT_EQ(root.Field("a").Int(0, 5), 3);
  // The file's name stays on every message, however deep the field.
  EXPECT_EQ(ErrorOf([&] { (void)root.Field("b").Int(0, 5); }), good + ": b: missing, expected an integer from 0 to 5");
}

}  // namespace
}  // namespace content

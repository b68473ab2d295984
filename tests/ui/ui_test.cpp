/*
 * Checks canvas layout, pointer handling and the widgets by playing short scripted pointer
 * gestures. Input events are queued, one world step delivers them, and the test then reads back
 * the state of the widgets or the UI system. Layout is written in canvas units and pointer
 * positions in screen pixels, with y growing upwards in both, so numbers often differ by the
 * fixture's factor of 0.5. GoogleTest builds a new fixture for each test, but within one test the
 * pointer position, presses and scroll offsets carry over between frames, so the order of frames
 * matters.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/scroll_list.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_point.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A 1920x1080 canvas on a 960x540 picture (half scale), drawn by the null renderer.
class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    // Both 960/1920 and 540/1080 give 0.5, so the blend between width and height cannot alter the
    // scale. The pixel ranges noted in the tests rest on this.
    render.SetPixelSize({960.0f, 540.0f});
    canvas.AddComponent<Canvas>(Vec2(1920.0f, 1080.0f));
  }
  // The anchor given here acts as the pivot too. A 300x200 child anchored at {0.5, 1} with offset
  // {0, -20} therefore hangs 20 units below its parent's top edge, centred across it.
  GameObject& Add(GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = parent.CreateChild("element");
    object.AddComponent<UiRect>().Place(anchor, position, size);
    return object;
  }
  // One frame with pointer events at screen pixels.
  void Frame(std::initializer_list<InputEvent> events = {}) {
    // Events go in before the step, in the order listed, so a press and a release can share one
    // frame. With an empty list the world still steps and the pointer stays where it last was.
    for (const InputEvent& e : events) input.Push(e);
    world.Step(kDt);
  }
  static InputEvent Down(Vec2 at) { return {InputEvent::Kind::kPointerDown, at}; }
  static InputEvent Move(Vec2 at) { return {InputEvent::Kind::kPointerMove, at}; }
  static InputEvent Up(Vec2 at) { return {InputEvent::Kind::kPointerUp, at}; }

  // Declaration order matters: members are initialised from top to bottom, so the world must come
  // first, and input and render must exist before the UI system that takes them.
  World world;
  Input& input = world.AddSystem<Input>();
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, nullptr, nullptr);
  UiSystem& ui = world.AddSystem<UiSystem>(input, render);
  GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
};

TEST_F(UiTest, AnchorsPlaceElementsInTheReferenceResolution) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // canvas units
    Vec3 scale{1.0f};
  };
  // Where the anchors differ, the size is added to the stretched span. In the fourth case the
  // width is 1920 - 40 = 1880, centred on 960, which gives 20 to 1900. In the last case zero scale
  // collapses the rect onto its pivot at (10, 20).
  const Case cases[] = {
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {110, 70}}},
      {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 100}, {{1710, 970}, {1910, 1070}}},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {{910, 490}, {1010, 590}}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 80}, {{20, 0}, {1900, 80}}},
      // The object's scale works about the pivot: a stretched cover wiped to half its height.
      {{0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {{0, 540}, {1920, 1080}}, {1.0f, 0.5f, 1.0f}},
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{10, 20}, {10, 20}}, {0.0f, 0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    UiRect& rect = canvas.CreateChild("e").AddComponent<UiRect>();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.position);
    rect.SetSizeDelta(c.size);
    rect.GetGameObject().SetLocalScale(c.scale);
    // Read without stepping a frame, so the setters have to show in the result at once.
    const Rect got = rect.GetCanvasRect();
    EXPECT_TRUE(Approximately(Vec3(got.min, 0), Vec3(c.expected.min, 0))) << got.min.x << "," << got.min.y;
    EXPECT_TRUE(Approximately(Vec3(got.max, 0), Vec3(c.expected.max, 0))) << got.max.x << "," << got.max.y;
  }
}

TEST_F(UiTest, TheCanvasScalesWithThePicture) {
  struct Case {
    Vec2 screen;
    // At 0 the width alone decides and at 1 the height alone: a 1920x540 screen gives 1920/1920 =
    // 1 or 540/1080 = 0.5.
    float match;
    float scale;
    bool fitsWhole = false;
  };
  // Fitting whole takes the smaller scale whatever the blend: a wide picture by its height, a
  // tall one by its width.
  for (const Case c : {Case{{960, 540}, 0.5f, 0.5f}, Case{{3840, 2160}, 0.5f, 2.0f}, Case{{1920, 540}, 0.0f, 1.0f},
                       Case{{1920, 540}, 1.0f, 0.5f}, Case{{1920, 540}, 0.0f, 0.5f, true}, Case{{960, 1080}, 1.0f, 0.5f, true},
                       Case{{1920, 1080}, 0.5f, 1.0f, true}}) {
    Canvas& c2 = *canvas.GetComponent<Canvas>();
    // One canvas serves all the cases, so each case sets all three values and inherits nothing
    // from the one before.
    c2.SetScreenSize(c.screen);
    c2.SetMatch(c.match);
    c2.SetFitsWhole(c.fitsWhole);
    EXPECT_NEAR(c2.GetScale(), c.scale, 1e-5f);
  }
}

TEST_F(UiTest, ScreenPointsCompareAcrossCanvasesOfOtherScales) {
  // The same spot of a 960x540 picture, reached from a 1920 and from a 1280 canvas.
  GameObject& small = world.GetActiveScene().CreateObject("Small Canvas");
  // Its scale is 960/1280 = 0.75, against 0.5 for the fixture's canvas.
  small.AddComponent<Canvas>(Vec2(1280.0f, 720.0f));
  GameObject& big = Add(canvas, {0, 0}, {400, 300}, {10, 10});
  GameObject& other = Add(small, {0, 0}, {0, 0}, {10, 10});
  Frame();
  EXPECT_NEAR(ScreenPointOf(big).x, 202.5f, 1e-3f);  // the centre of 400..410 at half scale
  MoveScreenPointTo(other, ScreenPointOf(big));
  EXPECT_TRUE(Approximately(Vec3(ScreenPointOf(other), 0), Vec3(ScreenPointOf(big), 0)));
  // The shared pixel (202.5, 152.5) divided by 0.75 is about (270, 203.3) in the small canvas's
  // own units.
  EXPECT_TRUE(Approximately(Vec3(UiPointOf(other), 0), Vec3(202.5f / 0.75f, 152.5f / 0.75f, 0)));
}

TEST_F(UiTest, AClickFiresOnceAndThePointerIsOverTheButton) {
  GameObject& object = Add(canvas, {0, 0}, {100, 100}, {200, 100});  // pixels 50..150 x 50..100
  object.AddComponent<Image>();
  Button& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });

  Frame({Move({100, 75})});
  EXPECT_TRUE(ui.IsPointerOverUi());
  Frame({Down({100, 75})});
  EXPECT_TRUE(button.IsPressed());
  EXPECT_NE(button.GetCurrentTint(), Vec4(1.0f)) << "the pressed look";
  EXPECT_EQ(clicks, 0) << "a click waits for the release";
  // The release is 10 pixels away from the press but still inside the button, which is enough for
  // a click.
  Frame({Up({110, 80})});
  EXPECT_EQ(clicks, 1);
  Frame();
  EXPECT_EQ(clicks, 1);

  Frame({Move({400, 400})});
  EXPECT_FALSE(ui.IsPointerOverUi());
  // Released outside: no click.
  Frame({Down({100, 75})});
  Frame({Move({400, 400}), Up({400, 400})});
  EXPECT_EQ(clicks, 1);
  // Hidden while held: no click.
  Frame({Down({100, 75})});
  // The object is active again before the release, and the pointer is over it, so only the
  // deactivation itself can have dropped the press.
  object.SetActive(false);
  object.SetActive(true);
  Frame({Up({100, 75})});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, APressAndReleaseInOneFrameOnAButtonThatHidesItsPanelStillTookThePointer) {
  GameObject& panel = Add(canvas, {0, 0}, {0, 0}, {400, 400});  // pixels 0..200
  panel.AddComponent<Image>();
  GameObject& card = Add(panel, {0, 0}, {100, 100}, {200, 100});
  card.AddComponent<Image>();
  card.AddComponent<Button>().onClick.AddListener([&panel] { panel.SetActive(false); });
  // The listener hides the panel during this step, before the test asks. The answer must therefore
  // remember that the pointer was taken in this frame, as nothing is left under it.
  Frame({Down({100, 75}), Up({100, 75})});
  ASSERT_FALSE(panel.IsActiveSelf()) << "the card was clicked";
  EXPECT_TRUE(ui.IsPointerOverUi()) << "the tap that closed the panel is not a tap behind it";
  Frame();
  EXPECT_FALSE(ui.IsPointerOverUi()) << "the next frame sees what is under the pointer now";
}

TEST_F(UiTest, OnlyPointerTargetsBlockThePointer) {
  Add(canvas, {0, 0}, {0, 0}, {400, 400}).AddComponent<Text>("through");
  Frame({Move({50, 50})});
  EXPECT_FALSE(ui.IsPointerOverUi()) << "labels let taps through";
  Add(canvas, {0, 0}, {0, 0}, {400, 400}).AddComponent<Image>();
  // No new event is needed: the pointer still rests at (50, 50), and the new image covers pixels 0
  // to 200.
  Frame();
  EXPECT_TRUE(ui.IsPointerOverUi());
}

TEST_F(UiTest, TheJoystickPointsAtThePointerAndCentresOnRelease) {
  GameObject& pad = Add(canvas, {0, 0}, {100, 100}, {200, 200});  // centre at pixel (100, 100), radius 50 px
  pad.AddComponent<Image>();
  Joystick& stick = pad.AddComponent<Joystick>();
  // Anchored at the pad's middle, so its anchored position is its offset from the centre. Being a
  // child of the pad is enough for the joystick to move it.
  GameObject& knob = Add(pad, {0.5f, 0.5f}, {0, 0}, {80, 80});

  Frame({Down({100, 100})});
  EXPECT_EQ(stick.GetDirection(), Vec2(0.0f));
  // 25 of the 50 pixels of radius give a length of 0.5.
  Frame({Move({125, 100})});
  EXPECT_NEAR(stick.GetDirection().x, 0.5f, 1e-4f);
  EXPECT_NEAR(stick.GetDirection().y, 0.0f, 1e-4f);
  Frame({Move({100, 400})});  // far beyond the rim: length 1, straight up
  EXPECT_NEAR(stick.GetDirection().x, 0.0f, 1e-4f);
  EXPECT_NEAR(stick.GetDirection().y, 1.0f, 1e-4f);
  // The knob stops at the pad's radius, 100 canvas units, though the pointer is 600 units away.
  EXPECT_NEAR(knob.GetComponent<UiRect>()->GetAnchoredPosition().y, 100.0f, 1e-3f);
  Frame({Up({100, 400})});
  EXPECT_EQ(stick.GetDirection(), Vec2(0.0f));
  EXPECT_EQ(knob.GetComponent<UiRect>()->GetAnchoredPosition(), Vec2(0.0f));
}

TEST_F(UiTest, AScrollListScrollsWithinItsContentAndHidesWhatIsOutside) {
  GameObject& list = Add(canvas, {0, 0}, {0, 600}, {400, 400});  // pixels 0..200 x 300..500
  list.AddComponent<Image>();
  ScrollList& scroll = list.AddComponent<ScrollList>();
  GameObject& content = list.CreateChild("content");
  UiRect& contentRect = content.AddComponent<UiRect>();
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  // The anchors stretch the width, so 0 keeps the list's 400 units. They coincide vertically, so
  // 1000 is the full height, hanging from the list's top at 1000 down to 0.
  contentRect.SetSizeDelta({0, 1000});
  GameObject& below = Add(content, {0.5f, 0}, {0, 50}, {100, 100});  // starts under the list
  Button& hidden = below.AddComponent<Button>();
  below.AddComponent<Image>();
  int clicks = 0;
  hidden.onClick.AddListener([&clicks] { ++clicks; });

  // Content height less list height: 1000 - 400.
  EXPECT_NEAR(scroll.GetMaxScroll(), 600.0f, 1e-3f);
  Frame({Down({100, 320})});
  Frame({Move({100, 820})});  // 500 px = 1000 canvas units up: more than there is
  Frame({Up({100, 820})});
  EXPECT_NEAR(scroll.GetScrollOffset(), 600.0f, 1e-3f);
  scroll.SetScrollOffset(-5.0f);
  EXPECT_EQ(scroll.GetScrollOffset(), 0.0f);
  // At the top the button lies outside the list: a tap there reaches nothing.
  const Vec2 buttonPixel = below.GetComponent<UiRect>()->GetCanvasCenter() * 0.5f;
  // These two guard the check below: the point must lie under the list's lower edge yet on the
  // screen, or a count of zero would prove nothing. It works out at pixel y 50.
  ASSERT_LT(buttonPixel.y, 300.0f);
  ASSERT_GT(buttonPixel.y, 0.0f);
  Frame({Down(buttonPixel)});
  Frame({Up(buttonPixel)});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AButtonInAScrollListGivesAVerticalDragToTheList) {
  GameObject& list = Add(canvas, {0, 0}, {0, 600}, {400, 400});  // pixels 0..200 x 300..500
  list.AddComponent<Image>();
  ScrollList& scroll = list.AddComponent<ScrollList>();
  GameObject& content = list.CreateChild("content");
  content.AddComponent<UiRect>().Place({0.5f, 1}, {0, 0}, {400, 1000});
  GameObject& row = Add(content, {0.5f, 1}, {0, -20}, {300, 200});  // pixels 25..175 x 390..490
  row.AddComponent<Image>();
  Button& button = row.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&clicks] { ++clicks; });

  // Every drag ends over the button, so without the hand-over each would click. Pixels are
  // two canvas units each; the list takes over beyond kScrollThreshold canvas units up or down.
  const Vec2 press{100, 440};
  const struct {
    const char* what;
    Vec2 drag;  // pixels
    bool listTakesOver;
    float scroll;  // canvas units
  } cases[] = {
      {"a wobble within the threshold", {3, 5}, false, 0.0f},
      {"a drag up the list", {0, 30}, true, 60.0f},
      {"a drag down at the top", {0, -30}, true, 0.0f},
      {"a drag sideways", {40, 0}, false, 0.0f},
  };
  for (const auto& c : cases) {
    scroll.SetScrollOffset(0.0f);
    clicks = 0;
    Frame({Down(press)});
    Frame({Move(press + c.drag)});
    // Exactly one of the two holds the press: once the list takes it, the button must no longer
    // look pressed and the release must not click.
    EXPECT_EQ(ui.GetPressed() == &scroll, c.listTakesOver) << c.what;
    EXPECT_EQ(button.IsPressed(), !c.listTakesOver) << c.what;
    Frame({Up(press + c.drag)});
    EXPECT_EQ(clicks, c.listTakesOver ? 0 : 1) << c.what;
    EXPECT_NEAR(scroll.GetScrollOffset(), c.scroll, 1e-3f) << c.what;
  }

  // Outside a list there is nothing to hand over to: the same long drag still clicks.
  row.SetParent(&canvas);
  clicks = 0;
  // Read again after the change of parent, since the row is now laid out against the canvas. It is
  // 100 pixels high, so a drag of 30 up from its centre ends inside it.
  const Vec2 outside = row.GetComponent<UiRect>()->GetCanvasCenter() * 0.5f;
  Frame({Down(outside)});
  Frame({Move(outside + Vec2(0, 30))});
  Frame({Up(outside + Vec2(0, 30))});
  EXPECT_EQ(clicks, 1);
}

TEST(ImageTest, TheFillStaysWithinZeroAndOne) {
  Image image;
  // The first element names std::pair to fix the list's type for the others. Values in range come
  // back unchanged, so exact comparison works.
  for (const auto& [given, kept] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}}) {
    image.SetFillAmount(given);
    EXPECT_EQ(image.GetFillAmount(), kept) << given;
  }
}

}  // namespace
}  // namespace platform

#include "platform/presentation/debug_overlay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {
namespace {

constexpr Vec2 kPicture{640.0f, 360.0f};
constexpr float kStep = 1.0f / 60.0f;
constexpr double kRealFrame = 0.025;  // what each frame takes on the wall clock here

// A visible overlay on the null renderer, with a wall clock that advances one fixed step per
// frame. ImGui measures a new window for a frame before it shows it, so tests that look at the
// picture let one frame pass first.
class DebugOverlayTest : public ::testing::Test {
 protected:
  DebugOverlayTest() {
    world.GetClock().SetRealtimeSource([this] { return m_now; });
    render.SetPixelSize(kPicture);
    overlay.SetVisible(true);
  }
  void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& e : events) input.Push(e);
    m_now += kRealFrame;
    world.Step(kStep);
  }
  // The picture point at ImGui's `x` right of and `y` down from the top-left corner.
  static Vec2 FromTop(float x, float y) { return {x, kPicture.y - y}; }
  // A key pressed and let go within the frame.
  void Tap(Key key) {
    Frame({{InputEvent::Kind::kKeyDown, Vec2(0.0f), key}, {InputEvent::Kind::kKeyUp, Vec2(0.0f), key}});
  }
  [[nodiscard]] const DrawList2D& Drawn() const { return *render.GetFrame().overlay; }
  [[nodiscard]] bool Shows(const std::string& figure) const {
    const std::vector<std::string> figures = overlay.GetFigures();
    return std::find(figures.begin(), figures.end(), figure) != figures.end();
  }

  double m_now = 0.0;
  World world;
  Input& input = world.AddSystem<Input>();
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, nullptr, nullptr);
  DebugOverlay& overlay = world.AddSystem<DebugOverlay>(world, input, render);
  Scene& scene = world.GetActiveScene();
};

TEST_F(DebugOverlayTest, ShowsWhatTheFrameCostAndThePhysicsOnceThereIsAny) {
  GameObject& eye = scene.CreateObject("camera");
  eye.SetPosition({0, 0, -10});
  eye.AddComponent<Camera>();
  GameObject& box = scene.CreateObject("box");
  box.AddComponent<MeshFilter>(MakeBoxMesh());
  box.AddComponent<MeshRenderer>();
  Frame();
  Frame();
  for (const char* figure : {"frame time: 25.0 ms", "triangles: 12", "physics: none"}) {
    EXPECT_TRUE(Shows(figure)) << figure;
  }

  // Physics arrives after the overlay, as it does in the game.
  world.AddSystem<PhysicsWorld>(world);
  for (const bool kinematic : {false, false, true}) {
    GameObject& body = scene.CreateObject("body");
    body.AddComponent<BoxCollider>(Vec3(1.0f));
    RigidBodySettings settings;
    settings.kinematic = kinematic;
    body.AddComponent<RigidBody>(settings);
  }
  Frame();
  for (const char* figure : {"bodies: 3", "awake bodies: 2"}) EXPECT_TRUE(Shows(figure)) << figure;
  EXPECT_FALSE(Shows("physics: none"));
}

TEST_F(DebugOverlayTest, DrawsItsWindowInTheTopLeftCornerWithItsFontAtlas) {
  Frame();
  Frame();
  const DrawList2D& list = Drawn();
  ASSERT_FALSE(list.GetCommands().empty());
  ASSERT_GT(list.GetVertices().size(), 100u) << "a window with a few lines of text";
  const Texture* atlas = list.GetCommands().front().texture;
  ASSERT_NE(atlas, nullptr);
  EXPECT_GT(atlas->width * atlas->height, 0);
  EXPECT_EQ(atlas->pixels.size(), static_cast<std::size_t>(atlas->width * atlas->height * 4));
  for (const DrawCommand2D& command : list.GetCommands()) {
    EXPECT_EQ(command.texture, atlas) << "text and shapes share the atlas";
    EXPECT_TRUE(command.clipped);
    EXPECT_GE(command.clip.w, command.clip.y) << "clip rectangles are turned the right way up";
  }
  Vec2 lowest(1e9f), highest(-1e9f);
  for (const Vertex2D& v : list.GetVertices()) {
    lowest = glm::min(lowest, v.position);
    highest = glm::max(highest, v.position);
  }
  // ImGui counts y down from the top; ours counts up from the bottom.
  EXPECT_NEAR(highest.y, kPicture.y - 8.0f, 1.0f) << "the window's top edge is near the picture's top";
  EXPECT_NEAR(lowest.x, 8.0f, 1.0f);
  EXPECT_GT(lowest.y, kPicture.y / 2.0f) << "a small window: it stays in the upper half";
}

TEST_F(DebugOverlayTest, TheToggleKeyHidesAndShowsIt) {
  Frame();
  for (const bool visible : {false, true, false}) {
    Tap(DebugOverlay::kToggleKey);
    EXPECT_EQ(overlay.IsVisible(), visible);
    EXPECT_EQ(Drawn().GetCommands().empty(), !visible);
  }
  Tap(Key::kF2);
  EXPECT_FALSE(overlay.IsVisible()) << "other keys leave it alone";
}

TEST_F(DebugOverlayTest, APointerClickWorksItsCheckbox) {
  // The checkbox opens the window: 8 px margin, a 19 px title bar and 8 px padding put its
  // 19 px box's centre here with ImGui's default style.
  const Vec2 checkbox = FromTop(25.5f, 44.5f);
  const struct {
    Vec2 at;
    bool instancing;
  } clicks[] = {{FromTop(300.0f, 200.0f), true}, {checkbox, false}, {checkbox, true}};
  for (const auto& click : clicks) {
    Frame({{InputEvent::Kind::kPointerMove, click.at}});
    Frame({{InputEvent::Kind::kPointerDown, click.at}});
    Frame({{InputEvent::Kind::kPointerUp, click.at}});
    EXPECT_EQ(render.GetInstancing(), click.instancing) << click.at.x << "," << click.at.y;
  }
}

TEST(DebugOverlayInstallTest, ThePresentationShowsItOnlyWhenAskedTo) {
  for (const bool asked : {false, true}) {
    World world;
    PresentationSettings settings;
    settings.noGraphics = true;
    settings.silent = true;
    settings.overlay = asked;
    const std::unique_ptr<Presentation> presentation = Presentation::Install(world, settings);
    ASSERT_NE(presentation, nullptr);
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(presentation->GetOverlay().IsVisible(), asked);
    EXPECT_EQ(presentation->GetRender().GetFrame().overlay->GetCommands().empty(), !asked);
  }
}

TEST(DebugOverlayInstallTest, AClickOnItsWindowReachesNoButtonBelowIt) {
  World world;
  PresentationSettings settings;
  settings.noGraphics = true;
  settings.silent = true;
  settings.overlay = true;
  settings.width = static_cast<int>(kPicture.x);
  settings.height = static_cast<int>(kPicture.y);
  const std::unique_ptr<Presentation> presentation = Presentation::Install(world, settings);
  ASSERT_NE(presentation, nullptr);
  // A button over the whole top-left quarter of the picture, where the overlay's window opens.
  GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
  canvas.AddComponent<Canvas>(kPicture);
  GameObject& element = canvas.CreateChild("Button");
  element.AddComponent<UiRect>().Place({0.0f, 1.0f}, {0.0f, 0.0f}, {kPicture.x / 2.0f, kPicture.y / 2.0f});
  element.AddComponent<Image>(Vec4(1.0f));
  int clicks = 0;
  element.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  world.Step(kStep);
  world.Step(kStep);  // the overlay's window has been measured and drawn
  const bool instancing = presentation->GetRender().GetInstancing();
  const struct {
    Vec2 at;
    int clicks;
    bool overUi;
  } cases[] = {
      {{25.5f, kPicture.y - 44.5f}, 0, true},   // the overlay's checkbox
      {{300.0f, kPicture.y - 150.0f}, 1, true},  // the button, away from the window
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.x);
    clicks = 0;
    presentation->GetInput().Push({InputEvent::Kind::kPointerMove, c.at});
    world.Step(kStep);
    EXPECT_EQ(presentation->GetUi().IsPointerOverUi(), c.overUi);
    presentation->GetInput().Push({InputEvent::Kind::kPointerDown, c.at});
    world.Step(kStep);
    presentation->GetInput().Push({InputEvent::Kind::kPointerUp, c.at});
    world.Step(kStep);
    EXPECT_EQ(clicks, c.clicks);
  }
  EXPECT_NE(presentation->GetRender().GetInstancing(), instancing) << "the checkbox took the first click";
}

}  // namespace
}  // namespace platform

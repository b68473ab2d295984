/*
 * Builds the demo from code, making its meshes, materials and disc texture along the way. The
 * recipe has a single step, so even a background load does the whole build in one frame. The 3D
 * world comes first, then the UI, and the two share no objects. Once the scene runs, DemoPanel
 * ties the button and the stick to their labels.
 */
#include "platform/demo/demo_scene.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/audio_listener.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"
#include "platform/render/primitive_meshes.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/joystick.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform::demo {
namespace {

std::shared_ptr<Material> MakeMaterial(std::string name, Vec4 color) {
  auto material = std::make_shared<Material>();
  material->name = std::move(name);
  material->color = color;
  return material;
}

// A white disc with a soft rim, for round UI pieces.
std::shared_ptr<Texture> MakeDisc(int size) {
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = size;
  texture->pixels.resize(static_cast<std::size_t>(size * size) * 4);
  // Distances run from pixel centres to the disc's centre, and alpha falls from 1 to 0 over the
  // last pixel before the radius. For size 128, r is 64: pixel (127, 64) lies about 63.5 away and
  // gets alpha 0.498, stored as 126, while corner (0, 0) lies about 89.8 away and gets 0.
  const float r = static_cast<float>(size) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = glm::length(Vec2(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r));
      const float alpha = Clamp01(r - d);
      std::uint8_t* p = &texture->pixels[static_cast<std::size_t>(y * size + x) * 4];
      // Transparent pixels are white too, so blending between neighbouring pixels at the rim
      // brings in no dark edge.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
    }
  }
  return texture;
}

GameObject& AddUi(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<UiRect>().Place(anchor, position, size);
  return object;
}

Text& AddLabel(GameObject& parent, std::string name, std::string text, float size, Text::Align align) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.AddComponent<UiRect>().Stretch(16.0f);
  Text& label = object.AddComponent<Text>(std::move(text));
  label.SetFontSize(size);
  label.SetAlignment(align);
  return label;
}

// Counts the button's clicks on its label and shows where the stick points.
class DemoPanel final : public Copyable<DemoPanel, Behaviour> {
 public:
  DemoPanel(Button* button, Text* counter, Joystick* stick, Text* stickLabel)
      : m_button(button), m_counter(counter), m_stick(stick), m_stickLabel(stickLabel) {}

 protected:
  void OnStart() override {
    // The listener keeps `this`, so the button must not fire once the panel is gone. BuildUi puts
    // both in the same canvas tree.
    m_button->onClick.AddListener([this] {
      ++m_clicks;
      m_counter->SetText("Pressed " + std::to_string(m_clicks) + " times");
    });
  }
  void OnUpdate() override {
    const Vec2 d = m_stick->GetDirection();
    // Typical text is "stick +1.00 -0.50", 17 characters. snprintf cuts anything longer than 47 to
    // fit.
    char text[48];
    std::snprintf(text, sizeof(text), "stick %+.2f %+.2f", static_cast<double>(d.x), static_cast<double>(d.y));
    m_stickLabel->SetText(text);
  }

 private:
  Button* m_button;
  Text* m_counter;
  Joystick* m_stick;
  Text* m_stickLabel;
  int m_clicks = 0;
};

void BuildWorld(Scene& scene) {
  // A world without a render system gives null here; the objects below are built all the same.
  if (RenderSystem* render = scene.GetWorld().GetSystem<RenderSystem>()) {
    auto sky = std::make_shared<SkyMaterial>();
    sky->name = "Noon";
    render->SetSky(sky);
    // The ground's far edge, at z = 200, is 270 units from the camera along z, so it lies beyond
    // the fog's end.
    render->GetSettings().fogStart = 60.0f;
    render->GetSettings().fogEnd = 260.0f;
  }

  GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag(Camera::kMainTag);
  camera.SetPosition({-2.0f, 24.0f, -70.0f});
  // Needs the position set first, because the direction is taken from where the camera stands.
  camera.LookAt({0.0f, 9.0f, 8.0f});
  camera.AddComponent<Camera>().SetFieldOfView(50.0f);
  camera.AddComponent<AudioListener>();

  GameObject& sun = scene.CreateObject("Sun");
  sun.SetEuler({50.0f, 35.0f, 0.0f});
  sun.AddComponent<Light>();

  GameObject& ground = scene.CreateObject("Ground");
  ground.AddComponent<MeshFilter>(MakePlaneMesh({400.0f, 400.0f}));
  MeshRenderer& groundRenderer = ground.AddComponent<MeshRenderer>(MakeMaterial("Ground", {0.42f, 0.50f, 0.36f, 1.0f}));
  groundRenderer.SetCastShadows(false);
  // The ground's body is a thick slab, so nothing that lands fast tunnels through it.
  ground.AddComponent<BoxCollider>(Vec3(400.0f, 2.0f, 400.0f), Vec3(0.0f, -1.0f, 0.0f));

  // Towers of stacked boxes along X, like a street of buildings, and loose crates in front.
  const std::shared_ptr<Mesh> floorMesh = MakeBoxMesh({4.0f, 1.5f, 4.0f});
  const std::shared_ptr<Mesh> crateMesh = MakeBoxMesh(Vec3(1.2f));
  const std::array<std::shared_ptr<Material>, 5> palette = {
      MakeMaterial("Concrete", {0.78f, 0.76f, 0.72f, 1.0f}), MakeMaterial("Brick", {0.72f, 0.38f, 0.30f, 1.0f}),
      MakeMaterial("Glass", {0.45f, 0.62f, 0.78f, 1.0f}), MakeMaterial("Sand", {0.86f, 0.74f, 0.52f, 1.0f}),
      MakeMaterial("Slate", {0.45f, 0.48f, 0.55f, 1.0f})};
  GameObject& boxes = scene.CreateObject(kBoxesName);
  constexpr std::array<int, 16> kHeights = {8, 14, 10, 18, 6, 12, 16, 9, 13, 17, 7, 11, 20, 10, 15, 9};
  // Counts towers and crates together, so the total is kBoxCount exactly. The heights add up to
  // 195, which leaves 105 of 300 for crates. With a count of 100, the first eight towers would
  // take 93, the ninth would stop at 7 floors, and no crates would follow.
  int made = 0;
  for (std::size_t t = 0; t < kHeights.size() && made < kBoxCount; ++t) {
    const float x = -45.0f + static_cast<float>(t) * 6.0f;
    // Staggers the towers over three rows: t = 0, 1, 2 give z = 6, 11, 16, then the pattern
    // repeats.
    const float z = 6.0f + static_cast<float>((t * 7) % 3) * 5.0f;
    for (int f = 0; f < kHeights[t] && made < kBoxCount; ++f, ++made) {
      GameObject& box = boxes.CreateChild("Floor " + std::to_string(t) + "." + std::to_string(f));
      // A floor is 1.5 high and placed by its centre, so floor 0 spans 0 to 1.5 and each next one
      // starts where the last ends.
      box.SetLocalPosition({x, 0.75f + 1.5f * static_cast<float>(f), z});
      box.AddComponent<MeshFilter>(floorMesh);
      box.AddComponent<MeshRenderer>(palette[t % palette.size()]);
      box.AddComponent<BoxCollider>();
    }
  }
  for (int i = 0; made < kBoxCount; ++i, ++made) {
    GameObject& crate = boxes.CreateChild("Crate " + std::to_string(i));
    // The multipliers scatter crates without the random generator, so each build gives the same
    // layout. Crate 1 starts at x = 7, z = -1, height 6.5. Since 37 shares no factor with 60, nor
    // 13 with 14, an x and z pair returns only after 420 crates, so these 105 all start at
    // different spots.
    const float x = -30.0f + static_cast<float>((i * 37) % 60);
    const float z = -14.0f + static_cast<float>((i * 13) % 14);
    // Dropped from a few heights: they tumble onto the ground and each other, then sleep.
    crate.SetLocalPosition({x, 4.0f + static_cast<float>(i % 6) * 2.5f, z});
    crate.SetLocalEuler({static_cast<float>((i * 17) % 40), static_cast<float>((i * 29) % 90), 0.0f});
    crate.AddComponent<MeshFilter>(crateMesh);
    crate.AddComponent<MeshRenderer>(palette[static_cast<std::size_t>(i) % palette.size()]);
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<RigidBody>();
  }

  GameObject& fire = scene.CreateObject("Fire");
  fire.SetPosition({4.0f, 0.2f, -10.0f});
  ParticleSettings flames = ParticleSettings::Fire();
  flames.radius = 1.2f;
  flames.startSize = {0.9f, 1.6f};
  flames.rate = 90.0f;
  fire.AddComponent<ParticleEffect>(flames);
  // A child of the fire, so moving the fire takes its smoke along.
  GameObject& smoke = fire.CreateChild("Smoke");
  smoke.SetLocalPosition({0.0f, 2.0f, 0.0f});
  smoke.AddComponent<ParticleEffect>(ParticleSettings::Smoke());
}

void BuildUi(Scene& scene) {
  GameObject& root = scene.CreateObject("Canvas");
  root.AddComponent<Canvas>(Vec2(1920.0f, 1080.0f));

  GameObject& panel = AddUi(root, "Panel", {0.0f, 1.0f}, {40.0f, -40.0f}, {720.0f, 330.0f});
  panel.AddComponent<Image>(Vec4(0.08f, 0.10f, 0.14f, 0.78f));
  AddLabel(panel, "Title", "Destroy the city  摧毁城市", 52.0f, Text::Align::kTopLeft);
  Text& counter = AddLabel(panel, "Counter", "Pressed 0 times", 34.0f, Text::Align::kLeft);
  counter.SetColor({0.85f, 0.88f, 0.95f, 1.0f});

  GameObject& buttonObject = AddUi(panel, "Button", {0.0f, 0.0f}, {24.0f, 24.0f}, {300.0f, 96.0f});
  buttonObject.AddComponent<Image>(Vec4(0.95f, 0.55f, 0.15f, 1.0f));
  Button& button = buttonObject.AddComponent<Button>();
  AddLabel(buttonObject, "Label", "Press", 44.0f, Text::Align::kCenter).SetColor({0.1f, 0.06f, 0.02f, 1.0f});

  const std::shared_ptr<Texture> disc = MakeDisc(128);
  GameObject& stickObject = AddUi(root, "Joystick", {0.0f, 0.0f}, {80.0f, 80.0f}, {280.0f, 280.0f});
  Image& pad = stickObject.AddComponent<Image>(Vec4(1.0f, 1.0f, 1.0f, 0.35f));
  pad.SetTexture(disc);
  Joystick& stick = stickObject.AddComponent<Joystick>();
  GameObject& knob = AddUi(stickObject, "Knob", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  Image& knobImage = knob.AddComponent<Image>(Vec4(1.0f, 1.0f, 1.0f, 0.85f));
  knobImage.SetTexture(disc);
  // The knob covers the middle of the pad; as a pointer target it could take presses meant for the
  // stick.
  knobImage.SetPointerTarget(false);
  Text& stickLabel = AddLabel(stickObject, "Direction", "", 28.0f, Text::Align::kTop);
  // Replaces the stretch AddLabel gave this rect, as the text is wider than the 280-unit pad.
  stickLabel.GetGameObject().GetComponent<UiRect>()->Place({0.5f, 1.0f}, {0.0f, 50.0f}, {400.0f, 50.0f});

  // Comes last because it needs the addresses of all four components.
  root.AddComponent<DemoPanel>(&button, &counter, &stick, &stickLabel);
}

}  // namespace

void Build(Scene& scene) {
  BuildWorld(scene);
  BuildUi(scene);
}

void Register(World& world) { world.RegisterScene(kSceneName, SceneRecipe{{Build}}); }

}  // namespace platform::demo

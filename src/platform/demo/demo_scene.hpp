#pragma once
// The demo scene: a few hundred boxes stacked into towers on a ground plate under a sky and
// the sun, a fire with smoke, and a UI panel with a button, a label in Latin and Chinese
// letters and a joystick.

namespace platform {

class Scene;
class World;

namespace demo {

/// Name the scene is registered under.
inline constexpr const char* kSceneName = "Demo";
/// Name of the object whose children are the boxes.
inline constexpr const char* kBoxesName = "Boxes";
/// Number of boxes.
inline constexpr int kBoxCount = 300;

/// Builds the demo into `scene`.
void Build(Scene& scene);
/// Registers the demo under kSceneName.
void Register(World& world);

}  // namespace demo
}  // namespace platform

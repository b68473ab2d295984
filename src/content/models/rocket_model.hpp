#pragma once
// The rocket the rocket trap fires: a copy of the template at kRocketPath has its body as child 0
// (the drawn rocket with the flame of its motor) and its smoke trail as child 1; its root carries a
// rigid body that flies straight, without gravity, once the trap makes it dynamic.

namespace platform {
class Resources;
}

namespace content {

/// Resource path of the rocket template.
inline constexpr const char* kRocketPath = "Traps/Rocket";

/// Registers the rocket template.
void RegisterRocket(platform::Resources& resources);

}  // namespace content

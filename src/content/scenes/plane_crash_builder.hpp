#pragma once
// The plane crash on trap (1, 3): its pool of airliners, flown from just in front of the camera
// into the tapped building, and its home-screen crashes into map 0.

namespace platform {
class Scene;
}  // namespace platform

namespace content {

/// Builds the plane crash and its pool into `scene`.
void BuildPlaneCrash(platform::Scene& scene);

}  // namespace content

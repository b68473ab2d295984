#pragma once
// The ambient plane: a small airliner of boxes, nose along +X, in the shape PlaneControl expects:
// the root carries the body, child 0 holds the pieces it bursts into and, last, the whole model.

namespace platform {
class GameObject;
}

namespace content {

/// How an ambient plane flies and bursts.
struct PlaneSettings {
  /// Planes in the fleet.
  int count = 3;
  /// World units per second of its flight.
  float speed = 14.0f;
  /// Reach of each piece's blast.
  float explodeRadius = 3.5f;
  /// Force of each piece's blast and push.
  float explodeForce = 700.0f;
  /// Degrees of bank.
  float leanLimit = 12.0f;
  /// Degrees per second toward the aimed bank.
  float leanSpeed = 8.0f;
  /// Seconds between two bank changes.
  float leanRate = 3.0f;
};

/// Layer of an ambient plane's whole model: the third sweep of every blast looks here.
inline constexpr int kPlaneLayer = 25;

/// Builds a plane under `parent`, hidden until its first launch; the plane object.
platform::GameObject& BuildPlane(platform::GameObject& parent, const PlaneSettings& settings, float physicsStep);

}  // namespace content

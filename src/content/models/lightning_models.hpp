#pragma once
// Lightning: the bolt the lightning trap calls down (placed in the scene), the bolts of the
// thunderstorm (copies of the template at kLightningFxPath) and the flash that lights the view
// as a bolt is called down. A bolt stands on the point it strikes and reaches up into the sky;
// it is drawn by effects that fade by themselves, so a bolt left shown after its strike shows
// nothing, and hiding and showing it strikes again.

namespace platform {
class GameObject;
}

namespace content {

/// Resource path of a thunderstorm's bolt.
inline constexpr const char* kLightningFxPath = "Traps/Lightning FX";
/// How far a bolt reaches above the point it strikes.
inline constexpr float kBoltHeight = 120.0f;

/// Builds a bolt into `root`: child 0 "Flash" (the light where it strikes; the bolt is busy while
/// it plays), 1 "Bolt" (the glowing strokes of its zigzag, one child each), 2 "Sparks", 3 "Cloud
/// Glow" (where it leaves the cloud).
void BuildLightningBoltInto(platform::GameObject& root);
/// A bolt under `parent`, hidden.
platform::GameObject& BuildLightningBolt(platform::GameObject& parent);
/// The pale flash that fills the view of `camera` as a bolt is called down, under the camera, hidden.
platform::GameObject& BuildLightningFlash(platform::GameObject& camera);

}  // namespace content

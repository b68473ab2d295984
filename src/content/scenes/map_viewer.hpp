#pragma once
// Looking at a map by hand: shows the chosen map, frames it, flies the camera with WASD or the
// arrows (Q and E down and up) and turns it by dragging the mouse; a click, or B, sets off a blast
// where the pointer's ray meets the city, so it can be destroyed by hand.


#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace content {

class MapViewer final : public platform::Copyable<MapViewer, platform::Behaviour> {
 public:
  /// The map shown at start.
  int _Map = 0;
  /// The object the viewer moves (the camera sits in it, so shakes stay local).
  platform::GameObject* _Rig = nullptr;
  /// World units per second of flight.
  float _FlySpeed = 30.0f;
  /// Degrees of turn per pixel dragged.
  float _TurnPerPixel = 0.2f;
  /// Pixels the pointer may move between press and release and still count as a click.
  float _ClickSlop = 6.0f;
  /// Reach of a blast set off by hand.
  float _BlastRadius = 5.0f;
  /// Force of a blast set off by hand.
  float _BlastForce = 900.0f;
  /// Trap family a blast by hand is credited to.
  int _BlastFamily = 0;

  /// Sets off a blast where the ray through screen point `pointer` meets the city; false when it
  /// meets nothing.
  bool BlastAt(platform::Vec2 pointer);

  /// Points the rig link at the copy's rig.
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  /// Shows the chosen map and frames it.
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Fly(float dt);
  void Turn();

  platform::Vec2 m_pressedAt{0.0f};
  platform::Vec2 m_lastPointer{0.0f};
  bool m_dragging = false;
  float m_yaw = 0.0f;
  float m_pitch = 0.0f;
};

}  // namespace content

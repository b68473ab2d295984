/*
 * Flies one large meteor that blasts its surroundings each frame until it touches its hit layers.
 * The launch shows the meteor and the strike hides it, so its active flag alone tells the frame
 * step whether a flight is on.
 */
#include "traps/meteors_control.hpp"

#include "city/explosion_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "traps/tuning.hpp"

namespace traps {

void MeteorsControl::RemapReferences(const platform::CopyMap& map) {
  MeteorFrame::RemapReferences(map);
  map.Remap(_Meteors);
}

void MeteorsControl::Tune(Tuning& tuning) {
  TuneFlight(tuning);
  tuning.Real("ExplodeRadius", _ExplodeRadius, 0.1f, 100.0f);
}

bool MeteorsControl::Launch(const platform::RaycastHit& /*hit*/) {
  const platform::Vec3 start = DrawStart();
  Fly(*_Meteors, start, HeadingFrom(start));
  _IdAudioOff[0] = PlaySound(_FlyAudio, _Meteors, platform::Vec3(0.0f));
  return true;
}

void MeteorsControl::Think() {
  if (!_Meteors->IsActiveSelf()) return;
  const platform::Vec3 at = _Meteors->GetPosition();
  // It crushes what it passes, every frame of its flight.
  city::ExplosionControl::ins->Explode(at, _ExplodeRadius, _ExplodeForce, _Type, true);
  // Tested after the carried blast, so the frame of contact still gets that blast before the
  // strike hides the meteor.
  if (Touches(at, _ExplodeRadius, _HitLayer)) Strike();
}

}  // namespace traps

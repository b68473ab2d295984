/*
 * Turns one whole plane into separate exploding pieces and back again. TakePieces must run first,
 * because it records the pieces, the model and the local poses that the other steps rely on. Burst
 * shows the pieces, hides the model and starts one sequence per piece, which later gives that
 * piece a body and sets off its blast. Reassemble cancels those sequences and restores the
 * recorded poses, so the same plane can burst again.
 */
#include "city/bursting_plane.hpp"

#include "base/event_control.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "progress/tally.hpp"
#include "settings/audio_control.hpp"

namespace city {
namespace {

using platform::GameObject;

// Layer of the pieces once the plane has burst: no longer a plane to later blasts.
constexpr int kLoosePiecesLayer = 0;

void SetRendererOn(const GameObject& object, bool on) {
  if (auto* renderer = object.GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(on);
}

void RemoveBody(GameObject& object) {
  if (auto* body = object.GetComponent<platform::RigidBody>()) object.RemoveComponent(*body);
}

}  // namespace

void BurstingPlane::RemapReferences(const platform::CopyMap& map) {
  map.Remap(_Rig);
  map.Remap(_Models);
  for (GameObject*& piece : _Fragments) map.Remap(piece);
}

void BurstingPlane::TakePieces() {
  GameObject& holder = *GetGameObject().GetChild(0);
  const std::size_t count = holder.GetChildCount();
  // The last child is the model, so the holder needs at least one child; with 5 children, 0 to 3
  // are pieces and 4 is the model.
  _Models = holder.GetChild(count - 1);
  _Fragments.clear();
  _Pos.clear();
  m_rotations.clear();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    GameObject& piece = *holder.GetChild(i);
    _Fragments.push_back(&piece);
    SetRendererOn(piece, false);
    RemoveBody(piece);
    _Pos.push_back(piece.GetLocalPosition());
    m_rotations.push_back(piece.GetLocalRotation());
  }
  GetGameObject().SetActive(false);
}

void BurstingPlane::StartEngine(int sound) {
  if (settings::AudioControl::ins == nullptr) return;
  GameObject& plane = GetGameObject();
  _IdAudioOff = settings::AudioControl::ins->PlayAudio(sound, &plane, true, plane.GetPosition());
}

void BurstingPlane::StopEngine() {
  // Each piece of a burst gets here through Explode; the first clears the id, so the rest return
  // at once.
  if (_IdAudioOff < 0) return;
  if (base::EventControl::ins != nullptr) base::EventControl::ins->InvokeEvent(_IdAudioOff);
  // The id is free now and may soon stand for another sound.
  _IdAudioOff = -1;
}

void BurstingPlane::Burst(int sound, int family) {
  const platform::Vec3 centre = GetGameObject().GetPosition();
  for (GameObject* piece : _Fragments) {
    piece->SetLayer(kLoosePiecesLayer);
    SetRendererOn(*piece, true);
    // Pieces fly out from the middle of the plane, as a burst does.
    StartSequence(Explode(piece, platform::Normalize(piece->GetPosition() - centre), sound, family));
  }
  _Rig->SetVelocity(platform::Vec3(0.0f));
  _Models->SetActive(false);
  // One big blast where the plane was, under the small ones of its pieces.
  PlayEffectAt(EffectId::kBigBlast, centre);
}

platform::Sequence BurstingPlane::Explode(GameObject* piece, platform::Vec3 direction, int sound, int family) {
  // Holds the blast back until Burst has freed the other pieces and hidden the model.
  co_await platform::Wait(0.0);
  StopEngine();
  if (sound >= 0 && settings::AudioControl::ins != nullptr) {
    settings::AudioControl::ins->PlayAudio(sound, nullptr, false, piece->GetPosition());
  }
  PlayEffectAt(EffectId::kPlaneBlast, piece->GetPosition());
  // The body is added only now, since set-up and reset leave the pieces without one. As an
  // acceleration, the push does not depend on the piece's mass.
  piece->AddComponent<platform::RigidBody>().AddForce(direction * _ExplodeForce, platform::ForceMode::kAcceleration);
  ExplosionControl::ins->Explode(piece->GetPosition(), _ExplodeRadius, _ExplodeForce, family, true);
}

void BurstingPlane::Reassemble(int piecesLayer) {
  _Destroyed = false;
  // Waiting blasts must be cancelled before the pieces go back, or one could still gain a body and
  // explode afterwards.
  StopAllSequences();
  StopEngine();
  _Models->SetActive(true);
  GameObject& holder = *GetGameObject().GetChild(0);
  for (std::size_t i = 0; i < _Fragments.size(); ++i) {
    GameObject& piece = *_Fragments[i];
    piece.SetLayer(piecesLayer);
    // The recorded pose is local to the holder, so the parent has to be set before it.
    piece.SetParent(&holder, false);
    piece.SetLocalPose(_Pos[i], m_rotations[i]);
    SetRendererOn(piece, false);
    RemoveBody(piece);
  }
  _Rig->SetVelocity(platform::Vec3(0.0f));
  GetGameObject().SetActive(false);
}

void BurstingPlane::CountShotDown() { progress::Tally::PlaneShotDown(); }

}  // namespace city

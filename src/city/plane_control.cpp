#include "city/plane_control.hpp"

#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "city/map_control.hpp"
#include "city/summary.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "progress/achievement.hpp"
#include "settings/audio_control.hpp"
#include "shell/event_control.hpp"

namespace city {
namespace {

using platform::GameObject;

// Objects on this layer may touch a plane without setting it off.
constexpr int kHarmlessLayer = 30;
// Layer of the pieces while they sit in a whole plane.
constexpr int kPiecesLayer = 26;
// Layer of the pieces once the plane has burst: no longer a plane to later blasts.
constexpr int kLoosePiecesLayer = 0;
// A plane this far past a launch side has crossed the map.
constexpr float kLimitMargin = 1.0f;
// Achievement advanced by every plane shot down.
constexpr int kPlanesAchievement = 6;
// Effect shown where a piece explodes.
constexpr int kPieceEffect = 3;

void SetRendererOn(const GameObject& object, bool on) {
  if (auto* renderer = object.GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(on);
}

}  // namespace

void PlaneControl::RemapReferences(const platform::CopyMap& map) { map.Remap(_Rig); }

void PlaneControl::SetupALL() {
  GameObject& holder = *GetGameObject().GetChild(0);
  const std::size_t count = holder.GetChildCount();
  _Models = holder.GetChild(count - 1);
  _Fragments.clear();
  _Pos.clear();
  m_rotations.clear();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    GameObject& piece = *holder.GetChild(i);
    _Fragments.push_back(&piece);
    SetRendererOn(piece, false);
    if (auto* body = piece.GetComponent<platform::RigidBody>()) piece.RemoveComponent(*body);
    _Pos.push_back(piece.GetLocalPosition());
    m_rotations.push_back(piece.GetLocalRotation());
  }
  GetGameObject().SetActive(false);
}

void PlaneControl::StartMove() {
  _AngleLean = 0.0f;
  StartSequence(LeanRate());
  _Rig->SetVelocity(platform::Vec3(0.0f));
  _Rig->AddForce(GetGameObject().GetRight() * _MoveSpeed, platform::ForceMode::kAcceleration);
  if (settings::AudioControl::ins != nullptr) {
    GameObject& plane = GetGameObject();
    _IdAudioOff = settings::AudioControl::ins->PlayAudio(MapControl::ins->_PlaneAudio, &plane, true, plane.GetPosition());
  }
}

platform::Sequence PlaneControl::LeanRate() {
  co_await platform::Wait(_LeanRate);
  switch (GetWorld().GetRandom().Range(0, 3)) {
    case 0:
      _AngleLean = _AngleLeanLimit;
      break;
    case 1:
      _AngleLean = 0.0f;
      break;
    default:
      _AngleLean = -_AngleLeanLimit;
      break;
  }
  StartSequence(LeanRate());
}

void PlaneControl::OnUpdate() {
  if (_Destroyed) return;
  GameObject& plane = GetGameObject();
  const auto& limits = MapControl::ins->_LimitX;
  const float x = plane.GetPosition().x;
  if (x > limits[1] + kLimitMargin || x < limits[0] - kLimitMargin) {
    ResetALL();
    return;
  }
  const platform::Vec3 euler = plane.GetEuler();
  const platform::Quat target = platform::FromEuler({_AngleLean, euler.y, euler.z});
  const auto step = _LeanSpeed * GetWorld().GetClock().GetDeltaTime();
  plane.SetRotation(platform::RotateTowards(plane.GetRotation(), target, step));
}

void PlaneControl::OnContact(const platform::Contact& contact) { Touched(contact); }

void PlaneControl::OnTriggerEnter(const platform::Contact& contact) { Touched(contact); }

void PlaneControl::Touched(const platform::Contact& contact) {
  if (!_Destroyed && contact.other != nullptr && contact.other->GetLayer() != kHarmlessLayer) Explosion();
}

void PlaneControl::Explosion() {
  if (_Destroyed) return;
  _Destroyed = true;
  if (Summary::ins != nullptr) Summary::ins->Plus(2, 1.0f);
  if (progress::Achievement::ins != nullptr) progress::Achievement::ins->UpdateAchie(kPlanesAchievement, 1.0f);
  const platform::Vec3 centre = GetGameObject().GetPosition();
  for (GameObject* piece : _Fragments) {
    piece->SetLayer(kLoosePiecesLayer);
    SetRendererOn(*piece, true);
    // Pieces fly out from the middle of the plane, as a burst does.
    StartSequence(Explode(piece, platform::Normalize(piece->GetPosition() - centre)));
  }
  _Rig->SetVelocity(platform::Vec3(0.0f));
  _Models->SetActive(false);
}

void PlaneControl::StopEngine() {
  if (_IdAudioOff < 0) return;
  if (shell::EventControl::ins != nullptr) shell::EventControl::ins->InvokeEvent(_IdAudioOff);
  // The id is free now and may soon stand for another sound.
  _IdAudioOff = -1;
}

platform::Sequence PlaneControl::Explode(GameObject* piece, platform::Vec3 direction) {
  co_await platform::Wait(0.0);
  StopEngine();
  if (settings::AudioControl::ins != nullptr) {
    settings::AudioControl::ins->PlayAudio(MapControl::ins->_ExplosionAudio, nullptr, false, piece->GetPosition());
  }
  if (GameObject* effect = FxControl::ins != nullptr ? FxControl::ins->GetFX(kPieceEffect) : nullptr) {
    effect->SetActive(false);
    effect->SetPosition(piece->GetPosition());
    effect->SetActive(true);
  }
  piece->AddComponent<platform::RigidBody>().AddForce(direction * _ExplodeForce, platform::ForceMode::kAcceleration);
  ExplosionControl::ins->Explode(piece->GetPosition(), _ExplodeRadius, _ExplodeForce, -1, true);
}

void PlaneControl::ResetALL() {
  _Destroyed = false;
  StopAllSequences();
  StopEngine();
  _Models->SetActive(true);
  GameObject& holder = *GetGameObject().GetChild(0);
  for (std::size_t i = 0; i < _Fragments.size(); ++i) {
    GameObject& piece = *_Fragments[i];
    piece.SetLayer(kPiecesLayer);
    piece.SetParent(&holder, false);
    piece.SetLocalPose(_Pos[i], m_rotations[i]);
    SetRendererOn(piece, false);
    if (auto* body = piece.GetComponent<platform::RigidBody>()) piece.RemoveComponent(*body);
  }
  _Rig->SetVelocity(platform::Vec3(0.0f));
  GetGameObject().SetActive(false);
}

}  // namespace city

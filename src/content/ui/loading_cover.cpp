#include "content/ui/loading_cover.hpp"

#include "content/ui/ui_kit.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "shell/main_ui.hpp"

namespace content::ui {
namespace {

constexpr platform::Vec4 kVeilColor{0.05f, 0.06f, 0.09f, 1.0f};
// Dims the screen at once, holds while the new screen settles, then fades away; never opaque,
// so the screen shows through all the while.
constexpr float kDimmest = 0.8f;
constexpr float kHoldSeconds = 0.15f;
constexpr float kFadeSeconds = 0.45f;

platform::Keyframe Amount(float time, float amount) {
  platform::Keyframe key;
  key.time = time;
  key.scale = {1.0f, amount, 1.0f};
  return key;
}

}  // namespace

void CoverFade::RemapReferences(const platform::CopyMap& map) {
  map.Remap(m_veil);
  map.Remap(m_amount);
}

void CoverFade::Set(platform::Image& veil, platform::GameObject& amount) {
  m_veil = &veil;
  m_amount = &amount;
}

void CoverFade::OnUpdate() { RequestFrameEnd(); }

void CoverFade::OnFrameEnd() {
  // After every per-frame hook: a switch started late in the frame is veiled in that frame.
  m_veil->SetColor({platform::Vec3(kVeilColor), platform::Clamp01(m_amount->GetLocalScale().y)});
}

platform::Animator& BuildLoadingCover(platform::GameObject& canvas) {
  platform::GameObject& cover = canvas.CreateChild("Loading Cover");
  cover.AddComponent<platform::UiRect>().Stretch();
  platform::Image& veil = cover.AddComponent<platform::Image>(platform::Vec4(platform::Vec3(kVeilColor), 0.0f));
  veil.SetPointerTarget(false);
  platform::GameObject& amount = cover.CreateChild(kCoverAmountName);
  amount.SetLocalScale({1.0f, 0.0f, 1.0f});

  platform::Animator& animator = cover.AddComponent<platform::Animator>();
  animator.SetUnscaledTime(true);  // a screen cover, not part of the city's slow motion
  animator.AddState({kCoverIdleState, 0.0f, true, "", {{kCoverAmountName, {Amount(0.0f, 0.0f)}}}});
  animator.AddState({shell::MainUI::kLoadingState, 0.0f, false, kCoverIdleState,
                     {{kCoverAmountName, {Amount(0.0f, kDimmest), Amount(kHoldSeconds, kDimmest), Amount(kHoldSeconds + kFadeSeconds, 0.0f)}}}});
  cover.AddComponent<CoverFade>().Set(veil, amount);
  return animator;
}

}  // namespace content::ui

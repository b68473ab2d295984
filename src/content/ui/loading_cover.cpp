#include "content/ui/loading_cover.hpp"

#include "content/ui/ui_kit.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "shell/main_ui.hpp"

namespace content::ui {
namespace {

constexpr platform::Vec4 kShutterColor{0.05f, 0.06f, 0.09f, 1.0f};
constexpr float kEdgeHeight = 14.0f;
// Shut at once, held while the new screen settles, then rolled up.
constexpr float kHoldSeconds = 0.25f;
constexpr float kRiseSeconds = 0.35f;

platform::Keyframe Height(float time, float fraction) {
  platform::Keyframe key;
  key.time = time;
  key.scale = {1.0f, fraction, 1.0f};
  return key;
}

}  // namespace

platform::Animator& BuildLoadingCover(platform::GameObject& canvas) {
  platform::GameObject& cover = canvas.CreateChild("Loading Cover");
  platform::UiRect& rect = cover.AddComponent<platform::UiRect>();
  rect.Stretch();
  rect.SetPivot({0.5f, 1.0f});  // it rolls up toward the top edge
  cover.AddComponent<platform::Image>(kShutterColor).SetPointerTarget(false);
  // A gold edge along the shutter's bottom, riding up with it.
  platform::GameObject& edge = AddRect(cover, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kEdgeHeight});
  platform::UiRect& edgeRect = *edge.GetComponent<platform::UiRect>();
  edgeRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  edge.AddComponent<platform::Image>(kGoldColor).SetPointerTarget(false);

  platform::Animator& animator = cover.AddComponent<platform::Animator>();
  animator.SetUnscaledTime(true);  // a screen cover, not part of the city's slow motion
  animator.AddState({kCoverIdleState, 0.0f, true, "", {{"", {Height(0.0f, 0.0f)}}}});
  animator.AddState({shell::MainUI::kLoadingState, 0.0f, false, kCoverIdleState,
                     {{"", {Height(0.0f, 1.0f), Height(kHoldSeconds, 1.0f), Height(kHoldSeconds + kRiseSeconds, 0.0f)}}}});
  return animator;
}

}  // namespace content::ui

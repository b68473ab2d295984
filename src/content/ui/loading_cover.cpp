#include "content/ui/loading_cover.hpp"

#include <vector>

#include "content/ui/dusk.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_rect.hpp"
#include "shell/main_ui.hpp"

namespace content::ui {
namespace {

using platform::Vec2;

constexpr platform::Vec4 kTrackColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr float kEdgeHeight = 10.0f;
constexpr Vec2 kBarSize{420.0f, 16.0f};
// Shut at once, held while the new screen settles, then rolled up.
constexpr float kHoldSeconds = 0.25f;
constexpr float kRiseSeconds = 0.35f;
// The path of the bar's fill under the shutter, for the animation's track.
constexpr const char* kFillPath = "Picture/Bar/Fill";

platform::Keyframe Scaled(float time, Vec2 scale) {
  platform::Keyframe key;
  key.time = time;
  key.scale = {scale.x, scale.y, 1.0f};
  return key;
}

}  // namespace

void ShutterPicture::OnShown() { Fit(); }

void ShutterPicture::OnUpdate() {
  if (GetGameObject().GetLocalScale().y <= 0.0f) {
    GetGameObject().SetActive(false);  // nothing of it to draw until the next switch
    return;
  }
  Fit();
}

void ShutterPicture::Fit() {
  const platform::Canvas& canvas = *GetGameObject().GetComponentInParent<platform::Canvas>();
  m_picture->GetComponent<platform::UiRect>()->SetSizeDelta({0.0f, canvas.GetRect().Size().y});
}

platform::Animator& BuildLoadingCover(platform::GameObject& canvas) {
  platform::GameObject& cover = canvas.CreateChild("Loading Cover");
  platform::UiRect& rect = cover.AddComponent<platform::UiRect>();
  rect.Stretch();
  rect.SetPivot({0.5f, 1.0f});  // it rolls up toward the top edge

  // The picture stands on the shutter's lower edge, as wide as the shutter and as tall as the
  // canvas: it fills the whole window while shut and slides up with the edge.
  platform::GameObject& picture = cover.CreateChild(kCoverPicture);
  platform::UiRect& pictureRect = picture.AddComponent<platform::UiRect>();
  pictureRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  pictureRect.SetPivot({0.5f, 0.0f});
  // The dusk's towers keep their proportions to the window whatever the canvas's reference size.
  AddDusk(picture, {}, canvas.GetComponent<platform::Canvas>()->GetReferenceSize().y / kDuskCanvas.y);
  AddText(picture, "Title", {0.5f, 0.5f}, {0.0f, 70.0f}, {1100.0f, 200.0f}, Key("game.title"), 170.0f, kGoldColor);
  // A bar that fills while the screens trade places: the game is at work, not stuck.
  platform::GameObject& bar = AddRect(picture, "Bar", {0.5f, 0.5f}, {0.0f, -70.0f}, kBarSize);
  bar.AddComponent<platform::Image>(kTrackColor);
  platform::GameObject& fill = AddRect(bar, "Fill", {0.0f, 0.5f}, {0.0f, 0.0f}, kBarSize);
  fill.AddComponent<platform::Image>(kActionColor);
  // A gold edge along the shutter's bottom, riding up with it.
  platform::GameObject& edge = AddRect(picture, "Edge", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, kEdgeHeight});
  edge.GetComponent<platform::UiRect>()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  edge.AddComponent<platform::Image>(kGoldColor);
  // The shutter only shows: a press during a switch lands on what lies under it.
  std::vector<platform::Image*> images;
  picture.GetComponentsInChildren(images, true);
  for (platform::Image* image : images) image->SetPointerTarget(false);

  platform::Animator& animator = cover.AddComponent<platform::Animator>();
  animator.SetUnscaledTime(true);  // a screen cover, not part of the city's slow motion
  animator.AddState({kCoverIdleState, 0.0f, true, "", {{"", {Scaled(0.0f, {1.0f, 0.0f})}}, {kFillPath, {Scaled(0.0f, {0.0f, 1.0f})}}}});
  animator.AddState({shell::MainUI::kLoadingState, 0.0f, false, kCoverIdleState,
                     {{"", {Scaled(0.0f, {1.0f, 1.0f}), Scaled(kHoldSeconds, {1.0f, 1.0f}), Scaled(kHoldSeconds + kRiseSeconds, {1.0f, 0.0f})}},
                      {kFillPath, {Scaled(0.0f, {0.1f, 1.0f}), Scaled(kHoldSeconds, {1.0f, 1.0f})}}}});
  // After the animator, so it sees the shutter as the animator has just set it.
  cover.AddComponent<ShutterPicture>(&picture);
  return animator;
}

}  // namespace content::ui

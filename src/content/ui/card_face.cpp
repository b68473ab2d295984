/*
 * Builds the layers cards are made of: a face with backdrop, picture and name strip, a lock shade
 * and a plain frame. Children are added back to front, so the strip covers the picture's foot. The
 * images made here pass up pointer input, leaving taps to the card beneath.
 */
#include "content/ui/card_face.hpp"

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"

namespace content::ui {

platform::Image& AddCardFace(platform::GameObject& card, Caption name, platform::Vec4 tint, const CardFaceLook& look,
                             const std::shared_ptr<CardPictures>& pictures, std::size_t entry) {
  platform::GameObject& face = card.CreateChild("Face");
  auto& rect = face.AddComponent<platform::UiRect>();
  rect.SetAnchors(platform::Vec2(0.0f), platform::Vec2(1.0f));
  // The face fills the card less its gaps, then moves by half their difference to make them
  // uneven. With inset 8 and bottom 48 it is 56 shorter and moves up 20, leaving 48 below and 8
  // above.
  rect.SetSizeDelta({-2.0f * look.inset, -(look.inset + look.bottom)});
  rect.SetAnchoredPosition({0.0f, 0.5f * (look.bottom - look.inset)});
  platform::Image& backdrop = face.AddComponent<platform::Image>(tint);
  backdrop.SetPointerTarget(false);
  // See-through until its picture is drawn.
  platform::Image& picture = AddOverlay(face, "Picture", platform::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
  picture.SetPointerTarget(false);
  // Without pictures the overlay stays see-through and the backdrop's tint shows.
  if (pictures != nullptr) ShowPicture(picture, pictures, entry);
  platform::GameObject& strip = face.CreateChild("Name Strip");
  auto& stripRect = strip.AddComponent<platform::UiRect>();
  stripRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  stripRect.SetPivot({0.5f, 0.0f});
  stripRect.SetSizeDelta({0.0f, look.nameHeight});
  strip.AddComponent<platform::Image>(platform::Vec4(0.0f, 0.0f, 0.0f, 0.6f)).SetPointerTarget(false);
  AddLabel(strip, "Name", std::move(name), look.nameSize).SetPointerTarget(false);
  return backdrop;
}

platform::Image& AddLockShade(platform::GameObject& card, const CardFaceLook& look) {
  platform::Image& shade = AddOverlay(card, "Lock", kShadeColor);
  auto& rect = *shade.GetGameObject().GetComponent<platform::UiRect>();
  rect.SetPivot({0.5f, 1.0f});
  // Pinned at the top, the shade loses height only from below: by default 8 + 36 = 44 units, which
  // ends it at the strip's upper edge.
  rect.SetSizeDelta({0.0f, -(look.bottom + look.nameHeight)});
  shade.SetPointerTarget(false);
  return shade;
}

platform::GameObject& AddFrame(platform::GameObject& parent, std::string name, platform::Vec4 color, float thickness) {
  platform::GameObject& frame = parent.CreateChild(std::move(name));
  frame.AddComponent<platform::UiRect>().Stretch();
  // Bottom, top, left and right edges: anchors spread along one side, the thickness across it.
  struct Edge {
    platform::Vec2 min, max, pivot, size;
  };
  // Each pivot lies on the edge it serves, so the thickness grows inwards; the 0 in each size
  // means the full length of that side.
  const Edge edges[] = {
      {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, thickness}},
      {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, thickness}},
      {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {thickness, 0.0f}},
      {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {thickness, 0.0f}},
  };
  for (const Edge& edge : edges) {
    platform::GameObject& side = frame.CreateChild("Edge");
    auto& rect = side.AddComponent<platform::UiRect>();
    rect.SetAnchors(edge.min, edge.max);
    rect.SetPivot(edge.pivot);
    rect.SetSizeDelta(edge.size);
    side.AddComponent<platform::Image>(color).SetPointerTarget(false);
  }
  return frame;
}

}  // namespace content::ui

/*
 * Drives pointer routing and painting from one shared tree walk. BeginFrame lays the canvases out,
 * then turns the pointer state into calls on a single held control, m_pressed, which stays the
 * target until release, a new press, a hand-over to a scroll list or Forget. HitTest and
 * BuildOverlay visit elements in the same order with the same rectangles and clips, so what is
 * painted later also wins the press. Canvases work in their own units: pixels are divided by the
 * canvas scale on the way in and multiplied by it on the way out.
 */
#include "platform/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/draw_list_2d.hpp"
#include "platform/render/font.hpp"
#include "platform/render/render_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/scroll_list.hpp"
#include "platform/ui/ui_control.hpp"
#include "platform/ui/ui_graphic.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {
namespace {

// Walks a canvas's tree in painting order with each element's rectangle and clip, in canvas units.
using Visitor = std::function<void(GameObject&, const Rect& rect, const Rect& clip)>;

// An inactive object cuts off its whole subtree, and one without a UiRect passes its parent's
// rectangle on. The visitor runs before the children, so a parent is painted beneath them.
void Visit(GameObject& object, const Rect& parent, const Rect& clip, const Visitor& visit) {
  if (!object.IsActiveInHierarchy()) return;
  const auto* uiRect = object.GetComponent<UiRect>();
  const Rect rect = uiRect != nullptr ? uiRect->Resolve(parent) : parent;
  visit(object, rect, clip);
  // A scroll list shows its content only inside itself.
  const Rect inner = object.GetComponent<ScrollList>() != nullptr ? clip.Intersect(rect) : clip;
  // The list itself was visited with the outer clip; its descendants get the narrowed one, and a
  // nested list narrows it further.
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) Visit(*object.GetChild(i), rect, inner, visit);
}

void VisitCanvas(Canvas& canvas, const Visitor& visit) {
  GameObject& root = canvas.GetGameObject();
  const Rect whole = canvas.GetRect();
  visit(root, whole, whole);
  for (std::size_t i = 0; i < root.GetChildCount(); ++i) Visit(*root.GetChild(i), whole, whole, visit);
}

}  // namespace

UiSystem::UiSystem(const Input& input, RenderSystem& render) : m_input(input), m_render(render) {
  m_render.AddOverlay(*this);
}

Font& UiSystem::GetDefaultFont() {
  if (m_font == nullptr) m_font = Font::LoadOrFallback();
  return *m_font;
}

// Back to front: by sort order, then by sibling index, with full ties left in the live list's
// order.
std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases = m_canvases.Items();
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->GetSortOrder() != b->GetSortOrder()) return a->GetSortOrder() < b->GetSortOrder();
    return a->GetGameObject().GetSiblingIndex() < b->GetGameObject().GetSiblingIndex();
  });
  return canvases;
}

void UiSystem::Layout(Vec2 pixelSize) {
  for (Canvas* canvas : m_canvases.Items()) canvas->SetScreenSize(pixelSize);
}

GameObject* UiSystem::HitTest(Vec2 screen) const {
  const std::vector<Canvas*> canvases = SortedCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    // With a scale of 2, the pixel (200, 100) becomes (100, 50), the units in which rect and clip
    // arrive.
    const Vec2 point = screen / (*it)->GetScale();
    GameObject* top = nullptr;
    VisitCanvas(**it, [&](GameObject& object, const Rect& rect, const Rect& clip) {
      if (!rect.Contains(point) || !clip.Contains(point)) return;
      std::vector<UiGraphic*> graphics;
      object.GetComponents(graphics);
      const bool catches = std::any_of(graphics.begin(), graphics.end(), [](const UiGraphic* g) {
        return g->IsEnabled() && g->IsPointerTarget();
      });
      // A later match replaces an earlier one, so the walk ends with the topmost. A control
      // catches the pointer even when disabled or without a graphic; ControlOf decides afterwards
      // whether it can take the press.
      if (catches || object.GetComponent<UiControl>() != nullptr) top = &object;
    });
    if (top != nullptr) return top;
  }
  return nullptr;
}

// Climbs from the hit element, so a press on a label inside a button reaches the button, and a
// control that can't be used leaves the press to an ancestor. The climb ends at the first canvas,
// after that object's own control was tried.
UiControl* UiSystem::ControlOf(GameObject* hit) {
  for (GameObject* o = hit; o != nullptr; o = o->GetParent()) {
    auto* control = o->GetComponent<UiControl>();
    if (control != nullptr && control->IsActiveAndEnabled() && control->IsInteractable()) return control;
    if (o->GetComponent<Canvas>() != nullptr) break;
  }
  return nullptr;
}

Vec2 UiSystem::ToCanvas(const UiControl& control, Vec2 screen) {
  const auto* canvas = control.GetGameObject().GetComponentInParent<Canvas>();
  return canvas != nullptr ? screen / canvas->GetScale() : screen;
}

bool UiSystem::IsPointerOverUi() const {
  // A press that a click of the same frame took away (its button hid itself or its panel) was
  // still on the UI.
  return (m_input.GetPointerDown() && m_downOverUi) || IsOverUi(m_input.GetPointerPosition());
}

bool UiSystem::IsOverUi(Vec2 screen) const { return (m_claim && m_claim(screen)) || HitTest(screen) != nullptr; }

void UiSystem::Forget(UiControl& control) {
  if (m_pressed == &control) m_pressed = nullptr;
}

// Measured against kScrollThreshold, a press begun at y 100 stays with the button at y 112 and
// goes to the list at y 113. A list that is disabled or not interactable leaves the press with the
// button.
void UiSystem::HandOverToScrollList(Vec2 point) {
  // The list scrolls vertically: sideways wobble of a tapping finger keeps the button's press.
  if (dynamic_cast<Button*>(m_pressed) == nullptr || std::abs(point.y - m_pressPoint.y) <= kScrollThreshold) return;
  const GameObject* parent = m_pressed->GetGameObject().GetParent();
  auto* list = parent != nullptr ? parent->GetComponentInParent<ScrollList>() : nullptr;
  if (list == nullptr || !list->IsActiveAndEnabled() || !list->IsInteractable()) return;
  m_pressed->PointerCancel();
  m_pressed = list;
  // From where the press began, so the list moves the whole way the pointer has.
  list->PointerDown(m_pressPoint);
}

void UiSystem::BeginFrame() {
  Layout(m_render.GetPixelSize());
  const Vec2 pointer = m_input.GetPointerPosition();
  if (m_input.GetPointerDown()) {
    m_downOverUi = IsOverUi(pointer);
    if (m_pressed != nullptr) m_pressed->PointerCancel();
    m_pressed = m_claim && m_claim(pointer) ? nullptr : ControlOf(HitTest(pointer));
    if (m_pressed != nullptr) {
      m_pressPoint = ToCanvas(*m_pressed, pointer);
      m_pressed->PointerDown(m_pressPoint);
    }
  } else if (m_pressed != nullptr && m_input.GetPointerHeld()) {
    const Vec2 point = ToCanvas(*m_pressed, pointer);
    HandOverToScrollList(point);
    // Reads m_pressed again because the hand-over may have made it the list, which then gets this
    // drag in the same frame.
    m_pressed->PointerDrag(point);
  }
  // Tested apart from the press above, so a tap that starts and ends within one frame gets both
  // PointerDown and PointerUp.
  if (m_pressed != nullptr && m_input.GetPointerUp()) {
    UiControl* released = m_pressed;
    // Cleared before PointerUp, so code run by the release already sees no held control.
    m_pressed = nullptr;
    const auto* rect = released->GetGameObject().GetComponent<UiRect>();
    const Vec2 at = ToCanvas(*released, pointer);
    const bool inside = rect != nullptr && rect->GetCanvasRect().Contains(at);
    released->PointerUp(at, inside);
  }
}

void UiSystem::BuildOverlay(DrawList2D& list, Vec2 pixelSize) {
  Layout(pixelSize);
  UiPaintContext context;
  context.font = &GetDefaultFont();
  for (Canvas* canvas : SortedCanvases()) {
    context.scale = canvas->GetScale();
    VisitCanvas(*canvas, [&](GameObject& object, const Rect& rect, const Rect& clip) {
      const auto* button = object.GetComponent<Button>();
      UiPaintContext here = context;
      // The tint comes from a button on this same object and is not passed down to its children.
      here.tint = button != nullptr ? button->GetCurrentTint() : Vec4(1.0f);
      const Rect pixelClip = clip.Scaled(context.scale);
      list.SetClip(pixelClip.min, pixelClip.max);
      std::vector<UiGraphic*> graphics;
      object.GetComponents(graphics);
      for (UiGraphic* graphic : graphics) {
        if (graphic->IsEnabled()) graphic->Paint(list, rect.Scaled(context.scale), here);
      }
    });
  }
  list.ClearClip();
}

}  // namespace platform

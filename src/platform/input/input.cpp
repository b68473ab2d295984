/*
 * Turns events into input state that holds for one frame. BeginFrame clears the one-frame flags,
 * takes the pushed events, lets the sources append theirs, records those, converts them with
 * IntoPicture and gives what remains to Apply in order. Both the mouse and the touches feed one
 * primary pointer, while m_touches keeps each finger separately.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <optional>

namespace platform {

// Only the address is kept, so a source has to be removed before it is destroyed.
void Input::AddSource(InputSource& source) { m_sources.push_back(&source); }

void Input::RemoveSource(InputSource& source) { std::erase(m_sources, &source); }

void Input::Push(const InputEvent& event) { m_queue.push_back(event); }

void Input::SetRecorder(std::function<void(std::uint64_t, const InputEvent&)> recorder) {
  m_recorder = std::move(recorder);
}

Touch* Input::FindTouch(int finger) {
  for (Touch& t : m_touches) {
    if (t.finger == finger) return &t;
  }
  return nullptr;
}

void Input::BeginFrame() {
  ++m_frame;
  m_pointerDown = m_pointerUp = m_secondaryDown = false;
  m_wheel = 0.0f;
  m_down.fill(false);
  m_up.fill(false);
  // A lifted finger stays listed for the frame in which it ended, so that readers can see it, and
  // goes at the start of the next.
  std::erase_if(m_touches, [](const Touch& t) { return t.phase == Touch::Phase::kEnded; });
  for (Touch& t : m_touches) t.phase = Touch::Phase::kStationary;

  // Swapping leaves m_queue free: an event pushed by a source or a window handler during this call
  // waits for the next frame.
  m_frameEvents.swap(m_queue);
  m_queue.clear();
  // Marks where the sources' events begin. With 2 pushed and 3 polled, indices 2 to 4 are recorded
  // and converted; 0 and 1 are already in picture pixels.
  const std::size_t pushed = m_frameEvents.size();
  for (InputSource* source : m_sources) source->Poll(m_frame, m_frameEvents);
  if (m_recorder) {
    for (std::size_t i = pushed; i < m_frameEvents.size(); ++i) m_recorder(m_frame, m_frameEvents[i]);
  }
  const std::optional<GameRect> rect = m_gameRect ? std::optional(m_gameRect()) : std::nullopt;
  for (std::size_t i = 0; i < m_frameEvents.size(); ++i) {
    InputEvent& event = m_frameEvents[i];
    if (i < pushed || !rect || IntoPicture(event, *rect)) Apply(event);
  }
  m_frameEvents.clear();
  // Taken after the events are applied, so a tap that begins and ends within one frame shows down
  // and up but not held.
  m_pointerHeld = m_mouseHeld || std::any_of(m_touches.begin(), m_touches.end(), [](const Touch& t) {
                    return t.phase != Touch::Phase::kEnded;
                  });
}

bool Input::IntoPicture(InputEvent& event, const GameRect& rect) {
  using Kind = InputEvent::Kind;
  const bool press = event.kind == Kind::kPointerDown || event.kind == Kind::kSecondaryDown;
  const bool release = event.kind == Kind::kPointerUp || event.kind == Kind::kSecondaryUp;
  const bool pointer = press || release || event.kind == Kind::kPointerMove;
  if (!pointer) return true;
  const auto held = std::find(m_outside.begin(), m_outside.end(), event.finger);
  // Only presses are tested against the rectangle, so a drag begun inside goes on when it leaves
  // the picture.
  if (press && held == m_outside.end() && !rect.Contains(event.position)) {
    m_outside.push_back(event.finger);
    return false;
  }
  // The release is swallowed as well, so the game gets no pointer-up for a press it never saw.
  if (held != m_outside.end()) {
    if (release) m_outside.erase(held);
    return false;
  }
  event.position = rect.ToPicture(event.position);
  return true;
}

void Input::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::kKeyDown:
      // Guarded by the held state, so repeated key-downs of a held key do not count as new
      // presses.
      if (!m_held[Index(event.key)]) m_down[Index(event.key)] = true;
      m_held[Index(event.key)] = true;
      return;
    case Kind::kKeyUp:
      if (m_held[Index(event.key)]) m_up[Index(event.key)] = true;
      m_held[Index(event.key)] = false;
      return;
    case Kind::kStick:
      m_stick = event.position;
      return;
    case Kind::kWheel:
      m_wheel += event.position.y;
      return;
    case Kind::kQuit:
    case Kind::kPause:
    case Kind::kResume:
    case Kind::kFullscreen:
      onWindow.Invoke(event.kind);
      return;
    case Kind::kSecondaryDown:
    case Kind::kSecondaryUp:
      // The second button presses nothing: it moves the mouse, but the pointer stays up.
      if (event.kind == Kind::kSecondaryDown && !m_secondaryHeld) m_secondaryDown = true;
      m_secondaryHeld = event.kind == Kind::kSecondaryDown;
      m_pointerPosition = event.position;
      return;
    default:
      break;
  }
  // Decided before the touch list changes below: when the list is empty, the finger now going down
  // becomes the primary one.
  const bool mouse = event.finger == InputEvent::kMouse;
  // The primary pointer is the mouse or the first finger still on the screen.
  const bool primary = mouse || m_touches.empty() || m_touches.front().finger == event.finger;
  if (!mouse) {
    Touch* touch = FindTouch(event.finger);
    if (event.kind == Kind::kPointerDown && touch == nullptr) {
      m_touches.push_back({event.finger, event.position, Touch::Phase::kBegan});
    } else if (touch != nullptr) {
      touch->position = event.position;
      // A finger that lands and moves in one frame stays kBegan, so its start is not missed;
      // lifting overrides either phase.
      if (event.kind == Kind::kPointerUp) {
        touch->phase = Touch::Phase::kEnded;
      } else if (touch->phase != Touch::Phase::kBegan) {
        touch->phase = Touch::Phase::kMoved;
      }
    }
  }
  if (!primary) return;
  m_pointerPosition = event.position;
  if (event.kind == Kind::kPointerDown) {
    m_pointerDown = true;
    if (mouse) m_mouseHeld = true;
  } else if (event.kind == Kind::kPointerUp) {
    m_pointerUp = true;
    if (mouse) m_mouseHeld = false;
  }
}

}  // namespace platform

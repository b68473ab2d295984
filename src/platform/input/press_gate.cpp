#include "platform/input/press_gate.hpp"

#include "platform/input/input.hpp"

namespace platform {

void PressGate::Update(const Input& input, double now, bool pressOnUi) {
  m_down = m_up = false;
  if (input.GetPointerDown()) {
    if (pressOnUi) {
      m_state = State::kDropped;
    } else if (input.GetTouchCount() == 0) {
      // A mouse has no second finger to wait for.
      m_state = State::kThrough;
      m_down = true;
    } else if (m_state == State::kIdle) {
      m_state = State::kHolding;
      m_since = now;
      m_origin = input.GetPointerPosition();
    }
  }
  if (m_state == State::kHolding) {
    if (input.GetTouchCount() >= 2) {
      m_state = State::kDropped;
    } else if (input.GetPointerUp() || now - m_since >= m_settings.holdSeconds ||
               glm::length(input.GetPointerPosition() - m_origin) > m_settings.holdPixels) {
      m_state = State::kThrough;
      m_down = true;
    }
  }
  if (m_state == State::kThrough && input.GetPointerUp()) {
    m_state = State::kIdle;
    m_up = true;
  }
  // A dropped press (a gesture, a press on the UI) waits until every finger and the mouse lift.
  if (m_state == State::kDropped && !input.GetPointerHeld()) m_state = State::kIdle;
}

}  // namespace platform

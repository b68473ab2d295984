#pragma once
// The input state of the current frame: the primary pointer (fed by the mouse and by the
// first touch), every touch, the mouse's second button and wheel, keys, and a game controller's
// left stick and face buttons. Read at the start of each frame from its sources.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/game_rect.hpp"
#include "platform/core/system.hpp"
#include "platform/input/input_event.hpp"

namespace platform {

/// One finger on the screen.
struct Touch {
  enum class Phase : std::uint8_t { kBegan, kMoved, kStationary, kEnded };
  /// The finger's number while it stays down.
  int finger = 0;
  /// Where it is, in pixels from the bottom-left.
  Vec2 position{0.0f};
  /// What it did this frame.
  Phase phase = Phase::kBegan;
};

class Input final : public System {
 public:
  /// Reads `source` at the start of every frame, after the sources added before it.
  void AddSource(InputSource& source);
  /// Removes a source.
  void RemoveSource(InputSource& source);
  /// Queues an event for the next frame; its positions are pixels of the picture.
  void Push(const InputEvent& event);
  /// Where the picture lies in the window, asked every frame (the whole window unless set): the
  /// sources' positions are window pixels, taken into the picture's own; a press that lands
  /// beside the picture reaches nothing, nor do that finger's (or button's) moves until it lifts.
  void SetGameRect(std::function<GameRect()> rect) { m_gameRect = std::move(rect); }
  /// Hands every event the sources deliver to `recorder` with its frame (events queued with
  /// Push are the game's own and are left out); a null recorder stops recording.
  void SetRecorder(std::function<void(std::uint64_t, const InputEvent&)> recorder);

  /// A window event (kQuit, kPause, kResume, kFullscreen) arrived this frame.
  Event<InputEvent::Kind> onWindow;

  /// The primary pointer went down this frame.
  [[nodiscard]] bool GetPointerDown() const { return m_pointerDown; }
  /// The primary pointer is down.
  [[nodiscard]] bool GetPointerHeld() const { return m_pointerHeld; }
  /// The primary pointer went up this frame.
  [[nodiscard]] bool GetPointerUp() const { return m_pointerUp; }
  /// Where the primary pointer is (or was last).
  [[nodiscard]] Vec2 GetPointerPosition() const { return m_pointerPosition; }

  /// The mouse's second button went down this frame.
  [[nodiscard]] bool GetSecondaryDown() const { return m_secondaryDown; }
  /// The mouse's second button is down.
  [[nodiscard]] bool GetSecondaryHeld() const { return m_secondaryHeld; }
  /// Steps the mouse wheel turned this frame, positive away from the player.
  [[nodiscard]] float GetWheel() const { return m_wheel; }

  /// Fingers on the screen this frame (those lifted this frame included).
  [[nodiscard]] std::size_t GetTouchCount() const { return m_touches.size(); }
  /// Touch `index` in the order the fingers went down; index 0 is the first touch.
  [[nodiscard]] const Touch& GetTouch(std::size_t index) const { return m_touches.at(index); }

  /// The key is held.
  [[nodiscard]] bool GetKey(Key key) const { return m_held[Index(key)]; }
  /// The key went down this frame.
  [[nodiscard]] bool GetKeyDown(Key key) const { return m_down[Index(key)]; }
  /// The key went up this frame.
  [[nodiscard]] bool GetKeyUp(Key key) const { return m_up[Index(key)]; }

  /// A game controller's left stick, -1 to 1 each way (x right, y up); zero with no controller.
  [[nodiscard]] Vec2 GetStick() const { return m_stick; }

  /// Frames begun so far.
  [[nodiscard]] std::uint64_t GetFrame() const { return m_frame; }
  /// Polls the sources and applies the frame's events.
  void BeginFrame() override;

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  void Apply(const InputEvent& event);
  /// Takes a source's event into the picture; false when it belongs to a press beside it.
  bool IntoPicture(InputEvent& event, const GameRect& rect);
  Touch* FindTouch(int finger);

  std::vector<InputSource*> m_sources;
  std::function<void(std::uint64_t, const InputEvent&)> m_recorder;
  std::function<GameRect()> m_gameRect;
  /// The fingers (kMouse for the mouse's buttons) pressed beside the picture and not yet lifted.
  std::vector<int> m_outside;
  std::vector<InputEvent> m_queue;
  std::vector<InputEvent> m_frameEvents;
  std::vector<Touch> m_touches;
  std::uint64_t m_frame = 0;
  bool m_mouseHeld = false;
  bool m_pointerDown = false;
  bool m_pointerHeld = false;
  bool m_pointerUp = false;
  bool m_secondaryDown = false;
  bool m_secondaryHeld = false;
  float m_wheel = 0.0f;
  Vec2 m_pointerPosition{0.0f};
  Vec2 m_stick{0.0f};
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::kCount);
  std::array<bool, kKeys> m_held{};
  std::array<bool, kKeys> m_down{};
  std::array<bool, kKeys> m_up{};
};

}  // namespace platform

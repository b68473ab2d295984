#pragma once
// The presentation side of a world: the window (or SDL's offscreen surface when headless),
// and the device, input, render, UI, audio and debug overlay systems, added in the order a
// frame runs them (input and UI before physics; drawing and sound at the end). Window events
// reach the world through the input, so a replay plays them too: closing quits it, losing the
// focus pauses it.

#include <memory>
#include <string>

#include "platform/core/math.hpp"

namespace platform {

class AudioSystem;
class DebugOverlay;
class Device;
class Input;
class RenderSystem;
class ScriptedInput;
class UiSystem;
class Window;
class World;

struct PresentationSettings {
  /// Draw offscreen instead of opening a window on the display.
  bool headless = false;
  /// No window or GL at all: the null renderer (tests of layout and picking).
  bool noGraphics = false;
  /// Picture size (points for a window, pixels offscreen and without graphics).
  int width = 1280;
  int height = 720;
  /// Window title.
  std::string title = "Destroy";
  /// Sound device name; empty for the default one.
  std::string audioDevice;
  /// Leave the sound device closed and play silence.
  bool silent = false;
  /// Show the debug overlay from the first frame (F3 toggles it either way).
  bool overlay = false;
  /// Play the devices' input; off, the window's input is drained and only its closing counts
  /// (a replay plays what it recorded, whatever the mouse over the window does).
  bool liveInput = true;
};

/// Destroy the presentation before its world: it takes the GL context with it.
class Presentation {
 public:
  /// Installs everything into `world`; null (after one error line) when a window was asked
  /// for and none can be opened. Headless runs without GL continue with the null renderer.
  static std::unique_ptr<Presentation> Install(World& world, const PresentationSettings& settings);
  ~Presentation();

  /// Reads the window's events; false once the user closed it (call before each frame).
  bool PumpEvents();
  /// Plays `script` as input from the next frame on (it must outlive the presentation); its
  /// clicks find the elements they name on this presentation's UI.
  void AddScript(ScriptedInput& script);

  /// The window, or null without graphics.
  [[nodiscard]] Window* GetWindow() const { return m_window.get(); }
  /// The systems.
  [[nodiscard]] Device& GetDevice() const { return *m_device; }
  [[nodiscard]] Input& GetInput() const { return *m_input; }
  [[nodiscard]] RenderSystem& GetRender() const { return *m_render; }
  [[nodiscard]] UiSystem& GetUi() const { return *m_ui; }
  [[nodiscard]] AudioSystem& GetAudio() const { return *m_audio; }
  /// The debug overlay (hidden unless the settings asked for it).
  [[nodiscard]] DebugOverlay& GetOverlay() const { return *m_overlay; }

 private:
  Presentation() = default;
  struct Events;

  World* m_world = nullptr;
  /// The window was closed (or a recorded close was played).
  bool m_closed = false;
  bool m_liveInput = true;
  std::unique_ptr<Window> m_window;
  std::unique_ptr<Events> m_events;
  Device* m_device = nullptr;
  Input* m_input = nullptr;
  RenderSystem* m_render = nullptr;
  UiSystem* m_ui = nullptr;
  AudioSystem* m_audio = nullptr;
  DebugOverlay* m_overlay = nullptr;
};

}  // namespace platform

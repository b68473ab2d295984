/*
 * Drains SDL's event queue once per frame and translates what the game uses into input events, in
 * the order SDL reports them. Poll measures the window first and converts mouse and touch
 * positions with that one measurement; events it does not handle itself go on to ReadController,
 * provided controller support started. Between calls only the stick's position is kept, because
 * SDL reports its two axes separately while a stick event carries both.
 */
#include "platform/input/sdl_input.hpp"

#include <SDL.h>

#include <optional>

namespace platform {
namespace {

// The ranges rely on letters, digits and F1 to F12 each having consecutive codes in SDL and
// consecutive values in Key: SDLK_c is 2 past SDLK_a, which gives kC. Codes follow the keyboard
// layout, not the key's physical place.
std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::kA) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::k0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::kF1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_SPACE: return Key::kSpace;
    case SDLK_RETURN: return Key::kEnter;
    case SDLK_ESCAPE: return Key::kEscape;
    case SDLK_TAB: return Key::kTab;
    case SDLK_BACKSPACE: return Key::kBackspace;
    case SDLK_LEFT: return Key::kLeft;
    case SDLK_RIGHT: return Key::kRight;
    case SDLK_UP: return Key::kUp;
    case SDLK_DOWN: return Key::kDown;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return Key::kShift;
    case SDLK_LCTRL: case SDLK_RCTRL: return Key::kControl;
    case SDLK_LALT: case SDLK_RALT: return Key::kAlt;
    case SDLK_HOME: return Key::kHome;
    // Keys without a counterpart yield nothing, and Poll then sends no key event for them.
    default: return std::nullopt;
  }
}

std::optional<Key> ButtonOf(std::uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::kPadSouth;
    case SDL_CONTROLLER_BUTTON_B: return Key::kPadEast;
    default: return std::nullopt;
  }
}

}  // namespace

// SDL returns 0 on success. If controller support does not start, the mouse, touch and keys still
// work, and m_controllers keeps the destructor from quitting a subsystem this object did not
// start.
SdlInput::SdlInput(std::function<ViewSize()> viewSize)
    : m_viewSize(std::move(viewSize)), m_controllers(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

SdlInput::~SdlInput() {
  // Quitting the subsystem closes the controllers opened under it.
  if (m_controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::ReadController(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // SDL sends a controller's axis and button events only once it has been opened. The handle
      // is not kept, since quitting the subsystem closes it.
      SDL_GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      // Axis values run from -32768 to 32767, so full deflection to the negative side gives about
      // -1.00003; the clamp below brings the sent value back to -1.
      const float value = static_cast<float>(e.caxis.value) / 32767.0f;
      // SDL counts the stick's y downward; ours points up.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) m_stick.x = value;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) m_stick.y = -value;
      else break;
      // One axis moved, but both are sent: after x = 0.5, a change of y alone still reports x as
      // 0.5. The right stick and the triggers have left the switch before this point.
      out.push_back({InputEvent::Kind::kStick, glm::clamp(m_stick, Vec2(-1.0f), Vec2(1.0f))});
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const std::optional<Key> key = ButtonOf(e.cbutton.button)) {
        out.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp, Vec2(0.0f), *key});
      }
      break;
    default:
      break;
  }
}

void SdlInput::Poll(std::uint64_t /*frame*/, std::vector<InputEvent>& out) {
  const ViewSize view = m_viewSize();
  // Points and pixels differ on high-density screens: 800 points across 1600 pixels give a scale
  // of 2. The lower bound of 1 avoids dividing by zero when the window reports no size.
  const Vec2 scale = view.pixels / glm::max(view.points, Vec2(1.0f));
  // Mouse positions count from the top-left in points; ours from the bottom-left in pixels.
  const auto fromMouse = [&](int x, int y) {
    // With 800x600 points shown as 1600x1200 pixels, a mouse at (100, 50) becomes (200, 1100).
    return Vec2(static_cast<float>(x) * scale.x, view.pixels.y - static_cast<float>(y) * scale.y);
  };
  // SDL gives touches as fractions of the window, so they need no scale: (0.25, 0.25) in a picture
  // of 1600x1200 becomes (400, 900).
  const auto fromTouch = [&](float x, float y) { return Vec2(x * view.pixels.x, (1.0f - y) * view.pixels.y); };
  SDL_Event e;
  // SDL has a single queue, so an event taken here is gone for other code that polls it.
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back({InputEvent::Kind::kQuit});
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.push_back({InputEvent::Kind::kPause});
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.push_back({InputEvent::Kind::kResume});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) {
          out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::kPointerDown : InputEvent::Kind::kPointerUp,
                         fromMouse(e.button.x, e.button.y)});
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
          out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::kSecondaryDown : InputEvent::Kind::kSecondaryUp,
                         fromMouse(e.button.x, e.button.y)});
        }
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // Some systems report the wheel turned the other way round; ours is away from the player.
        const float steps = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        out.push_back({InputEvent::Kind::kWheel, Vec2(0.0f, steps)});
        break;
      }
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back({InputEvent::Kind::kPointerMove, fromMouse(e.motion.x, e.motion.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const auto kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::kPointerDown
                          : e.type == SDL_FINGERUP ? InputEvent::Kind::kPointerUp
                                                   : InputEvent::Kind::kPointerMove;
        // The mask keeps the low 31 bits of SDL's 64-bit finger id, so the number is never
        // negative: it cannot equal kMouse, and a recorded line passes the script's check for
        // fingers from 0. The key only fills its place before the finger.
        out.push_back({kind, fromTouch(e.tfinger.x, e.tfinger.y), Key::kSpace, static_cast<int>(e.tfinger.fingerId & 0x7fffffff)});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A held key repeats its down event; dropping the repeats leaves one down for each real
        // press and stops a held F11 from asking for fullscreen again and again.
        if (e.key.repeat != 0) break;
        const bool down = e.type == SDL_KEYDOWN;
        // The key itself is still reported below, so Alt+Enter yields both a fullscreen event and
        // Enter going down.
        if (down && (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0))) {
          out.push_back({InputEvent::Kind::kFullscreen});
        }
        if (const std::optional<Key> key = KeyOf(e.key.keysym.sym)) {
          out.push_back({down ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp, Vec2(0.0f), *key});
        }
        break;
      }
      default:
        if (m_controllers) ReadController(e, out);
        break;
    }
  }
}

}  // namespace platform

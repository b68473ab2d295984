/*
 * Builds the window, the systems and the links between them for one world, then carries window
 * events to that world. The systems are handed to the world and kept here as plain pointers, while
 * the window and the SDL event source stay owned by the presentation. With live input, the SDL
 * source feeds the input system, whose window events come back through a listener; otherwise
 * PumpEvents drains the source itself. Both ways end in m_closed, which PumpEvents reports.
 */
#include "platform/presentation/presentation.hpp"

#include <optional>

#include "platform/audio/audio_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/input/sdl_input.hpp"
#include "platform/log/log.hpp"
#include "platform/presentation/debug_overlay.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/window.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_rect.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

struct Presentation::Events {
  // The size is asked of the window at each call, so a resize is picked up. The lambda refers to
  // the window, which holds because m_events is declared after m_window and is therefore destroyed
  // first.
  explicit Events(Window& window)
      : sdl([&window] { return SdlInput::ViewSize{window.GetPointSize(), window.GetPixelSize()}; }) {}
  SdlInput sdl;
  /// What the window delivered while its input is not played.
  std::vector<InputEvent> drained;
};

std::unique_ptr<Presentation> Presentation::Install(World& world, const PresentationSettings& settings) {
  std::unique_ptr<Presentation> self(new Presentation());
  self->m_world = &world;
  std::unique_ptr<RenderBackend> backend;
  if (!settings.noGraphics) {
    WindowSettings window;
    window.title = settings.title;
    window.width = settings.width;
    window.height = settings.height;
    window.headless = settings.headless;
    self->m_window = Window::Open(window);
    // A failed window ends the install here, before any system has joined the world; a headless
    // run goes on with no window and a null backend.
    if (self->m_window == nullptr && !settings.headless) return nullptr;
    if (self->m_window != nullptr) backend = self->m_window->CreateBackend();
    else Log::Info("drawing is off: continuing with the null renderer");
  }

  // Later systems are built from earlier ones: drawing takes the device, and the UI and the
  // overlay take both input and drawing, so these calls cannot be reordered freely.
  self->m_device = &world.AddSystem<Device>();
  self->m_input = &world.AddSystem<Input>();
  self->m_render = &world.AddSystem<RenderSystem>(std::move(backend), self->m_window.get(), self->m_device);
  self->m_render->SetPixelSize(Vec2(static_cast<float>(settings.width), static_cast<float>(settings.height)));
  self->m_device->SetRendererName(self->m_render->GetRendererName());
  // The window's pointer lands in the picture where the picture shows it.
  self->m_input->SetGameRect([render = self->m_render] { return render->GetGameRect(); });
  self->m_ui = &world.AddSystem<UiSystem>(*self->m_input, *self->m_render);
  std::unique_ptr<AudioBackend> sound = settings.silent ? nullptr : OpenOpenAlBackend(settings.audioDevice);
  self->m_audio = &world.AddSystem<AudioSystem>(world.GetClock(), std::move(sound));
  self->m_overlay = &world.AddSystem<DebugOverlay>(world, *self->m_input, *self->m_render);
  self->m_overlay->SetVisible(settings.overlay);
  // A click on the overlay's window works the overlay, not the game's buttons or a trap below it.
  self->m_ui->SetPointerClaim([overlay = self->m_overlay](Vec2 screen) { return overlay->Covers(screen); });

  // The listener outlives this function, so it refers to the heap object and not to the local
  // pointer, which is given up on return.
  Presentation& presentation = *self;
  self->m_input->onWindow.AddListener([&presentation, &world](InputEvent::Kind kind) {
    using Kind = InputEvent::Kind;
    if (kind == Kind::kQuit) presentation.m_closed = true;
    if (kind == Kind::kPause || kind == Kind::kResume) world.SetPaused(kind == Kind::kPause);
    Window* window = presentation.m_window.get();
    if (kind == Kind::kFullscreen && window != nullptr) window->SetFullscreen(!window->IsFullscreen());
  });
  self->m_liveInput = settings.liveInput;
  if (self->m_window != nullptr) {
    // Created even when input is not live, since PumpEvents then needs it to notice the window
    // closing.
    self->m_events = std::make_unique<Events>(*self->m_window);
    if (self->m_liveInput) self->m_input->AddSource(self->m_events->sdl);
  }
  return self;
}

Presentation::~Presentation() {
  if (m_events != nullptr && m_liveInput) m_input->RemoveSource(m_events->sdl);
  // The backend was made by the window but is held by a system of the world, so it must go now:
  // m_window is destroyed right after this body.
  m_render->DropBackend();
}

bool Presentation::PumpEvents() {
  if (m_events != nullptr && !m_liveInput) {
    m_events->drained.clear();
    m_events->sdl.Poll(0, m_events->drained);
    // Once set, m_closed stays set, so a close seen in one batch is not lost in the next.
    for (const InputEvent& event : m_events->drained) m_closed = m_closed || event.kind == InputEvent::Kind::kQuit;
  }
  return !m_closed;
}

void Presentation::AddScript(ScriptedInput& script) {
  // Looks the element up anew at each call, and gives no point when it is absent, inactive, or
  // lacks a UiRect or a Canvas above it.
  script.SetLocator([this](const std::string& path) -> std::optional<Vec2> {
    const GameObject* object = m_world->GetActiveScene().Find(path);
    if (object == nullptr) object = m_world->GetPersistentScene().Find(path);
    const auto* rect = object != nullptr && object->IsActiveInHierarchy() ? object->GetComponent<UiRect>() : nullptr;
    const auto* canvas = rect != nullptr ? object->GetComponentInParent<Canvas>() : nullptr;
    if (canvas == nullptr) return std::nullopt;
    // Canvas units become pixels through the scale, then shift by the picture's corner: centre
    // (100, 50), scale 2 and origin (0, 60) give (200, 160).
    return m_render->GetGameRect().origin + rect->GetCanvasCenter() * canvas->GetScale();
  });
  m_input->AddSource(script);
}

}  // namespace platform

/*
 * Shows a Dear ImGui window of frame time, render and physics figures, with a switch for instanced
 * draws, drawn through the engine's own 2D draw list. BeginFrame measures the frame and handles
 * the toggle key; BuildOverlay then runs one ImGui frame from that state, and AppendDrawData turns
 * the result into clipped, textured triangles. ImGui's y runs down and the engine's runs up, so y
 * is flipped both on the way in and on the way out.
 */
#include "platform/presentation/debug_overlay.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {
namespace {

// Where the window sits, from the top-left corner in pixels.
constexpr float kMargin = 8.0f;
// ImGui refuses a frame of no time (the first frame, a stalled clock).
constexpr float kShortestFrame = 1e-4f;

// Unpacks with ImGui's own shift macros, so the result follows its channel order; a byte of 255
// becomes 1.0 and 51 becomes 0.2.
Vec4 ColorOf(ImU32 packed) {
  const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFFu) / 255.0f; };
  return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT), channel(IM_COL32_A_SHIFT)};
}

std::string Figure(const char* name, std::uint64_t value) { return std::string(name) + ": " + std::to_string(value); }

}  // namespace

DebugOverlay::DebugOverlay(World& world, const Input& input, RenderSystem& render)
    : m_world(world), m_input(input), m_render(render) {
  // The context is global to ImGui: the one found here is put back at the end, so building this
  // overlay leaves other users of ImGui undisturbed.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  m_context = ImGui::CreateContext();
  ImGui::SetCurrentContext(m_context);
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the overlay belongs on disk.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Commands carry their vertex offset through to us, so long windows keep 16-bit indices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  m_fontAtlas.width = width;
  m_fontAtlas.height = height;
  // The pixels belong to ImGui and go with ClearTexData below, so they are copied first, four
  // bytes to a pixel.
  m_fontAtlas.pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  m_fontAtlas.smooth = false;  // a pixel font: sampled texel for texel
  // The texture id is the address of m_fontAtlas, which AppendDrawData casts back to a Texture;
  // the member must not move while the context lives.
  io.Fonts->SetTexID(&m_fontAtlas);
  io.Fonts->ClearTexData();
  ImGui::SetCurrentContext(previous);
  m_render.AddOverlay(*this);
}

DebugOverlay::~DebugOverlay() { ImGui::DestroyContext(m_context); }

std::vector<std::string> DebugOverlay::GetFigures() const {
  char frameTime[48];
  std::snprintf(frameTime, sizeof(frameTime), "frame time: %.1f ms", m_frameSeconds * 1000.0);
  const FrameStats& stats = m_render.GetStats();
  std::vector<std::string> figures = {frameTime, Figure("draw calls", stats.drawCalls),
                                      Figure("triangles", stats.triangles)};
  if (const auto* physics = m_world.GetSystem<PhysicsWorld>()) {
    const PhysicsCounters& counters = physics->GetCounters();
    figures.push_back(Figure("bodies", counters.bodies));
    figures.push_back(Figure("awake bodies", counters.awakeBodies));
  } else {
    figures.emplace_back("physics: none");
  }
  return figures;
}

void DebugOverlay::BeginFrame() {
  const double now = m_world.GetClock().GetRealtime();
  // A negative m_lastRealtime means no earlier frame, which counts as 0 seconds. Times of 10.000
  // and then 10.016 give 0.016, shown as 16.0 ms.
  m_frameSeconds = m_lastRealtime < 0.0 ? 0.0f : static_cast<float>(now - m_lastRealtime);
  m_lastRealtime = now;
  if (m_input.GetKeyDown(kToggleKey)) m_visible = !m_visible;
}

// Tests the rectangle left by the last BuildOverlay, edges included, in pixels counted from the
// bottom. A hidden window covers nothing.
bool DebugOverlay::Covers(Vec2 screen) const {
  return m_visible && glm::all(glm::greaterThanEqual(screen, m_windowMin)) && glm::all(glm::lessThanEqual(screen, m_windowMax));
}

void DebugOverlay::BuildOverlay(DrawList2D& list, Vec2 pixelSize) {
  if (!m_visible) return;
  ImGui::SetCurrentContext(m_context);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(pixelSize.x, pixelSize.y);
  io.DeltaTime = std::max(m_frameSeconds, kShortestFrame);
  // ImGui counts y down from the top; our pixels count up from the bottom.
  const Vec2 pointer = m_input.GetPointerPosition();
  io.MousePos = ImVec2(pointer.x, pixelSize.y - pointer.y);
  // A press and release within one frame still reaches ImGui as a press for that frame.
  io.MouseDown[0] = m_input.GetPointerHeld() || m_input.GetPointerDown();

  ImGui::NewFrame();
  // Applies only the first time the window appears, so a window the player has dragged stays where
  // it was put.
  ImGui::SetNextWindowPos(ImVec2(kMargin, kMargin), ImGuiCond_FirstUseEver);
  ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
  bool instancing = m_render.GetInstancing();
  // The checkbox edits a local copy and returns true only in the frame it is clicked, so the
  // setter is not called every frame.
  if (ImGui::Checkbox("instanced draws", &instancing)) m_render.SetInstancing(instancing);
  for (const std::string& figure : GetFigures()) ImGui::TextUnformatted(figure.c_str());
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  // With 720 pixels of height, a window 100 high at y 8 spans 612 to 712 here: its bottom edge
  // becomes the minimum.
  m_windowMin = {at.x, pixelSize.y - at.y - size.y};
  m_windowMax = {at.x + size.x, pixelSize.y - at.y};
  ImGui::End();
  ImGui::Render();
  AppendDrawData(list, pixelSize.y);
}

void DebugOverlay::AppendDrawData(DrawList2D& list, float pixelHeight) {
  // The draw data exists only after ImGui::Render and holds until the next NewFrame.
  const ImDrawData& data = *ImGui::GetDrawData();
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& source = *data.CmdLists[n];
    for (const ImDrawCmd& command : source.CmdBuffer) {
      // An empty command has no lowest or highest index, and minmax_element would return an end
      // pointer that must not be read.
      if (command.ElemCount == 0) continue;
      // Each command takes only the vertices its indices reach, so none is copied twice.
      const ImDrawIdx* indices = source.IdxBuffer.Data + command.IdxOffset;
      const auto [lowest, highest] = std::minmax_element(indices, indices + command.ElemCount);
      const unsigned first = command.VtxOffset + *lowest;
      const unsigned last = command.VtxOffset + *highest;
      m_vertices.clear();
      for (unsigned i = first; i <= last; ++i) {
        const ImDrawVert& v = source.VtxBuffer[static_cast<int>(i)];
        m_vertices.push_back({{v.pos.x, pixelHeight - v.pos.y}, {v.uv.x, v.uv.y}, ColorOf(v.col)});
      }
      m_indices.clear();
      // Rebased to the copied range: with VtxOffset 100 and indices 4 to 7, first is 104 and index
      // 6 becomes 2.
      for (unsigned i = 0; i < command.ElemCount; ++i) m_indices.push_back(command.VtxOffset + indices[i] - first);
      const ImVec4& clip = command.ClipRect;
      list.SetTexture(static_cast<const Texture*>(command.GetTexID()));
      // The flip swaps the clip's vertical edges, so w, the lower edge on screen, gives the
      // minimum.
      list.SetClip({clip.x, pixelHeight - clip.w}, {clip.z, pixelHeight - clip.y});
      list.AddTriangles(m_vertices.data(), m_vertices.size(), m_indices.data(), m_indices.size());
    }
  }
  // Without this reset, whatever is added to the list next would be cut by the last command's clip
  // and drawn with its texture.
  list.ClearClip();
  list.SetTexture(nullptr);
}

}  // namespace platform

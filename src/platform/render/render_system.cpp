#include "platform/render/render_system.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.hpp"
#include "platform/device/device.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/picture_file.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/overlay_layer.hpp"
#include "platform/render/particle_effect.hpp"
#include "platform/render/point_light.hpp"
#include "platform/render/render_target.hpp"

namespace platform {
namespace {

using Planes = std::array<Vec4, 6>;

// The six inward planes of a view-projection's frustum (left, right, bottom, top, near, far).
Planes FrustumPlanes(const Mat4& m) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  return {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Intersects(const Planes& planes, const Bounds& box) {
  for (const Vec4& plane : planes) {
    const Vec3 normal(plane);
    const float reach = glm::dot(glm::abs(normal), box.extents);
    if (glm::dot(normal, box.center) + plane.w + reach < 0.0f) return false;
  }
  return true;
}

// Longest shadow a caster throws, in world units: low suns stretch them, but not without end.
constexpr float kLongestShadow = 150.0f;

// The box `box` sweeps out along the sun's direction of travel down to the ground: what its
// shadow can fall on, so a caster out of view whose shadow reaches the view still casts.
Bounds ShadowReach(const Bounds& box, Vec3 sunDirection) {
  const Vec3 dir = Normalize(sunDirection);
  const float top = box.center.y + box.extents.y;
  const float length = dir.y < -1e-3f ? std::min(std::max(top, 0.0f) / -dir.y, kLongestShadow) : kLongestShadow;
  Bounds reach = box;
  reach.Encapsulate(Bounds{box.center + dir * length, box.extents});
  return reach;
}

float DistanceTo(const DrawItem& item, Vec3 eye) { return glm::length(Vec3(item.model[3]) - eye); }

// The colour a picture is cleared to: no lit surface of the game comes out this exact shade, so
// what keeps it is background and turns see-through.
constexpr std::array<std::uint8_t, 3> kPictureKey{255, 0, 255};
// How much further back a picture's camera stands than the distance at which the model touches
// the picture's edges: a thin rim of background round it.
constexpr float kPictureMargin = 1.08f;

// Appends what `object` and its shown children draw.
void CollectShown(const GameObject& object, const Material& fallback, std::vector<DrawItem>& items) {
  const auto* renderer = object.GetComponent<MeshRenderer>();
  const MeshFilter* filter = renderer != nullptr && renderer->IsEnabled() ? renderer->GetFilter() : nullptr;
  if (filter != nullptr && filter->GetMesh() != nullptr && !filter->GetMesh()->indices.empty()) {
    const Material* material = renderer->GetMaterial() != nullptr ? renderer->GetMaterial().get() : &fallback;
    items.push_back({&filter->GetMesh(), material, object.GetLocalToWorld(), false});
  }
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
    const GameObject& child = *object.GetChild(i);
    if (child.IsActiveSelf()) CollectShown(child, fallback, items);
  }
}

// A picture's camera: where it stands and how deep its view reaches past the subject's middle.
struct PictureFraming {
  Vec3 eye{0.0f};
  float distance = 0.0f;
  float depth = 0.0f;
};

// Frames the vertices of `items` seen along `turn`: the camera looks at the middle of their
// outline and stands back until every vertex is inside a view of half-angle tangents `tanHalf`
// (across, up), then `backOff` times that far, so that the model itself fills the picture and
// not the sphere round its box, which leaves a long or flat model small in the middle.
PictureFraming FrameVertices(const std::vector<DrawItem>& items, Quat turn, Vec2 tanHalf, float backOff) {
  const glm::mat3 toCamera = glm::transpose(glm::mat3_cast(turn));
  const auto eachPoint = [&items, &toCamera](const auto& visit) {
    for (const DrawItem& item : items) {
      const glm::mat3 axes = toCamera * glm::mat3(item.model);
      const Vec3 offset = toCamera * Vec3(item.model[3]);
      for (const Vec3& position : (*item.mesh)->positions) visit(axes * position + offset);
    }
  };
  std::optional<Bounds> outline;
  eachPoint([&outline](Vec3 point) {
    if (outline) outline->Encapsulate(point);
    else outline = Bounds{point, Vec3(0.0f)};
  });
  const Bounds seen = outline.value_or(Bounds{toCamera * Vec3(items.front().model[3]), Vec3(0.0f)});
  float distance = 0.0f;
  eachPoint([&](Vec3 point) {
    const Vec3 q = point - seen.center;
    distance = std::max({distance, std::abs(q.x) / tanHalf.x - q.z, std::abs(q.y) / tanHalf.y - q.z});
  });
  distance = std::max(distance * backOff, 1e-3f);
  const Vec3 middle = glm::mat3_cast(turn) * seen.center;
  return {middle - (turn * axis::kForward) * distance, distance, std::max(seen.extents.z * 1.5f, 1e-2f)};
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend, RenderTarget* target, const Device* device)
    : m_backend(backend != nullptr ? std::move(backend) : CreateNullBackend()),
      m_target(target),
      m_device(device),
      m_drawing(std::string(m_backend->GetName()) != "null") {
  m_defaultMaterial.name = "Default";
}

RenderSystem::~RenderSystem() = default;

Vec2 RenderSystem::GetWindowSize() const { return m_target != nullptr ? m_target->GetPixelSize() : m_pixelSize; }

void RenderSystem::DropBackend() {
  m_backend = CreateNullBackend();
  m_drawing = false;
}

void RenderSystem::RequestScreenshot(std::string path) { m_screenshots.push_back(std::move(path)); }

void RenderSystem::AddOverlay(OverlayLayer& layer) { m_layers.push_back(&layer); }

void RenderSystem::RemoveOverlay(OverlayLayer& layer) { std::erase(m_layers, &layer); }

void RenderSystem::SetRenderScaleGovernor(bool on) {
  m_governed = on;
  if (!on) m_governor.Reset();
}

QualityLevel RenderSystem::Quality() const { return m_device != nullptr ? m_device->GetQuality() : QualityLevel::For(2); }

void RenderSystem::BeginFrame() { m_frameStart = std::chrono::steady_clock::now(); }

void RenderSystem::EndFrame() {
  FrameData& f = m_frame;
  const GameRect rect = GetGameRect();
  f.pixelSize = rect.size;
  f.origin = rect.origin;
  f.windowSize = GetWindowSize();
  f.renderScale = GetRenderScale();
  f.settings = &m_settings;
  f.items.clear();
  f.casters.clear();
  f.batches.clear();
  f.casterBatches.clear();
  f.particles.clear();
  f.particleBatches.clear();
  f.pointLights.clear();
  f.shadows = false;

  Camera* camera = nullptr;
  for (Camera* c : m_cameras.Items()) {
    if (camera == nullptr || c->GetGameObject().GetTag() == Camera::kMainTag) camera = c;
  }
  f.hasCamera = camera != nullptr;
  if (camera != nullptr) {
    camera->SetPixelSize(f.pixelSize);
    f.view = camera->GetViewMatrix();
    f.projection = camera->GetProjectionMatrix();
    f.cameraPosition = camera->GetGameObject().GetPosition();
    f.background = camera->GetBackgroundColor();
    const Light* sun = m_lights.Items().empty() ? nullptr : m_lights.Items().front();
    f.sunDirection = sun != nullptr ? sun->GetDirection() : Vec3(0.0f, -1.0f, 0.0f);
    f.sunColor = sun != nullptr ? sun->GetColor() * sun->GetIntensity() : Vec3(0.0f);
    const Planes planes = FrustumPlanes(f.projection * f.view);
    CollectItems(*camera, planes);
    CollectPointLights(Quality().pointLights, planes);
    Batch(f.items, f.batches, true);
    if (sun != nullptr && sun->GetShadows()) FitShadow();
    CollectParticles();
  }

  m_overlay.Clear();
  for (OverlayLayer* layer : m_layers) layer->BuildOverlay(m_overlay, f.pixelSize);
  f.overlay = &m_overlay;

  CountStats();
  const bool due = m_drawInterval > 0 && m_framesCollected++ % m_drawInterval == 0;
  if (!due && m_screenshots.empty()) return;
  m_backend->Render(f);
  WriteScreenshots();
  if (m_target != nullptr) m_target->Present();
  // Only frames that draw a scene tell the governor anything about drawing it.
  if (m_governed && f.hasCamera) m_governor.OnFrame(std::chrono::duration<float>(std::chrono::steady_clock::now() - m_frameStart).count());
}

void RenderSystem::DrawAgain(bool pointLights) {
  // The lights are set aside for the draw and put back: the frame stays as it was handed over.
  std::vector<PointLightInstance> aside;
  if (!pointLights) aside.swap(m_frame.pointLights);
  m_backend->Render(m_frame);
  if (!pointLights) aside.swap(m_frame.pointLights);
  if (m_target != nullptr) m_target->Present();
}

bool RenderSystem::DrawPicture(const GameObject& subject, const PictureShot& shot, Texture& picture) {
  if (!m_drawing) return false;
  const Vec2 window = GetPixelSize();
  const int width = std::clamp(shot.width, 1, std::max(1, static_cast<int>(window.x)));
  const int height = std::clamp(shot.height, 1, std::max(1, static_cast<int>(window.y)));
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  FrameData f;
  CollectShown(subject, m_defaultMaterial, f.items);
  if (f.items.empty()) return false;
  const float halfHeight = glm::radians(shot.fieldOfView) * 0.5f;
  const Vec2 tanHalf(std::tan(halfHeight) * aspect, std::tan(halfHeight));
  const Quat turn = LookRotation(Normalize(shot.viewDirection));
  const PictureFraming framing = FrameVertices(f.items, turn, tanHalf, kPictureMargin / std::max(shot.zoom, 1e-3f));
  const Mat4 worldToCamera = glm::inverse(glm::translate(Mat4(1.0f), framing.eye) * glm::mat4_cast(turn));
  f.view = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
  f.projection = glm::perspective(glm::radians(shot.fieldOfView), aspect, std::max(framing.distance - framing.depth, 1e-3f),
                                  framing.distance + framing.depth);
  f.pixelSize = Vec2(static_cast<float>(width), static_cast<float>(height));
  f.windowSize = f.pixelSize;
  f.hasCamera = true;
  f.cameraPosition = framing.eye;
  f.background = Vec4(Vec3(kPictureKey[0], kPictureKey[1], kPictureKey[2]) / 255.0f, 1.0f);
  RenderSettings lighting;
  lighting.fog = false;
  lighting.ambient = Vec3(0.55f);
  f.settings = &lighting;
  f.sunDirection = shot.sunDirection;
  f.sunColor = Vec3(0.9f);
  Batch(f.items, f.batches, false);
  const DrawList2D noOverlay;
  f.overlay = &noOverlay;
  m_backend->Render(f);
  std::vector<std::uint8_t> rgba;
  if (!m_backend->ReadPixels(width, height, rgba)) return false;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    // Cleared to black as well, so the picture's smoothed edges darken into an outline rather
    // than into the key's colour.
    if (std::equal(kPictureKey.begin(), kPictureKey.end(), &rgba[i])) std::fill_n(&rgba[i], 4, std::uint8_t{0});
  }
  picture.width = width;
  picture.height = height;
  picture.pixels = std::move(rgba);
  ++picture.version;
  ++m_picturesDrawn;
  return true;
}

void RenderSystem::CollectItems(const Camera& camera, const Planes& planes) {
  const QualityLevel quality = Quality();
  const float reach = std::min(camera.GetFarClip(), quality.drawDistance);
  const Vec3 eye = m_frame.cameraPosition;
  for (const MeshRenderer* renderer : m_renderers.Items()) {
    const MeshFilter* filter = renderer->GetFilter();
    if (filter == nullptr || filter->GetMesh() == nullptr || filter->GetMesh()->indices.empty()) continue;
    const Mat4& model = renderer->GetGameObject().GetLocalToWorld();
    const Bounds bounds = TransformBounds(filter->GetMesh()->GetBounds(), model);
    if (glm::length(bounds.center - eye) - glm::length(bounds.extents) > reach) continue;
    const Material* material = renderer->GetMaterial() != nullptr ? renderer->GetMaterial().get() : &m_defaultMaterial;
    const DrawItem item{&filter->GetMesh(), material, model, renderer->GetReceiveShadows()};
    if (renderer->GetCastShadows() && quality.shadows && Intersects(planes, ShadowReach(bounds, m_frame.sunDirection))) {
      m_frame.casters.push_back(item);
    }
    if (Intersects(planes, bounds)) m_frame.items.push_back(item);
  }
  m_frame.shadowMapSize = quality.shadowMapSize;
}

void RenderSystem::Batch(std::vector<DrawItem>& items, std::vector<DrawBatch>& batches, bool inDrawingOrder) const {
  const Vec3 eye = m_frame.cameraPosition;
  // Material before mesh, and the meshes too big to pack after the small ones: the lone small
  // meshes of one material lie side by side, ready to pack.
  const auto key = [](const DrawItem& i) {
    return std::make_tuple(i.material->IsSeeThrough(), i.material, i.receiveShadows,
                           (*i.mesh)->positions.size() > kPackedMeshVertices, i.mesh->get());
  };
  // Within a run, nearest first: the one-by-one draws of an opaque run cover what lies behind.
  std::sort(items.begin(), items.end(), [&key, eye, inDrawingOrder](const DrawItem& a, const DrawItem& b) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb || !inDrawingOrder) return ka < kb;
    return DistanceTo(a, eye) < DistanceTo(b, eye);
  });
  // A lone opaque small mesh joins the pack of lone ones before it when they share the look.
  const auto packable = [this, &items](const DrawBatch& b) {
    const DrawItem& head = items[b.first];
    return m_instancing && !b.instanced && (b.packed || b.count == 1) && !head.material->IsSeeThrough() &&
           (*head.mesh)->positions.size() <= kPackedMeshVertices;
  };
  for (std::size_t i = 0; i < items.size();) {
    std::size_t end = i + 1;
    while (end < items.size() && key(items[end]) == key(items[i])) ++end;
    const auto count = static_cast<std::uint32_t>(end - i);
    const DrawBatch run{static_cast<std::uint32_t>(i), count, m_instancing && count > 1};
    DrawBatch* last = batches.empty() ? nullptr : &batches.back();
    if (last != nullptr && packable(run) && packable(*last) && last->count < kPackedItems &&
        items[last->first].material == items[i].material && items[last->first].receiveShadows == items[i].receiveShadows) {
      last->count += 1;
      last->packed = true;
    } else {
      batches.push_back(run);
    }
    i = end;
  }
  if (!inDrawingOrder) return;
  // Opaque runs nearest first, so the depth test spares the shading of what they hide; then the
  // see-through ones farthest first, so each blends over what lies behind it.
  const auto order = [&items, eye](const DrawBatch& b) {
    const bool seeThrough = items[b.first].material->IsSeeThrough();
    const float distance = DistanceTo(items[seeThrough ? b.first + b.count - 1 : b.first], eye);
    return std::make_pair(seeThrough, seeThrough ? -distance : distance);
  };
  std::sort(batches.begin(), batches.end(), [&order](const DrawBatch& a, const DrawBatch& b) { return order(a) < order(b); });
}

void RenderSystem::FitShadow() {
  FrameData& f = m_frame;
  if (f.casters.empty()) return;
  Bounds fit = TransformBounds((*f.casters.front().mesh)->GetBounds(), f.casters.front().model);
  for (const DrawItem& item : f.casters) fit.Encapsulate(TransformBounds((*item.mesh)->GetBounds(), item.model));
  const Vec3 dir = Normalize(f.sunDirection);
  const Vec3 up = std::abs(dir.y) > 0.99f ? axis::kForward : axis::kUp;
  const float radius = glm::length(fit.extents) + 1.0f;
  const Mat4 lightView = glm::lookAt(fit.center - dir * radius, fit.center, up);
  Vec3 lo(1e30f), hi(-1e30f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
    const Vec3 p = Vec3(lightView * Vec4(fit.center + fit.extents * sign, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  f.lightViewProjection = glm::ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - 1.0f, -lo.z + 1.0f) * lightView;
  f.shadows = true;
  Batch(f.casters, f.casterBatches, false);
}

void RenderSystem::CollectPointLights(int most, const Planes& planes) {
  if (most <= 0) return;
  const Vec3 eye = m_frame.cameraPosition;
  // How much a light shows: its brightness, less the farther the camera stands from its reach.
  std::vector<std::pair<float, PointLightInstance>> seen;
  for (const PointLight* light : m_pointLights.Items()) {
    const Vec3 color = light->GetShining();
    const float brightness = std::max({color.r, color.g, color.b});
    const Vec3 position = light->GetGameObject().GetPosition();
    const float range = light->GetRange();
    if (brightness <= 0.0f || !Intersects(planes, Bounds{position, Vec3(range)})) continue;
    seen.emplace_back(brightness * range / (range + glm::length(position - eye)), PointLightInstance{position, range, color});
  }
  const auto kept = std::min(seen.size(), static_cast<std::size_t>(most));
  std::partial_sort(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(kept), seen.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < kept; ++i) m_frame.pointLights.push_back(seen[i].second);
}

void RenderSystem::CollectParticles() {
  for (const bool additive : {false, true}) {
    ParticleBatch batch{additive, static_cast<std::uint32_t>(m_frame.particles.size()), 0};
    for (const ParticleEffect* effect : m_effects.Items()) {
      if (effect->GetSettings().additive != additive) continue;
      const float stretch = effect->GetSettings().stretch;
      for (const ParticleEffect::Particle& p : effect->GetParticles()) {
        m_frame.particles.push_back({p.position, effect->SizeOf(p), effect->ColorOf(p), p.velocity * stretch});
      }
    }
    batch.count = static_cast<std::uint32_t>(m_frame.particles.size()) - batch.first;
    if (batch.count > 0) m_frame.particleBatches.push_back(batch);
  }
}

void RenderSystem::CountStats() {
  const auto calls = [](const std::vector<DrawBatch>& batches) {
    std::uint32_t n = 0;
    for (const DrawBatch& b : batches) n += b.instanced || b.packed ? 1 : b.count;
    return n;
  };
  FrameStats s;
  s.items = static_cast<std::uint32_t>(m_frame.items.size());
  for (const DrawItem& item : m_frame.items) s.triangles += (*item.mesh)->GetTriangleCount();
  s.drawCalls = calls(m_frame.batches) + static_cast<std::uint32_t>(m_frame.particleBatches.size()) +
                static_cast<std::uint32_t>(m_overlay.GetCommands().size());
  if (m_frame.shadows) s.drawCalls += calls(m_frame.casterBatches);
  if (m_frame.hasCamera && m_settings.sky != nullptr) s.drawCalls += 1;
  m_stats = s;
}

void RenderSystem::WriteScreenshots() {
  if (m_screenshots.empty()) return;
  Picture image{static_cast<int>(m_frame.windowSize.x), static_cast<int>(m_frame.windowSize.y), {}};
  const bool read = m_backend->ReadPixels(image.width, image.height, image.rgba);
  if (read) image = Shrink(image, m_shotShrink);
  for (const std::string& path : m_screenshots) {
    if (!read) {
      Log::Error("screenshot '" + path + "' not written: the " + m_backend->GetName() + " renderer draws no pixels");
    } else if (WritePng(path, image)) {
      Log::Info("screenshot " + path);
    }
  }
  m_screenshots.clear();
}

std::unique_ptr<RenderBackend> CreateNullBackend() {
  class NullBackend final : public RenderBackend {
   public:
    [[nodiscard]] const char* GetName() const override { return "null"; }
    void Render(const FrameData& /*frame*/) override {}
    bool ReadPixels(int /*width*/, int /*height*/, std::vector<std::uint8_t>& /*rgba*/) override { return false; }
  };
  return std::make_unique<NullBackend>();
}

}  // namespace platform

/*
 * Joins the meshes below an object into one mesh in that object's own space. Gather walks the
 * hierarchy and fills a source list; Combine sizes the buffers from it, copies and transforms the
 * vertices, then hands the mesh and material to the object's own filter and renderer. The sources
 * are raw pointers, valid for that one combine. The merged mesh is kept and refilled in place, so
 * holders of its shared pointer see the new content.
 */
#include "platform/render/mesh_combiner.hpp"

#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {
namespace {

struct Source {
  const Mesh* mesh;
  Mat4 toCombined;
  Vec4 tint;
};

// Depth first in child order; a child with its own combiner stands for its whole subtree.
void Gather(const GameObject& object, bool includeHidden, const Mat4& worldToCombined, bool bake,
            std::vector<Source>& out, std::vector<MeshRenderer*>& renderers) {
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
    const GameObject& child = *object.GetChild(i);
    // Skips the child's whole subtree as well, since the recursion below is not reached.
    if (!includeHidden && !child.IsActiveInHierarchy()) continue;
    const MeshFilter* filter = child.GetComponent<MeshFilter>();
    MeshRenderer* renderer = child.GetComponent<MeshRenderer>();
    if (filter != nullptr && filter->GetMesh() != nullptr && !filter->GetMesh()->indices.empty()) {
      Vec4 tint(1.0f);
      if (bake && renderer != nullptr && renderer->GetMaterial() != nullptr) tint = renderer->GetMaterial()->color;
      // The product takes the child's vertices through world space into the combiner's: without
      // rotation or scale, a child at x = 12 under a combiner at x = 10 lands at x = 2.
      out.push_back({filter->GetMesh().get(), worldToCombined * child.GetLocalToWorld(), tint});
      if (renderer != nullptr) renderers.push_back(renderer);
    }
    // Such a child was added above through its own filter, so it has to combine before its parent
    // for its subtree to show up.
    if (child.GetComponent<MeshCombiner>() == nullptr) Gather(child, includeHidden, worldToCombined, bake, out, renderers);
  }
}

}  // namespace

// The mesh and the counter stay at their defaults: with a shared mesh, each owner's combine would
// overwrite the other's result.
MeshCombiner::MeshCombiner(const MeshCombiner& other)
    : Copyable(other),
      m_material(other.m_material),
      m_disableChildren(other.m_disableChildren),
      m_includeHidden(other.m_includeHidden),
      m_bakeColors(other.m_bakeColors) {}

void MeshCombiner::SetMaterial(std::shared_ptr<Material> material) {
  m_material = std::move(material);
  // Before the first combine a renderer here may be drawing something else, so it keeps its
  // material until Combine sets it.
  if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>(); renderer != nullptr && m_mesh != nullptr) {
    renderer->SetMaterial(m_material);
  }
}

std::size_t MeshCombiner::Combine() {
  ++m_combines;
  GameObject& self = GetGameObject();
  std::vector<Source> sources;
  std::vector<MeshRenderer*> renderers;
  // Starts at the children, so the object's own mesh, which holds the last result, is not fed back
  // in. Renderers switched off by an earlier combine do not matter, as Gather goes by the filters.
  Gather(self, m_includeHidden, self.GetWorldToLocal(), m_bakeColors, sources, renderers);

  if (m_mesh == nullptr) m_mesh = std::make_shared<Mesh>();
  Mesh& out = *m_mesh;
  std::size_t vertexCount = 0, indexCount = 0;
  bool colored = m_bakeColors;
  for (const Source& s : sources) {
    vertexCount += s.mesh->positions.size();
    indexCount += s.mesh->indices.size();
    // One coloured source is enough to give every merged vertex a colour; the others are filled in
    // with white, so the arrays stay the same length.
    colored = colored || !s.mesh->colors.empty();
  }
  // clear() keeps the capacity, so a recombine of the same size allocates nothing.
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.colors.clear();
  out.indices.clear();
  out.positions.reserve(vertexCount);
  out.normals.reserve(vertexCount);
  out.uvs.reserve(vertexCount);
  if (colored) out.colors.reserve(vertexCount);
  out.indices.reserve(indexCount);
  for (const Source& s : sources) {
    const Mesh& mesh = *s.mesh;
    // Indices count from the start of their own mesh: after a first mesh of 24 vertices, index 0
    // of the second becomes 24.
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(s.toCombined)));
    for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
      out.positions.push_back(Vec3(s.toCombined * Vec4(mesh.positions[v], 1.0f)));
      out.normals.push_back(v < mesh.normals.size() ? Normalize(normalMatrix * mesh.normals[v]) : axis::kUp);
      out.uvs.push_back(v < mesh.uvs.size() ? mesh.uvs[v] : Vec2(0.0f));
      if (colored) out.colors.push_back((v < mesh.colors.size() ? mesh.colors[v] : Vec4(1.0f)) * s.tint);
    }
    // A mirroring transform turns the faces inside out unless the winding flips with it.
    const bool mirrored = glm::determinant(glm::mat3(s.toCombined)) < 0.0f;
    // Leftover indices that make no full triangle are dropped: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
      out.indices.insert(out.indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
    }
  }
  out.MarkChanged();

  auto* filter = self.GetComponent<MeshFilter>();
  if (filter == nullptr) filter = &self.AddComponent<MeshFilter>();
  filter->SetMesh(m_mesh);
  auto* renderer = self.GetComponent<MeshRenderer>();
  if (renderer == nullptr) renderer = &self.AddComponent<MeshRenderer>();
  renderer->SetMaterial(m_material);
  if (m_disableChildren) {
    for (MeshRenderer* child : renderers) child->SetEnabled(false);
  }
  return out.GetTriangleCount();
}

}  // namespace platform

/*
 * Draws a frame with OpenGL: the shadow map, the opaque scene, the sky, see-through batches,
 * particles and finally the 2D overlay. Render sets that order. MeshOf, PackOf and TextureOf make
 * GPU copies on first use and refill them when the source's version changes. DrawBatches serves
 * both the lit and the shadow pass and picks, batch by batch, between a plain program that takes
 * the pose from vertex attributes and a packed one that takes it from a texture. The steps share
 * GL state such as the depth mask, blending and the program in use, so their order and the resets
 * at their ends matter. A current GL context is needed from Init to destruction.
 */
#include "platform/render/gl/gl_backend.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <string>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "platform/log/log.hpp"
#include "platform/render/gl/gl_program.hpp"
#include "platform/render/gl/gl_shaders.hpp"

namespace platform::gl {
namespace {

// A matrix attribute fills four locations, one per column, so this one covers 4 to 7.
constexpr GLuint kModelAttribute = 4;
// May share location 4 with the matrix because packed vertex arrays carry no model matrix.
constexpr GLuint kSlotAttribute = 4;
// Position 3, normal 3, texture coordinate 2 and colour 4; AppendVertices and MakeVertexArray both
// rely on this layout.
constexpr int kVertexFloats = 12;
// A packed vertex carries its item's slot after its own floats.
constexpr int kPackedVertexFloats = kVertexFloats + 1;
// Poses in one row of a pose texture (four texels each); the texture grows by rows.
constexpr int kPosesPerRow = 256;
// The texture unit of the pose texture (0: the material's texture, 1: the shadow map).
constexpr GLint kPoseUnit = 2;
// The colour of the bars beside a picture narrower than its window: near black, so they read as
// the screen's frame rather than as part of the game.
constexpr Vec3 kBars{0.04f, 0.04f, 0.05f};

// GPU copy of one mesh. The weak owner lets the mesh die while it is cached, and a zero `vao`
// means that nothing has been made yet.
struct GpuMesh {
  std::weak_ptr<Mesh> owner;
  std::uint64_t version = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

// The vertices of a packed batch's meshes in one buffer, kept while the same meshes come again.
struct PackedMesh {
  // Holding the meshes keeps their addresses from being reused, so comparing pointers is enough to
  // recognise them.
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::uint64_t> versions;
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

// Where the material of a batch goes in one program (-1 where a program has no such input).
struct MaterialInputs {
  // GL ignores a uniform set at location -1, so DrawBatches can set these without asking whether
  // the program has them.
  GLint color = -1, emission = -1, textured = -1, shadowed = -1, poseBase = -1;
};

// A pass's program for lone and instanced draws and the one for packed draws, built from one
// vertex and one fragment shader, with where each takes the material.
struct Programs {
  // The two programs keep separate uniform values, so whatever is set for a pass has to be set in
  // both.
  Program plain, packed;
  MaterialInputs plainInputs, packedInputs;
};

// One scene pass (lit or shadow): its programs, the texture that hands the packed items' poses
// to the packed program, and the packed meshes.
struct Pass {
  Programs programs;
  GLuint poses = 0;
  // Rows the pose texture has storage for; it grows and does not shrink.
  int poseRows = 0;
  // Ordered by use within the frame: the n-th packed batch of the pass takes the n-th pack.
  std::vector<PackedMesh> packs;
  // Packs drawn this frame; the ones past them are let go at its end, with the meshes they hold.
  std::size_t packsUsed = 0;
};

// Appends the mesh's vertices as the vertex buffers hold them; with `slot`, each one ends with it.
void AppendVertices(const Mesh& mesh, const int* slot, std::vector<float>& out) {
  // The positions decide the vertex count. Where another list is shorter, its values fall back to
  // an up normal, a zero texture coordinate and white.
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i];
    const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : axis::kUp;
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.0f);
    const Vec4 c = i < mesh.colors.size() ? mesh.colors[i] : Vec4(1.0f);
    out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    // The slot's bits are stored unchanged, not converted to a float value, because the attribute
    // reads them back as an integer.
    if (slot != nullptr) out.push_back(std::bit_cast<float>(*slot));
  }
}

// Makes a vertex array over fresh vertex and index buffers laid out as AppendVertices writes
// them (`packed`: with the slot as an integer attribute).
void MakeVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo, bool packed) {
  // Leaves the vertex array and its vertex buffer bound, so that the caller can upload straight
  // away.
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding. This is why
  // callers that refill an existing one bind the vertex buffer again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  const GLsizei stride = (packed ? kPackedVertexFloats : kVertexFloats) * static_cast<GLsizei>(sizeof(float));
  // Must follow the order AppendVertices writes. The attributes start at bytes 0, 12, 24 and 32 of
  // a 48-byte vertex; the slot of a packed one sits at byte 48 and makes the vertex 52 bytes long.
  const GLint sizes[] = {3, 3, 2, 4};
  std::size_t offset = 0;
  for (GLuint a = 0; a < 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(sizes[a]);
  }
  if (packed) {
    glEnableVertexAttribArray(kSlotAttribute);
    glVertexAttribIPointer(kSlotAttribute, 1, GL_INT, stride, reinterpret_cast<void*>(offset * sizeof(float)));
  }
}

void DeleteVertexArray(GLuint vao, GLuint vbo, GLuint ibo) {
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
}

// Looked up once after building, so that DrawBatches needs no lookup by name for each batch.
MaterialInputs InputsOf(const Program& program) {
  return {program.Uniform("uColor"), program.Uniform("uEmission"), program.Uniform("uTextured"),
          program.Uniform("uShadowed"), program.Uniform("uPoseBase")};
}

// Builds the two programs of a pass from one vertex and one fragment shader, each after `defines`.
bool BuildPrograms(Programs& programs, const std::string& name, const std::string& defines, const char* vertex,
                   const char* fragment) {
  // The pose code goes in front of a common vertex shader, so the two programs differ only in
  // where the pose comes from.
  const std::string plain = defines + shaders::kInstancedPose + vertex;
  // The shader gets its row length from the constant that also shapes the upload, so the two
  // cannot drift apart.
  const std::string packed = defines + "#define POSES_PER_ROW " + std::to_string(kPosesPerRow) + "\n" + shaders::kPackedPose + vertex;
  const std::string shading = defines + fragment;
  if (!programs.plain.Build(name.c_str(), plain.c_str(), shading.c_str()) ||
      !programs.packed.Build((name + " packed").c_str(), packed.c_str(), shading.c_str())) {
    return false;
  }
  programs.plainInputs = InputsOf(programs.plain);
  programs.packedInputs = InputsOf(programs.packed);
  // glUniform1i acts on the program in use. The sampler's unit is kept by the program, so setting
  // it once is enough.
  programs.packed.Use();
  glUniform1i(programs.packed.Uniform("uPoses"), kPoseUnit);
  return true;
}

// Builds a pass's programs and its pose texture.
bool BuildPass(Pass& pass, const std::string& name, const std::string& defines, const char* vertex, const char* fragment) {
  if (!BuildPrograms(pass.programs, name, defines, vertex, fragment)) return false;
  // Storage comes later, in UploadPoses, once the number of poses is known.
  glGenTextures(1, &pass.poses);
  glBindTexture(GL_TEXTURE_2D, pass.poses);
  // Poses must not be blended with their neighbours. The default minifying filter would also
  // expect mipmaps, and without them the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// The lit shaders' switches: with sun shadows and point lights, or (lean) with neither, which
// spares every pixel of a frame that has none their lookups and the varyings they take.
std::string LitDefines(bool lean) {
  // The light count is the constant that bounds the arrays in SetPointLights, which keeps shader
  // and upload in step.
  return "#define SUN_SHADOWS " + std::string(lean ? "0" : "1") + "\n#define MAX_POINT_LIGHTS " +
         std::to_string(lean ? 0 : kMaxPointLights) + "\n";
}

// The upload of one texture and the version it was made from; an `id` of 0 means none yet.
struct GpuTexture {
  std::uint64_t version = 0;
  GLuint id = 0;
};

// Owns its GL objects by their raw names, and the destructor gives them back. Caches are filled
// while drawing, so the first frame that shows a mesh or texture pays for its upload.
class Backend final : public RenderBackend {
 public:
  ~Backend() override;
  bool Init();
  [[nodiscard]] const char* GetName() const override { return "gl"; }
  [[nodiscard]] std::string GetRendererName() const override {
    // glGetString can return null, from which a std::string must not be built.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "";
  }
  void Render(const FrameData& frame) override;
  bool ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) override;

 private:
  GpuMesh& MeshOf(const std::shared_ptr<Mesh>& mesh);
  const PackedMesh& PackOf(Pass& pass, std::span<const DrawItem> items);
  static void ForgetUnusedPacks(Pass& pass);
  void UploadPoses(Pass& pass, const std::vector<DrawItem>& items, std::span<const DrawBatch> batches);
  GLuint TextureOf(const Texture* texture);
  void DrawBatches(Pass& pass, const Programs& programs, const std::vector<DrawItem>& items, std::span<const DrawBatch> batches,
                   bool lit);
  void SetModelAttributes(bool instanced, const Mat4* single);
  void RenderShadowMap(const FrameData& frame);
  void RenderSky(const FrameData& frame);
  void UseLit(const FrameData& frame);
  void SetLitInputs(const Program& program, const FrameData& frame) const;
  static void SetPointLights(const Program& program, std::span<const PointLightInstance> lights);
  GLuint SceneTarget(int width, int height);
  void RenderParticles(const FrameData& frame);
  void RenderOverlay(const FrameData& frame);
  void ForgetExpiredMeshes();

  Pass m_litPass, m_shadowPass;
  // The lit programs for a frame with neither sun shadows nor point lights (sharing the lit
  // pass's packs and poses), and the ones this frame draws with.
  Programs m_leanLit;
  // Chosen by UseLit, which therefore has to run before the lit batches are drawn.
  const Programs* m_lit = nullptr;
  Program m_sky, m_particle, m_flat, m_plain, m_stretch;
  std::unordered_map<const Mesh*, GpuMesh> m_meshes;
  std::unordered_map<const Texture*, GpuTexture> m_textures;
  // Scratch vectors kept as members so that their memory is reused; each user clears them first.
  std::vector<float> m_staging;
  std::vector<std::uint32_t> m_packedIndices;
  std::vector<Mat4> m_models;
  GLuint m_instanceBuffer = 0;
  // Has no attributes. Core GL refuses to draw without a bound vertex array, so the sky and the
  // stretch, whose shaders take no vertex input, bind this one.
  GLuint m_emptyVao = 0;
  GLuint m_particleVao = 0, m_particleBuffer = 0;
  GLuint m_flatVao = 0, m_flatVbo = 0, m_flatIbo = 0;
  GLuint m_white = 0;
  GLuint m_shadowFbo = 0, m_shadowDepth = 0;
  // The smaller picture the scene is drawn into when the frame asks for a render scale below 1.
  GLuint m_sceneFbo = 0, m_sceneColor = 0, m_sceneDepth = 0;
  int m_sceneWidth = 0, m_sceneHeight = 0;
  // Side length of the current shadow map, 0 until a frame first asks for shadows.
  int m_shadowSize = 0;
  bool m_shadowsThisFrame = false;
  std::uint64_t m_frames = 0;
};

// GL skips the name 0 when deleting, so this also works after an Init that stopped halfway. The
// lean programs borrow the lit pass's poses and packs, so those are released once, with the pass.
Backend::~Backend() {
  for (auto& [mesh, gpu] : m_meshes) DeleteVertexArray(gpu.vao, gpu.vbo, gpu.ibo);
  for (Pass* pass : {&m_litPass, &m_shadowPass}) {
    for (const PackedMesh& pack : pass->packs) DeleteVertexArray(pack.vao, pack.vbo, pack.ibo);
    glDeleteTextures(1, &pass->poses);
  }
  for (auto& [texture, gpu] : m_textures) glDeleteTextures(1, &gpu.id);
  const GLuint buffers[] = {m_instanceBuffer, m_particleBuffer, m_flatVbo, m_flatIbo};
  glDeleteBuffers(4, buffers);
  const GLuint arrays[] = {m_emptyVao, m_particleVao, m_flatVao};
  glDeleteVertexArrays(3, arrays);
  glDeleteTextures(1, &m_white);
  glDeleteTextures(1, &m_shadowDepth);
  glDeleteFramebuffers(1, &m_shadowFbo);
  glDeleteTextures(1, &m_sceneColor);
  glDeleteRenderbuffers(1, &m_sceneDepth);
  glDeleteFramebuffers(1, &m_sceneFbo);
}

bool Backend::Init() {
  // The version is ten times the major number plus the minor one: 3.3 reads as 33.
  if (epoxy_gl_version() < (epoxy_is_desktop_gl() ? 33 : 30)) {
    Log::Error("OpenGL " + std::to_string(epoxy_gl_version()) + " is too old: 3.3 (or GLES 3.0) is needed");
    return false;
  }
  // Stops at the first program that fails to build; CreateBackend then discards the whole backend.
  if (!BuildPass(m_litPass, "lit", LitDefines(false), shaders::kLitVertex, shaders::kLitFragment) ||
      !BuildPrograms(m_leanLit, "lean lit", LitDefines(true), shaders::kLitVertex, shaders::kLitFragment) ||
      !BuildPass(m_shadowPass, "shadow", "", shaders::kShadowVertex, shaders::kShadowFragment) ||
      !m_sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment) ||
      !m_particle.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment) ||
      !m_flat.Build("flat", shaders::kFlatVertex, shaders::kFlatFragment) ||
      !m_plain.Build("plain", shaders::kFlatVertex, shaders::kPlainFragment) ||
      !m_stretch.Build("stretch", shaders::kStretchVertex, shaders::kStretchFragment)) {
    return false;
  }
  glGenBuffers(1, &m_instanceBuffer);
  glGenVertexArrays(1, &m_emptyVao);

  glGenVertexArrays(1, &m_particleVao);
  glGenBuffers(1, &m_particleBuffer);
  glBindVertexArray(m_particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_particleBuffer);
  const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
  glEnableVertexAttribArray(0);
  // Strides and offsets come from ParticleInstance, so a change to it must keep four floats from
  // `position` on, four from `color` and three from `stretch`.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleInstance, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleInstance, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleInstance, stretch)));
  // These advance once per instance, not per vertex: one record describes a whole particle.
  for (GLuint a = 0; a < 3; ++a) glVertexAttribDivisor(a, 1);

  glGenVertexArrays(1, &m_flatVao);
  glGenBuffers(1, &m_flatVbo);
  glGenBuffers(1, &m_flatIbo);
  // The index buffer bound below becomes part of this vertex array, so the array has to be bound
  // first.
  glBindVertexArray(m_flatVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_flatVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_flatIbo);
  const auto flatStride = static_cast<GLsizei>(sizeof(Vertex2D));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, flatStride, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, flatStride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, flatStride, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);

  // Stands in for a missing texture: multiplying by white leaves a tint unchanged. RenderOverlay
  // also recognises untextured commands by this name.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &m_white);
  glBindTexture(GL_TEXTURE_2D, m_white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

GpuMesh& Backend::MeshOf(const std::shared_ptr<Mesh>& mesh) {
  // Adds an empty entry for a mesh not seen before; its zero `vao` then leads to the creation
  // below.
  GpuMesh& gpu = m_meshes[mesh.get()];
  // A freed mesh's address can come back as a new mesh: the owner check catches that.
  if (gpu.vao != 0 && gpu.version == mesh->GetVersion() && gpu.owner.lock() == mesh) return gpu;
  if (gpu.vao == 0) {
    MakeVertexArray(gpu.vao, gpu.vbo, gpu.ibo, false);
  } else {
    // The index upload below goes to the buffer of the bound vertex array. Without this line it
    // would overwrite the indices of whichever mesh was drawn last.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  }
  gpu.owner = mesh;
  gpu.version = mesh->GetVersion();
  m_staging.clear();
  AppendVertices(*mesh, nullptr, m_staging);
  // glBufferData replaces the storage, so a changed mesh may have more or fewer vertices than
  // before.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_staging.size() * sizeof(float)), m_staging.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
  return gpu;
}

// Matches packs to batches by their order in the frame, so a steady scene finds its packs ready. A
// batch added or dropped early in the list shifts the later ones and has them rebuilt. The
// returned reference is good until the next call, which may grow the vector.
const PackedMesh& Backend::PackOf(Pass& pass, std::span<const DrawItem> items) {
  if (pass.packs.size() <= pass.packsUsed) pass.packs.resize(pass.packsUsed + 1);
  PackedMesh& pack = pass.packs[pass.packsUsed++];
  // Poses are left out of the comparison: they travel in the pose texture, so items can move
  // without a rebuild.
  const auto same = [&pack, items] {
    if (pack.meshes.size() != items.size()) return false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (pack.meshes[i] != *items[i].mesh || pack.versions[i] != (*items[i].mesh)->GetVersion()) return false;
    }
    return true;
  };
  if (pack.vao != 0 && same()) return pack;
  if (pack.vao == 0) {
    MakeVertexArray(pack.vao, pack.vbo, pack.ibo, true);
  } else {
    glBindVertexArray(pack.vao);
    glBindBuffer(GL_ARRAY_BUFFER, pack.vbo);
  }
  pack.meshes.clear();
  pack.versions.clear();
  m_staging.clear();
  m_packedIndices.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Mesh& mesh = **items[i].mesh;
    // Floats so far divided by 13 gives the vertices so far. After a first mesh of 24 vertices
    // (312 floats) the second one's index 5 becomes 29.
    const auto base = static_cast<std::uint32_t>(m_staging.size() / kPackedVertexFloats);
    // The item's place in the batch, which matches the order in which UploadPoses lists the poses.
    const int slot = static_cast<int>(i);
    AppendVertices(mesh, &slot, m_staging);
    for (const std::uint32_t index : mesh.indices) m_packedIndices.push_back(base + index);
    pack.meshes.push_back(*items[i].mesh);
    pack.versions.push_back(mesh.GetVersion());
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_staging.size() * sizeof(float)), m_staging.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_packedIndices.size() * sizeof(std::uint32_t)),
               m_packedIndices.data(), GL_DYNAMIC_DRAW);
  pack.indexCount = static_cast<GLsizei>(m_packedIndices.size());
  return pack;
}

// Call once per frame, after the pass's last DrawBatches: it also rewinds the counter that PackOf
// advances. In a frame without shadows the shadow pass uses no packs, so its whole set is
// released.
void Backend::ForgetUnusedPacks(Pass& pass) {
  for (std::size_t i = pass.packsUsed; i < pass.packs.size(); ++i) {
    DeleteVertexArray(pass.packs[i].vao, pass.packs[i].vbo, pass.packs[i].ibo);
  }
  pass.packs.resize(std::min(pass.packs.size(), pass.packsUsed));
  pass.packsUsed = 0;
}

// Gathers the poses of the packed batches in batch order. DrawBatches adds up `poseBase` in that
// same order, and the two have to agree.
void Backend::UploadPoses(Pass& pass, const std::vector<DrawItem>& items, std::span<const DrawBatch> batches) {
  m_models.clear();
  for (const DrawBatch& batch : batches) {
    if (!batch.packed) continue;
    for (std::uint32_t i = 0; i < batch.count; ++i) m_models.push_back(items[batch.first + i].model);
  }
  if (m_models.empty()) return;
  // Rounds up to whole rows: 300 poses need (300 + 255) / 256 = 2. Pose 299 then lies in row 1,
  // column 43, at texels 172 to 175.
  const int rows = static_cast<int>((m_models.size() + kPosesPerRow - 1) / kPosesPerRow);
  // The upload reads complete rows, so the last one is filled up with identity matrices; otherwise
  // GL would read past the vector's end.
  m_models.resize(static_cast<std::size_t>(rows) * kPosesPerRow, Mat4(1.0f));
  glActiveTexture(GL_TEXTURE0 + kPoseUnit);
  glBindTexture(GL_TEXTURE_2D, pass.poses);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A Mat4 is four columns of four floats: one pose is four RGBA texels side by side.
  if (rows > pass.poseRows) {
    pass.poseRows = rows;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kPosesPerRow * 4, rows, 0, GL_RGBA, GL_FLOAT, m_models.data());
  } else {
    // The existing storage is large enough. Rows below the uploaded ones keep old poses, which no
    // batch of this call refers to.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPosesPerRow * 4, rows, GL_RGBA, GL_FLOAT, m_models.data());
  }
  // TextureOf and the material code bind on the active unit, so unit 0 has to be active again.
  glActiveTexture(GL_TEXTURE0);
}

// Uploading binds the texture to the active unit, while a cached hit binds nothing, so callers
// bind the result themselves.
GLuint Backend::TextureOf(const Texture* texture) {
  if (texture == nullptr || texture->width <= 0 || texture->height <= 0) return m_white;
  GpuTexture& gpu = m_textures[texture];
  // The version decides whether to upload again. A font atlas that gained a glyph comes here with
  // a higher version and is sent whole.
  if (gpu.id != 0 && gpu.version == texture->version) return gpu.id;
  if (gpu.id == 0) glGenTextures(1, &gpu.id);
  gpu.version = texture->version;
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels.data());
  const GLint filter = texture->smooth ? GL_LINEAR : GL_NEAREST;
  // No mipmaps are made, so the minifying filter has to be one that does not need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return gpu.id;
}

// When instanced, the instance buffer must be bound to GL_ARRAY_BUFFER, because
// glVertexAttribPointer records the buffer bound at that moment. `single` is read only in the
// other case.
void Backend::SetModelAttributes(bool instanced, const Mat4* single) {
  for (GLuint c = 0; c < 4; ++c) {
    const GLuint a = kModelAttribute + c;
    if (instanced) {
      glEnableVertexAttribArray(a);
      // One column per location, at byte offsets 0, 16, 32 and 48 of the matrix.
      glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), reinterpret_cast<void*>(sizeof(Vec4) * c));
      glVertexAttribDivisor(a, 1);
    } else {
      // With the array off, the attribute reads this constant: one shader serves both paths.
      glDisableVertexAttribArray(a);
      glVertexAttrib4fv(a, glm::value_ptr((*single)[static_cast<int>(c)]));
    }
  }
}

void Backend::DrawBatches(Pass& pass, const Programs& programs, const std::vector<DrawItem>& items,
                          std::span<const DrawBatch> batches, bool lit) {
  // Has to come before the loop: it fills the pose texture for the whole call, and it uses
  // m_models, which instanced batches overwrite later.
  UploadPoses(pass, items, batches);
  // Remembers the program in use, so that a run of batches of one kind does not switch needlessly.
  const Program* current = &programs.plain;
  current->Use();
  int poseBase = 0;
  for (const DrawBatch& batch : batches) {
    const Program& program = batch.packed ? programs.packed : programs.plain;
    if (&program != current) {
      current = &program;
      current->Use();
    }
    const MaterialInputs& in = batch.packed ? programs.packedInputs : programs.plainInputs;
    // The first item speaks for the whole batch in mesh, material and shadow flag, so a batch must
    // not mix materials.
    const DrawItem& head = items[batch.first];
    // The shadow pass writes depth alone and needs no material, blending or textures.
    if (lit) {
      const Material& m = *head.material;
      glUniform4fv(in.color, 1, glm::value_ptr(m.color));
      glUniform3fv(in.emission, 1, glm::value_ptr(m.emission));
      glUniform1f(in.textured, m.texture != nullptr ? 1.0f : 0.0f);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, TextureOf(m.texture.get()));
      // The flag also depends on the frame: without a shadow map from this frame, a receiver is
      // drawn unshadowed.
      glUniform1f(in.shadowed, head.receiveShadows && m_shadowsThisFrame ? 1.0f : 0.0f);
      const bool blend = m.IsSeeThrough();
      if (blend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      } else {
        glDisable(GL_BLEND);
      }
      // See-through surfaces test depth but do not write it, so they do not hide what is blended
      // in after them.
      glDepthMask(blend ? GL_FALSE : GL_TRUE);
    }
    if (batch.packed) {
      const PackedMesh& pack = PackOf(pass, std::span(items).subspan(batch.first, batch.count));
      // Tells the shader where the batch's poses begin: packed batches of 3 and 5 items start at 0
      // and 3.
      glUniform1i(in.poseBase, poseBase);
      poseBase += static_cast<int>(batch.count);
      glBindVertexArray(pack.vao);
      glDrawElements(GL_TRIANGLES, pack.indexCount, GL_UNSIGNED_INT, nullptr);
      continue;
    }
    const GpuMesh& gpu = MeshOf(*head.mesh);
    glBindVertexArray(gpu.vao);
    if (batch.instanced) {
      // Safe to reuse here because UploadPoses has already handed its contents to GL.
      m_models.clear();
      for (std::uint32_t i = 0; i < batch.count; ++i) m_models.push_back(items[batch.first + i].model);
      glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
      // Fresh storage for each batch, so that GL need not wait for a draw still reading the
      // previous matrices.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_models.size() * sizeof(Mat4)), m_models.data(), GL_STREAM_DRAW);
      SetModelAttributes(true, nullptr);
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
    } else {
      // Neither packed nor instanced: one draw per item, with its matrix as a constant attribute.
      for (std::uint32_t i = 0; i < batch.count; ++i) {
        SetModelAttributes(false, &items[batch.first + i].model);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
      }
    }
  }
  // glClear obeys the depth mask, so a mask left off would keep the next depth clear from working.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void Backend::RenderShadowMap(const FrameData& frame) {
  // The map is made on the first frame with shadows and its storage is replaced when the requested
  // size changes; otherwise it is reused.
  if (m_shadowSize != frame.shadowMapSize) {
    if (m_shadowFbo == 0) {
      glGenFramebuffers(1, &m_shadowFbo);
      glGenTextures(1, &m_shadowDepth);
    }
    m_shadowSize = frame.shadowMapSize;
    glBindTexture(GL_TEXTURE_2D, m_shadowDepth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_shadowSize, m_shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Together with the comparison mode set below, linear filtering typically blends the results
    // of neighbouring depth comparisons, which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup now returns the outcome of comparing a reference depth with the stored one instead
    // of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowDepth, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has no colour attachment, so drawing and reading colour are switched off for
    // it.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
  glViewport(0, 0, m_shadowSize, m_shadowSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Both sides of a surface cast shadows, so thin or open meshes block the light whichever way
  // they face.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, so that a lit surface does not shadow
  // itself through rounding.
  glPolygonOffset(1.5f, 2.0f);
  for (const Program* program : {&m_shadowPass.programs.plain, &m_shadowPass.programs.packed}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
  }
  DrawBatches(m_shadowPass, m_shadowPass.programs, frame.casters, frame.casterBatches, false);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Backend::RenderSky(const FrameData& frame) {
  const SkyMaterial& sky = *frame.settings->sky;
  // Drawn after the opaque scene at the far plane: only the pixels nothing covers are shaded.
  glEnable(GL_DEPTH_TEST);
  // Cleared depth equals the far plane's depth, so a strict less-than test would reject the sky
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  m_sky.Use();
  const Mat4 inverse = glm::inverse(frame.projection * frame.view);
  glUniformMatrix4fv(m_sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(m_sky.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
  glUniform3fv(m_sky.Uniform("uZenith"), 1, glm::value_ptr(sky.zenith));
  glUniform3fv(m_sky.Uniform("uHorizon"), 1, glm::value_ptr(sky.horizon));
  glUniform3fv(m_sky.Uniform("uGround"), 1, glm::value_ptr(sky.ground));
  glUniform3fv(m_sky.Uniform("uSunColor"), 1, glm::value_ptr(sky.sunColor));
  glUniform3fv(m_sky.Uniform("uSunDirection"), 1, glm::value_ptr(Normalize(frame.sunDirection)));
  // The size is given in degrees: 2 becomes about 0.035 radians.
  glUniform2f(m_sky.Uniform("uSun"), glm::radians(sky.sunSize), sky.sunGlow);
  glBindVertexArray(m_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Sets up state as well as uniforms, so Render calls it again after the sky, which changes the
// program and runs with culling off.
void Backend::UseLit(const FrameData& frame) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The view matrix mirrors Z, so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  // The lean programs serve only when the frame has neither shadows nor point lights; one of the
  // two is enough for the full ones.
  m_lit = frame.shadows || !frame.pointLights.empty() ? &m_litPass.programs : &m_leanLit;
  SetLitInputs(m_lit->packed, frame);
  SetLitInputs(m_lit->plain, frame);
  // Unit 1 is where `uShadowMap` looks. Without shadows it is unbound, so a map from an earlier
  // frame does not linger there.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, frame.shadows ? m_shadowDepth : 0);
  glActiveTexture(GL_TEXTURE0);
}

void Backend::SetLitInputs(const Program& program, const FrameData& frame) const {
  program.Use();
  const RenderSettings& s = *frame.settings;
  const Mat4 viewProjection = frame.projection * frame.view;
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.lightViewProjection));
  glUniform3fv(program.Uniform("uSunDirection"), 1, glm::value_ptr(Normalize(frame.sunDirection)));
  glUniform3fv(program.Uniform("uSunColor"), 1, glm::value_ptr(frame.sunColor));
  glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(s.ambient));
  glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
  // With a sky the fog takes its horizon colour, so distant objects fade into the backdrop; the
  // fog colour setting then has no effect.
  const Vec3 fogColor = s.sky != nullptr ? s.sky->horizon : s.fogColor;
  glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(fogColor));
  glUniform3f(program.Uniform("uFog"), s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f);
  glUniform1i(program.Uniform("uTexture"), 0);
  glUniform1i(program.Uniform("uShadowMap"), 1);
  // Width of one shadow texel in texture coordinates, 1 / 2048 for a map of 2048; 0 while no map
  // exists avoids a division by zero.
  glUniform1f(program.Uniform("uShadowTexel"), m_shadowSize > 0 ? 1.0f / static_cast<float>(m_shadowSize) : 0.0f);
  SetPointLights(program, frame.pointLights);
}

void Backend::SetPointLights(const Program& program, std::span<const PointLightInstance> lights) {
  // Lights beyond the limit are dropped from the end of the list, so the frame's order decides
  // which ones shine.
  const auto count = std::min(lights.size(), static_cast<std::size_t>(kMaxPointLights));
  std::array<Vec4, kMaxPointLights> places{};
  std::array<Vec3, kMaxPointLights> colors{};
  for (std::size_t i = 0; i < count; ++i) {
    places[i] = Vec4(lights[i].position, lights[i].range);
    colors[i] = lights[i].color;
  }
  // Sent even when it is 0; otherwise the program would keep the count of an earlier frame.
  glUniform1i(program.Uniform("uPointCount"), static_cast<GLint>(count));
  if (count == 0) return;
  glUniform4fv(program.Uniform("uPointPlace"), static_cast<GLsizei>(count), glm::value_ptr(places[0]));
  glUniform3fv(program.Uniform("uPointColor"), static_cast<GLsizei>(count), glm::value_ptr(colors[0]));
}

void Backend::RenderParticles(const FrameData& frame) {
  if (frame.particleBatches.empty()) return;
  m_particle.Use();
  const Mat4 viewProjection = frame.projection * frame.view;
  // The first two columns of this inverse are the camera's right and up directions in world space.
  const Mat4 cameraToWorld = glm::inverse(frame.view);
  glUniformMatrix4fv(m_particle.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(m_particle.Uniform("uCameraRight"), 1, glm::value_ptr(Vec3(cameraToWorld[0])));
  glUniform3fv(m_particle.Uniform("uCameraUp"), 1, glm::value_ptr(Vec3(cameraToWorld[1])));
  glUniform3fv(m_particle.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
  glBindVertexArray(m_particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_particleBuffer);
  // The particles of the whole frame go up in one buffer; the batches below are ranges of it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.particles.size() * sizeof(ParticleInstance)),
               frame.particles.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by the scene but write no depth, so they do not cut holes into one
  // another.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
  for (const ParticleBatch& batch : frame.particleBatches) {
    glBlendFunc(GL_SRC_ALPHA, batch.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // The base GL versions Init accepts have no draw call with a first instance, so the attribute
    // pointers are moved to the batch's first particle instead.
    const std::size_t base = batch.first * sizeof(ParticleInstance);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(ParticleInstance, position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(ParticleInstance, color)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(ParticleInstance, stretch)));
    // Four strip vertices make a quad; the attributes stay the same across them, so the shader has
    // to tell the corners apart by vertex index.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.count));
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void Backend::RenderOverlay(const FrameData& frame) {
  const DrawList2D& list = *frame.overlay;
  if (list.GetCommands().empty()) return;
  // Commands are painted in list order, later ones over earlier ones.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha gets its own factors so that the target's coverage stays right: half-transparent over
  // opaque gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // m_flat comes last on purpose: it stays in use for the sampler uniform below and matches the
  // initial value of `current`.
  for (const Program* program : {&m_plain, &m_flat}) {
    program->Use();
    glUniform2fv(program->Uniform("uPixelSize"), 1, glm::value_ptr(frame.pixelSize));
  }
  glUniform1i(m_flat.Uniform("uTexture"), 0);
  const Program* current = &m_flat;
  glBindVertexArray(m_flatVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_flatVbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.GetVertices().size() * sizeof(Vertex2D)),
               list.GetVertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_flatIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.GetIndices().size() * sizeof(std::uint32_t)),
               list.GetIndices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const DrawCommand2D& command : list.GetCommands()) {
    if (command.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // Clips are in the picture's pixels; the scissor counts from the window's corner.
      const Vec4 c = glm::round(command.clip) + Vec4(frame.origin, frame.origin);
      // GL rejects a negative size and would keep the previous scissor; clamping to 0 makes an
      // inverted clip draw nothing.
      glScissor(static_cast<GLint>(c.x), static_cast<GLint>(c.y), static_cast<GLsizei>(std::max(c.z - c.x, 0.0f)),
                static_cast<GLsizei>(std::max(c.w - c.y, 0.0f)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const GLuint texture = TextureOf(command.texture);
    // Untextured commands take the plain program, which is given no texture unit.
    const Program* program = texture == m_white ? &m_plain : &m_flat;
    if (program != current) {
      current = program;
      current->Use();
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(command.firstIndex * sizeof(std::uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// Drops GPU copies whose mesh is gone. A mesh held by a pack still counts as alive until that pack
// is released.
void Backend::ForgetExpiredMeshes() {
  for (auto it = m_meshes.begin(); it != m_meshes.end();) {
    GpuMesh& gpu = it->second;
    if (!gpu.owner.expired()) {
      ++it;
      continue;
    }
    DeleteVertexArray(gpu.vao, gpu.vbo, gpu.ibo);
    it = m_meshes.erase(it);
  }
}

// Storage is replaced only when the size changes. A cached hit binds nothing, so the caller binds
// the returned framebuffer; the filter is left to the stretch step in Render.
GLuint Backend::SceneTarget(int width, int height) {
  if (m_sceneFbo != 0 && width == m_sceneWidth && height == m_sceneHeight) return m_sceneFbo;
  if (m_sceneFbo == 0) {
    glGenFramebuffers(1, &m_sceneFbo);
    glGenTextures(1, &m_sceneColor);
    glGenRenderbuffers(1, &m_sceneDepth);
  }
  m_sceneWidth = width;
  m_sceneHeight = height;
  glBindTexture(GL_TEXTURE_2D, m_sceneColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The scene's depth is not sampled afterwards, so a renderbuffer does instead of a texture.
  glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_sceneColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
  return m_sceneFbo;
}

void Backend::Render(const FrameData& frame) {
  // Expired meshes are looked for on one frame in 120, since the search walks the whole cache.
  if (++m_frames % 120 == 0) ForgetExpiredMeshes();
  m_shadowsThisFrame = frame.shadows;
  // Comes first because the lit pass samples the map, and because it changes the framebuffer and
  // viewport that are set below.
  if (frame.shadows) RenderShadowMap(frame);
  const auto width = static_cast<GLsizei>(frame.pixelSize.x);
  const auto height = static_cast<GLsizei>(frame.pixelSize.y);
  const auto left = static_cast<GLint>(frame.origin.x);
  const auto bottom = static_cast<GLint>(frame.origin.y);
  const bool scaled = frame.hasCamera && frame.renderScale < 1.0f;
  // At a scale of 0.5, a picture of 1280 by 720 is drawn at 640 by 360. At least one pixel is
  // kept, as a tiny picture could round to 0.
  const GLsizei sceneWidth = scaled ? std::max(1, static_cast<int>(std::lround(frame.pixelSize.x * frame.renderScale))) : width;
  const GLsizei sceneHeight = scaled ? std::max(1, static_cast<int>(std::lround(frame.pixelSize.y * frame.renderScale))) : height;
  glDepthMask(GL_TRUE);
  const bool bars = frame.windowSize.x > frame.pixelSize.x || frame.windowSize.y > frame.pixelSize.y;
  // Clears the whole window, so that nothing from an earlier frame remains beside the picture.
  if (bars) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? SceneTarget(sceneWidth, sceneHeight) : 0);
  // Drawn straight into the window, the scene keeps to its rectangle: clears ignore the viewport.
  const GLint sceneLeft = scaled ? 0 : left;
  const GLint sceneBottom = scaled ? 0 : bottom;
  glViewport(sceneLeft, sceneBottom, sceneWidth, sceneHeight);
  glEnable(GL_SCISSOR_TEST);
  glScissor(sceneLeft, sceneBottom, sceneWidth, sceneHeight);
  const bool sky = frame.hasCamera && frame.settings->sky != nullptr;
  const Vec4 clear = frame.hasCamera ? frame.background : Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  // The sky covers every pixel the scene leaves, so then only depth needs clearing.
  glClear(sky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  if (frame.hasCamera) {
    // Opaque batches come first in the list, then the see-through ones, which blend over the sky.
    const std::span<const DrawBatch> batches(frame.batches);
    const auto seeThrough = std::find_if(batches.begin(), batches.end(), [&frame](const DrawBatch& b) {
      return frame.items[b.first].material->IsSeeThrough();
    });
    // Relies on the list's order: it counts the batches before the first see-through one, or the
    // whole list when there is none.
    const auto opaque = static_cast<std::size_t>(seeThrough - batches.begin());
    UseLit(frame);
    DrawBatches(m_litPass, *m_lit, frame.items, batches.first(opaque), true);
    // The sky's triangle need not follow the winding of the meshes.
    glDisable(GL_CULL_FACE);
    if (sky) {
      RenderSky(frame);
      UseLit(frame);
    }
    // Must follow the sky: these batches write no depth, so a sky drawn later would paint over
    // them.
    DrawBatches(m_litPass, *m_lit, frame.items, batches.subspan(opaque), true);
    glDisable(GL_CULL_FACE);
    RenderParticles(frame);
  }
  if (scaled) {
    // A scene a whole number of times smaller than the picture is stretched by repeating its
    // pixels: the city's edges stay sharp, and a software renderer spares the four-texel blend
    // of every picture pixel. Other sizes blend, so that no row or column comes out doubled.
    const bool whole = width % sceneWidth == 0 && height % sceneHeight == 0 && width / sceneWidth == height / sceneHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(left, bottom, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_stretch.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_sceneColor);
    const GLint filter = whole ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glUniform1i(m_stretch.Uniform("uScene"), 0);
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  // The overlay is drawn at the picture's full resolution, whatever the render scale.
  glViewport(left, bottom, width, height);
  RenderOverlay(frame);
  // Waits until both lit calls are done, because they share one run of packs.
  ForgetUnusedPacks(m_litPass);
  ForgetUnusedPacks(m_shadowPass);
}

bool Backend::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // GL counts rows from the bottom; pictures start at the top.
  rgba.resize(flipped.size());
  for (int y = 0; y < height; ++y) {
    // With a height of 3, row 0 of the result comes from row 2 of what GL returned.
    std::copy_n(&flipped[static_cast<std::size_t>(height - 1 - y) * row], row, &rgba[static_cast<std::size_t>(y) * row]);
  }
  // Alpha left over from blending would make parts of the saved picture transparent.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return glGetError() == GL_NO_ERROR;
}

}  // namespace

// Returns null when Init fails; what had been created by then is released by the destructor. The
// GL context must already be current.
std::unique_ptr<RenderBackend> CreateBackend() {
  auto backend = std::make_unique<Backend>();
  if (!backend->Init()) return nullptr;
  return backend;
}

}  // namespace platform::gl

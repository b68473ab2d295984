/*
 * Builds closed or flat meshes by appending vertices and then triangle indices to a fresh Mesh,
 * which each maker marks as changed once its arrays are full. Box and plane go through AddFace,
 * which settles the winding itself; sphere, cylinder side and caps add vertices first, then hand
 * their indices to AddTriangle with an outward hint. Positions, normals and texture coordinates
 * grow in step, so one index serves all three.
 */
#include "platform/render/primitive_meshes.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Appends one square face: `normal` points out, `u` and `v` span it (half-extents).
void AddFace(Mesh& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal, Vec2 uvScale) {
  // Taken before the corners go in, so the six indices point at this face's own four vertices even
  // when the mesh already holds others.
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Vec2& c : corners) {
    mesh.positions.push_back(center + u * c.x + v * c.y);
    mesh.normals.push_back(normal);
    // Corner offsets of -1 to 1 become 0 to 1 before scaling: with a scale of 4 the coordinates
    // run from 0 to 4.
    mesh.uvs.push_back((c * 0.5f + 0.5f) * uvScale);
  }
  // Wound so that the cross product of the edges is the outward normal.
  const bool outward = glm::dot(glm::cross(u, v), normal) > 0.0f;
  if (outward) {
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  } else {
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
}

// Appends a triangle, turned if needed so that it faces along `outward`.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
  const Vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
  // A triangle without area gives 0 here and keeps its given order.
  if (glm::dot(n, outward) >= 0.0f) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  } else {
    mesh.indices.insert(mesh.indices.end(), {a, c, b});
  }
}

std::uint32_t AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal);
  mesh.uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// A flat disc cap at height `y` of `radius`, facing `normalY` (+1 up, -1 down).
void AddCap(Mesh& mesh, float y, float radius, float normalY, int segments) {
  // A cone's pointed end has radius 0 and gets no cap.
  if (radius <= 0.0f) return;
  const Vec3 normal(0.0f, normalY, 0.0f);
  const std::uint32_t center = AddVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
  const std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    AddVertex(mesh, {radius * std::cos(a), y, radius * std::sin(a)}, normal,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) {
    // The last slice wraps round to the first rim vertex, since a cap's texture coordinates have
    // no seam.
    const auto j = static_cast<std::uint32_t>((i + 1) % segments);
    // Angles run from +X towards +Z, so centre, i, i + 1 faces down: the bottom cap keeps that
    // order and the top one is turned.
    AddTriangle(mesh, center, first + static_cast<std::uint32_t>(i), first + j, normal);
  }
}

}  // namespace

std::shared_ptr<Mesh> MakeBoxMesh(Vec3 size) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 h = size * 0.5f;
  for (int a = 0; a < 3; ++a) {
    for (const float sign : {1.0f, -1.0f}) {
      Vec3 normal(0.0f);
      normal[a] = sign;
      Vec3 u(0.0f), v(0.0f);
      u[(a + 1) % 3] = h[(a + 1) % 3];
      v[(a + 2) % 3] = h[(a + 2) % 3];
      // Size (2, 4, 6) with a = 1 and sign -1 gives centre (0, -2, 0), u = (0, 0, 3) and v = (1,
      // 0, 0).
      AddFace(*mesh, normal * h, u, v, normal, Vec2(1.0f));
    }
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MakePlaneMesh(Vec2 size, float tiles) {
  auto mesh = std::make_shared<Mesh>();
  AddFace(*mesh, Vec3(0.0f), Vec3(size.x * 0.5f, 0, 0), Vec3(0, 0, size.y * 0.5f), axis::kUp, Vec2(tiles));
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MakeSphereMesh(float radius, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  // 16 segments give 8 rings, so 9 rows of 17 vertices; 3 segments still get 2 rings.
  const int rings = std::max(segments / 2, 2);
  for (int r = 0; r <= rings; ++r) {
    const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    // Runs one past the last segment: the seam's vertices are doubled so that the texture ends at
    // 1 there instead of running back to 0.
    for (int s = 0; s <= segments; ++s) {
      const float azimuth = 2.0f * glm::pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
      AddVertex(*mesh, normal * radius, normal,
                {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const std::uint32_t a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + row;
      // Triangles at the poles collapse to a line; they are left out.
      const Vec3 out = mesh->positions[a] + mesh->positions[b + 1];
      if (r > 0) AddTriangle(*mesh, a, a + 1, b + 1, out);
      if (r < rings - 1) AddTriangle(*mesh, a, b + 1, b, out);
    }
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MakeCylinderMesh(float bottomRadius, float topRadius, float height, int segments) {
  auto mesh = std::make_shared<Mesh>();
  segments = std::max(segments, 3);
  const float h = height * 0.5f;
  // The side's normal leans by the slope of the side, so a cone shades round.
  const float slope = (bottomRadius - topRadius) / std::max(height, 1e-6f);
  for (int i = 0; i <= segments; ++i) {
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 radial(std::cos(a), 0.0f, std::sin(a));
    // Bottom radius 1, top 0 and height 2 give a slope of 0.5, and (1, 0.5) is square to the
    // side's direction (-1, 2).
    const Vec3 normal = glm::normalize(radial + Vec3(0.0f, slope, 0.0f));
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    AddVertex(*mesh, radial * bottomRadius + Vec3(0.0f, -h, 0.0f), normal, {u, 0.0f});
    AddVertex(*mesh, radial * topRadius + Vec3(0.0f, h, 0.0f), normal, {u, 1.0f});
  }
  for (int i = 0; i < segments; ++i) {
    // Vertices alternate bottom, top along the side, so each column starts at an even index.
    const auto b0 = static_cast<std::uint32_t>(2 * i);
    const std::uint32_t t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    const Vec3 out = mesh->normals[b0] + mesh->normals[b1];
    // An end of radius 0 has its vertices all in one point, so the triangle with its edge there is
    // left out.
    if (bottomRadius > 0.0f) AddTriangle(*mesh, b0, b1, t1, out);
    if (topRadius > 0.0f) AddTriangle(*mesh, b0, t1, t0, out);
  }
  AddCap(*mesh, -h, bottomRadius, -1.0f, segments);
  AddCap(*mesh, h, topRadius, 1.0f, segments);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace platform

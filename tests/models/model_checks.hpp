#pragma once
// Checks shared by the model tests: a template's children by name, in order, and that every part
// that should draw has a mesh to draw.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace test_support {

/// The names of `object`'s children, in order.
inline std::vector<std::string> ChildNames(const platform::GameObject& object) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) names.push_back(object.GetChild(i)->GetName());
  return names;
}

/// Whether `object` or any object below it draws a non-empty mesh.
inline bool DrawsSomething(const platform::GameObject& object) {
  const auto* filter = object.GetComponent<platform::MeshFilter>();
  if (filter != nullptr && object.GetComponent<platform::MeshRenderer>() != nullptr && filter->GetMesh() != nullptr &&
      filter->GetMesh()->GetTriangleCount() > 0) {
    return true;
  }
  for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
    if (DrawsSomething(*object.GetChild(i))) return true;
  }
  return false;
}

}  // namespace test_support

#pragma once
// What every monster's builder does: the monster's object holding its model, and its controller
// given the model and the model's check points with the reach each is placed for, grown with the
// model to world units.

#include <span>

#include "content/models/monster_models.hpp"
#include "monsters/monster_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"

namespace content {

/// Builds the monster `name` into `scene` from `buildModel`, whose check points are `points`; its
/// controller T, with the model, the check points and their radii.
template <class T>
T& BuildMonster(platform::Scene& scene, const char* name, platform::GameObject& (*buildModel)(platform::GameObject&),
                std::span<const CheckPoint> points) {
  platform::GameObject& root = scene.CreateObject(name);
  platform::GameObject& model = buildModel(root);
  T& monster = root.AddComponent<T>();
  monster._Model = &model;
  const platform::GameObject& holder = *model.GetChild(kCheckPointsChild);
  for (std::size_t i = 0; i < points.size(); ++i) {
    monster._CheckPosition.push_back(holder.GetChild(i));
    monster._Radius.push_back(points[i].radius * model.GetLocalScale().x);
  }
  return monster;
}

}  // namespace content

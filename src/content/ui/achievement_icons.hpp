#pragma once
// The achievement icons, drawn from shapes and registered as textures under "Achievement Icon/".

#include <string>
#include <vector>

namespace platform {
class Resources;
}

namespace content::ui {

/// Registers one icon for each distinct name in `names`.
void AddAchievementIcons(platform::Resources& resources, const std::vector<std::string>& names);

}  // namespace content::ui

#pragma once
// The badge icons of the achievements and the home screen's buttons, drawn from shapes; the
// achievements' are registered as textures under "Achievement Icon/".

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Resources;
struct Texture;
}

namespace content::ui {

/// The icon called `name`: a coloured disc with a white figure (a plain disc for an unknown name).
std::shared_ptr<platform::Texture> IconTexture(const std::string& name);
/// Registers one icon for each distinct name in `names`.
void AddAchievementIcons(platform::Resources& resources, const std::vector<std::string>& names);

}  // namespace content::ui

/*
 * Keeps the pictures of traps and maps in one flat list and draws each on first demand. A card's
 * image carries a PictureOnShow, which asks for its entry at its first update, shows the result
 * and switches itself off.
 */
#include "content/ui/card_pictures.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"

namespace content::ui {

// Families are laid end to end, then the maps. Families of 3 and 2 traps start at 0 and 3 and the
// maps at 5, so trap 1 of family 1 is entry 4.
CardPictures::CardPictures(platform::GameObject& studio, std::vector<std::vector<Pose>> traps, std::vector<Pose> maps)
    : m_studio(&studio) {
  for (std::vector<Pose>& family : traps) {
    m_familyFrom.push_back(m_pictures.size());
    for (Pose& pose : family) m_pictures.push_back({std::move(pose)});
  }
  m_mapsFrom = m_pictures.size();
  for (Pose& pose : maps) m_pictures.push_back({std::move(pose)});
}

std::size_t CardPictures::TrapEntry(std::size_t type, std::size_t id) const {
  // An unknown family yields the entry count, which Draw answers with null; `id` must lie within
  // its family.
  return type < m_familyFrom.size() ? m_familyFrom[type] + id : m_pictures.size();
}

std::shared_ptr<platform::Texture> CardPictures::Draw(std::size_t entry) {
  if (entry >= m_pictures.size()) return nullptr;
  Picture& picture = m_pictures[entry];
  if (!picture.tried) {
    // Set before the attempt, so one that yields nothing is not repeated.
    picture.tried = true;
    platform::World& world = m_studio->GetWorld();
    if (auto* render = world.GetSystem<platform::RenderSystem>(); render != nullptr && render->IsDrawing()) {
      if (platform::GameObject* model = picture.pose.model(*m_studio)) {
        render->DrawPicture(*model, picture.pose.shot, *picture.texture);
        // Built for the picture only: nothing else ever shows it.
        if (model->GetParent() == m_studio) world.Destroy(*model);
      }
    }
  }
  return picture.texture->pixels.empty() ? nullptr : picture.texture;
}

void PictureOnShow::OnUpdate() {
  if (pictures != nullptr) {
    if (std::shared_ptr<platform::Texture> texture = pictures->Draw(entry)) {
      auto* image = GetGameObject().GetComponent<platform::Image>();
      image->SetTexture(std::move(texture));
      image->SetColor(platform::Vec4(1.0f));
    }
  }
  // Rests even when no picture came; the image then stays as it was.
  SetEnabled(false);
}

void ShowPicture(platform::Image& image, const std::shared_ptr<CardPictures>& pictures, std::size_t entry) {
  auto& show = image.GetGameObject().AddComponent<PictureOnShow>();
  show.pictures = pictures;
  show.entry = entry;
}

}  // namespace content::ui

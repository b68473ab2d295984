#pragma once
// The pictures on the cards and in the house advertisements: one per trap and one per map, each
// taken of a model. Each is drawn once, the
// first time something shows it, so the start-up pays for none; until then, and wherever
// nothing draws pictures (a headless run), it is empty and its card shows a plain colour.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/texture.hpp"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace content::ui {

class CardPictures {
 public:
  /// Builds one picture's model under the hidden `studio`, or hands back one that already
  /// exists (a template); the picture is taken of what it returns (nothing when null).
  using Model = std::function<platform::GameObject*(platform::GameObject& studio)>;
  /// A model and how it is looked at.
  struct Pose {
    /// The model.
    Model model;
    /// The camera's view of it.
    platform::PictureShot shot;
  };

  /// Pictures of the traps, per family in bar order, and of the maps, in map order, posed
  /// under `studio`, a hidden object of the scene that shows them.
  CardPictures(platform::GameObject& studio, std::vector<std::vector<Pose>> traps, std::vector<Pose> maps);

  /// The entry of trap `id` of family `type`.
  [[nodiscard]] std::size_t TrapEntry(std::size_t type, std::size_t id) const;
  /// The entry of map `index`.
  [[nodiscard]] std::size_t MapEntry(std::size_t index) const { return m_mapsFrom + index; }
  /// Number of entries.
  [[nodiscard]] std::size_t GetCount() const { return m_pictures.size(); }

  /// The picture of `entry`, drawn now unless it was drawn (or tried) before; null while it has
  /// no pixels.
  std::shared_ptr<platform::Texture> Draw(std::size_t entry);

 private:
  struct Picture {
    Pose pose;
    std::shared_ptr<platform::Texture> texture = std::make_shared<platform::Texture>();
    bool tried = false;
  };

  platform::GameObject* m_studio;
  std::vector<std::size_t> m_familyFrom;
  std::size_t m_mapsFrom = 0;
  std::vector<Picture> m_pictures;
};

/// Put on a card's picture: the first frame the card is on screen, its picture is drawn and
/// shown on the card's image.
class PictureOnShow final : public platform::Copyable<PictureOnShow, platform::Behaviour> {
 public:
  /// Where the picture comes from (kept alive by the scene's studio).
  std::shared_ptr<CardPictures> pictures;
  /// Which picture.
  std::size_t entry = 0;

 protected:
  /// Draws and shows the picture once, then rests.
  void OnUpdate() override;
};

/// Shows picture `entry` of `pictures` on `image` from the first frame it is on screen.
void ShowPicture(platform::Image& image, const std::shared_ptr<CardPictures>& pictures, std::size_t entry);

}  // namespace content::ui

// The card pictures: drawn by the real GL backend, every trap's and every map's picture shows
// its model (not a blank or a flat colour); drawn where nothing draws pictures, every one stays
// empty and its card keeps its plain colour, without a crash.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/assets.hpp"
#include "content/city_generator.hpp"
#include "content/data_file.hpp"
#include "content/map_settings.hpp"
#include "content/models/card_models.hpp"
#include "content/models/trap_models.hpp"
#include "content/shop_settings.hpp"
#include "platform/core/world.hpp"
#include "platform/presentation/presentation.hpp"
#include "platform/render/render_system.hpp"
#include "support/offscreen_pictures.hpp"

namespace {

// The least share of its picture a trap's model covers: framed by the sphere round its box, a
// long or spread-out model (a monster, a rocket) covered a twentieth of it.
constexpr double kTrapShare = 0.075;

struct Spread {
  double drawnShare = 0.0;
  double deviation = 0.0;
};

// The share of the picture drawn on, and how much the brightness of the drawn texels varies.
Spread SpreadOf(const platform::Texture& picture) {
  double sum = 0.0, squares = 0.0;
  std::size_t drawn = 0;
  for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
    if (picture.pixels[i + 3] == 0) continue;
    const double light = (picture.pixels[i] + picture.pixels[i + 1] + picture.pixels[i + 2]) / 3.0;
    sum += light;
    squares += light * light;
    ++drawn;
  }
  if (drawn == 0) return {};
  const double mean = sum / static_cast<double>(drawn);
  return {static_cast<double>(drawn) / static_cast<double>(picture.pixels.size() / 4),
          std::sqrt(std::max(0.0, squares / static_cast<double>(drawn) - mean * mean))};
}

class CardPicturesTest : public ::testing::Test {
 protected:
  // The shipped traps and maps, with the trap templates the pictures copy.
  std::shared_ptr<content::ui::CardPictures> Pictures() {
    content::RegisterTrapModels(world.GetResources());
    std::vector<content::CityLayout> cities;
    for (const content::MapSettings& map : content::ReadMaps(content::LoadDataFile(content::AssetPath("maps.json")))) {
      cities.push_back(content::GenerateCity(map));
    }
    platform::GameObject& studio = world.GetActiveScene().CreateObject("Studio");
    studio.SetActive(false);
    return content::MakeCardPictures(studio, shop, cities);
  }

  // Every picture's name with its entry: the traps by controller, then the maps.
  std::vector<std::pair<std::string, std::size_t>> Entries(const content::ui::CardPictures& pictures) const {
    std::vector<std::pair<std::string, std::size_t>> entries;
    for (std::size_t type = 0; type < shop.families.size(); ++type) {
      for (std::size_t id = 0; id < shop.families[type].traps.size(); ++id) {
        entries.emplace_back(shop.families[type].traps[id].controller, pictures.TrapEntry(type, id));
      }
    }
    for (std::size_t k = entries.size(); k < pictures.GetCount(); ++k) {
      entries.emplace_back("map " + std::to_string(k - entries.size()), k);
    }
    return entries;
  }

  platform::World world;
  const content::ShopSettings shop = content::LoadShopSettings();
};

TEST_F(CardPicturesTest, EveryTrapAndMapPictureShowsItsModelOnTheRealRenderer) {
  std::unique_ptr<platform::Presentation> presentation = test_support::InstallOffscreen(world, 400, 300);
  ASSERT_NE(presentation, nullptr);
  if (!presentation->GetRender().IsDrawing()) GTEST_SKIP() << "no GL context on this machine";
  const std::shared_ptr<content::ui::CardPictures> pictures = Pictures();
  const auto entries = Entries(*pictures);
  ASSERT_GE(entries.size(), 25U + 6U) << "25 traps and at least six maps";
  for (const auto& [name, entry] : entries) {
    SCOPED_TRACE(name);
    const std::shared_ptr<platform::Texture> picture = pictures->Draw(entry);
    ASSERT_NE(picture, nullptr);
    const Spread spread = SpreadOf(*picture);
    // The model fills a good part of its picture, shaded and coloured, not one flat tone: a
    // trap's model is framed by its own outline, a map's city is cropped to its middle.
    const bool trap = name.rfind("map ", 0) != 0;
    EXPECT_GT(spread.drawnShare, trap ? kTrapShare : 0.03);
    EXPECT_GT(spread.deviation, 6.0);
    EXPECT_EQ(pictures->Draw(entry), picture) << "drawn once, then kept";
  }
  EXPECT_EQ(presentation->GetRender().GetPicturesDrawn(), static_cast<int>(entries.size()));
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(world.GetActiveScene().Find("Studio")->GetChildCount(), 0U) << "the models built for a picture are let go";
  presentation.reset();
}

TEST_F(CardPicturesTest, WithNothingToDrawThemEveryPictureStaysEmpty) {
  const std::shared_ptr<content::ui::CardPictures> pictures = Pictures();
  for (const auto& [name, entry] : Entries(*pictures)) {
    SCOPED_TRACE(name);
    EXPECT_EQ(pictures->Draw(entry), nullptr);
  }
  EXPECT_EQ(pictures->Draw(pictures->GetCount()), nullptr) << "an entry past the last";
}

}  // namespace

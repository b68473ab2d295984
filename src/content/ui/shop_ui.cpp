/*
 * Builds the closed shop window and fills progress::ShopControl with what it needs to run it.
 * Three pages for traps, maps and gold lie under a common row of tabs, and the traps page has a
 * second row of tabs for its families. Families, traps and map cards are matched by position
 * throughout: tab, panel, card and record share an index, so the loops that build the objects and
 * those that fill the records must go in the same order. Child order matters as well, since parts
 * are found again by child index.
 */
#include "content/ui/shop_ui.hpp"

#include "content/ui/card_face.hpp"
#include "content/ui/coin_picture.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"
#include "progress/shop_control.hpp"
#include "content/string_tables.hpp"

namespace content::ui {
namespace {

using platform::GameObject;
using platform::Vec2;

constexpr Vec2 kTrapCard{300.0f, 400.0f};
constexpr float kCardGap = 30.0f;
constexpr Vec2 kTabSize{260.0f, 80.0f};
constexpr float kTabGap = 16.0f;
// Object names of the pages and their tabs, and the keys of the tabs' captions.
const char* const kPageNames[] = {"Traps", "Maps", "Gold"};
// Runs parallel to kPageNames: the same index gives a page's object name and its tab's caption.
const char* const kPageKeys[] = {"shop.page.traps", "shop.page.maps", "shop.page.gold"};

// Offset of one item from the middle of a centred row. For three page tabs of 260 with gaps of 16
// the step is 276, giving -276, 0 and 276; two tabs would stand at -138 and 138. `count` must be
// at least 1, because count - 1 is unsigned.
float Slot(std::size_t index, std::size_t count, float width, float gap) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * (width + gap);
}

// A tab: 0 name, 1 highlight (hidden until the tab is chosen).
platform::Button& AddTab(GameObject& row, const std::string& name, Caption caption, std::size_t index, std::size_t count) {
  platform::Button& tab = AddButton(row, name, {0.5f, 0.5f}, {Slot(index, count, kTabSize.x, kTabGap), 0.0f}, kTabSize,
                                    kCardColor, std::move(caption));
  AddHighlight(tab.GetGameObject()).SetActive(false);
  return tab;
}

// Room under a trap card's face for its price.
constexpr float kPriceRoom = 84.0f;

// A trap card: 0 face (its picture and name), 1 lock, 2 trial count, 3 price.
void AddTrapCard(GameObject& panel, const TrapSettings& trap, std::size_t type, std::size_t id, std::size_t count,
                 const std::shared_ptr<CardPictures>& pictures) {
  // The panel is 1700 wide and so has room for five cards: 5 * 300 + 4 * 30 = 1620.
  GameObject& card = AddRect(panel, trap.name, {0.5f, 0.5f}, {Slot(id, count, kTrapCard.x, kCardGap), 0.0f}, kTrapCard);
  card.AddComponent<platform::Image>(kCardColor);
  card.AddComponent<platform::Button>();
  const CardFaceLook look{14.0f, kPriceRoom, 56.0f, 38.0f};
  // Without pictures the entry is simply 0, so TrapEntry is not called through a null pointer.
  AddCardFace(card, Key(TrapNameKey(trap.controller)), FamilyColor(type), look, pictures, pictures != nullptr ? pictures->TrapEntry(type, id) : 0);
  platform::Image& lock = AddLockShade(card, look);
  // A child of the lock shade, so it appears and disappears with it.
  AddText(lock.GetGameObject(), "Mark", {0.5f, 1.0f}, {0.0f, -24.0f}, {kTrapCard.x - 40.0f, 50.0f}, Key("shop.locked"), 36.0f);
  AddText(card, "Trial", {1.0f, 1.0f}, {-22.0f, -22.0f}, {kTrapCard.x - 44.0f, 50.0f}, "", 36.0f, kGoldColor)
      .SetAlignment(platform::Text::Align::kTopRight);
  // The height is 84 - 20 = 64, so with the offset of 12 the price ends at 76 and keeps clear of
  // the face above.
  AddText(card, "Price", {0.5f, 0.0f}, {0.0f, 12.0f}, {kTrapCard.x - 28.0f, kPriceRoom - 20.0f}, "", 48.0f, kGoldColor);
}

// Every page is stretched over the same area, so pages are told apart by which is active and not
// by where they stand.
GameObject& AddPage(GameObject& pages, const char* name) {
  GameObject& page = pages.CreateChild(name);
  page.AddComponent<platform::UiRect>().Stretch();
  return page;
}

void BuildTrapsPage(GameObject& page, const ShopSettings& shop, const std::shared_ptr<CardPictures>& pictures) {
  AddText(page, "Title", {0.5f, 1.0f}, {0.0f, -150.0f}, {900.0f, 80.0f}, Key("shop.title.traps"), 56.0f);
  GameObject& tabs = AddRect(page, "Families", {0.5f, 1.0f}, {0.0f, -240.0f}, {1600.0f, kTabSize.y});
  GameObject& panels = page.CreateChild("Panels");
  panels.AddComponent<platform::UiRect>().Stretch();
  for (std::size_t i = 0; i < shop.families.size(); ++i) {
    const FamilySettings& family = shop.families[i];
    // The tab and the panel of family i are both added as child i of their parents, which is what
    // pairs them.
    AddTab(tabs, family.name, Key(FamilyNameKey(family.name)), i, shop.families.size());
    GameObject& panel = AddRect(panels, family.name, {0.5f, 0.5f}, {0.0f, -80.0f}, {1700.0f, kTrapCard.y});
    for (std::size_t k = 0; k < family.traps.size(); ++k) AddTrapCard(panel, family.traps[k], i, k, family.traps.size(), pictures);
    // The family panels share one place, so only the first starts active.
    panel.SetActive(i == 0);
  }
  // Highlights the first tab to agree with the first panel being open. It reads child 0 directly,
  // so the shop needs at least one family.
  tabs.GetChild(0)->GetChild(1)->SetActive(true);
}

// The advertisement offer: 0 title, 1 where the coins start (with its turning glow), 2 amount, 3 button.
GameObject& BuildGoldPage(GameObject& page) {
  GameObject& offer = AddRect(page, "Video offer", {0.5f, 0.5f}, {0.0f, -60.0f}, {640.0f, 560.0f});
  offer.AddComponent<platform::Image>(kCardColor);
  AddText(offer, "Title", {0.5f, 1.0f}, {0.0f, -20.0f}, {600.0f, 80.0f}, Key("shop.gold.title"), 48.0f);
  GameObject& coin = AddRect(offer, "Coins", {0.5f, 0.5f}, {0.0f, 50.0f}, Vec2(160.0f));
  // Added before the coin so that it is drawn behind it. At 220 against the holder's 160 it shows
  // 30 on each side.
  GameObject& glow = AddRect(coin, "Glow", {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(220.0f));
  platform::Image& halo = glow.AddComponent<platform::Image>(platform::Vec4(1.0f, 0.9f, 0.5f, 0.7f));
  halo.SetTexture(GlowPicture(128));
  halo.SetPointerTarget(false);
  // The coin over its glow: a child drawn after it (the coins fly from the holder's centre).
  platform::Image& face = AddOverlay(coin, "Coin", platform::Vec4(1.0f));
  face.SetTexture(CoinPicture(160));
  face.SetPointerTarget(false);
  AddText(offer, "Amount", {0.5f, 0.5f}, {0.0f, -80.0f}, {600.0f, 90.0f}, "", 64.0f, kGoldColor);
  AddButton(offer, "Watch", {0.5f, 0.0f}, {0.0f, 30.0f}, {360.0f, 100.0f}, kActionColor, Key("shop.gold.watch"));
  return glow;
}

}  // namespace

// `shop.maps` must have an entry for each card, since both are read with the same index.
// `pictures` may be null and is passed on as it is.
progress::ShopControl& BuildShop(GameObject& canvas, const ShopSettings& shop, const std::vector<MapCard>& cards,
                                 const std::shared_ptr<CardPictures>& pictures) {
  GameObject& root = canvas.CreateChild("Shop");
  root.AddComponent<platform::UiRect>().Stretch();
  // Takes the panel colour but forces full opacity, so the game does not show through the shop.
  GameObject& window = AddOverlay(root, "Window", platform::Vec4(kPanelColor.r, kPanelColor.g, kPanelColor.b, 1.0f)).GetGameObject();
  GameObject& pages = window.CreateChild("Pages");
  pages.AddComponent<platform::UiRect>().Stretch();
  BuildTrapsPage(AddPage(pages, kPageNames[0]), shop, pictures);
  GameObject& mapsPage = AddPage(pages, kPageNames[1]);
  const auto count = static_cast<int>(cards.size());
  // The page is empty before this loop, so card k becomes child k, which the record loop further
  // down relies on.
  for (int k = 0; k < count; ++k) AddMapCard(mapsPage, cards[static_cast<std::size_t>(k)], k, count, pictures);
  GameObject& glow = BuildGoldPage(AddPage(pages, kPageNames[2]));
  GameObject& pageTabs = AddRect(window, "Pages tabs", {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, kTabSize.y});
  auto& control = root.AddComponent<progress::ShopControl>();
  for (std::size_t k = 0; k < std::size(kPageNames); ++k) {
    control._ShopButtons.push_back(&AddTab(pageTabs, kPageNames[k], Key(kPageKeys[k]), k, std::size(kPageNames)));
  }
  // Top left: the gold counter keeps the top-right corner over every screen.
  platform::Button& close = AddButton(window, "Close", {0.0f, 1.0f}, {30.0f, -30.0f}, {100.0f, 100.0f}, kCardColor, "X");
  close.onClick.AddListener([&control] { control.CloseShop(); });
  // Only the window is hidden. The root stays active, so the control on it is there to open the
  // shop again.
  window.SetActive(false);

  for (const FamilySettings& family : shop.families) {
    // Both references are used only within this pass of the loop; the next emplace_back may move
    // the elements they point to.
    progress::ShopControl::Infor& record = control._Infor.emplace_back();
    progress::ShopControl::Traps& page = control._Traps.emplace_back();
    for (const TrapSettings& trap : family.traps) {
      record.owned.push_back(trap.owned);
      record.trialNumber.push_back(trap.trialNumber);
      // Nothing is left of a trial at first, yet the entry is still needed: the lists of a family
      // stay equally long, one element for each trap.
      record.remaining.push_back(0);
      page.price.push_back(trap.price);
    }
  }
  for (std::size_t k = 0; k < cards.size(); ++k) {
    control._InforMaps.push_back({shop.maps[k].owned, false});
    progress::ShopControl::Maps& map = control._Maps.emplace_back();
    map.price = cards[k].price;
    // Child k of the page is the card and its child 0 holds the picture, so this depends on the
    // order in which the map cards were built.
    map.image = mapsPage.GetChild(k)->GetChild(0)->GetComponent<platform::Image>();
  }
  control._GoldAmout = {shop.goldOffer};
  // Kept so that the control can turn the halo, at the speed set on the next line, without the
  // coin in front of it turning too.
  control._AllGlows = {&glow};
  control._GlowRotateSpeed = shop.glowRotateSpeed;
  return control;
}

}  // namespace content::ui

#include "platform/services/screen/ad_screen_view.hpp"

#include <cmath>

#include "platform/core/world.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {
namespace {

GameObject& Element(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Vec4 color) {
  GameObject& object = parent.CreateChild(name);
  object.AddComponent<UiRect>().Place(anchor, position, size);
  object.AddComponent<Image>(color);
  return object;
}

Text& Label(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, float fontSize, Vec4 color) {
  GameObject& object = parent.CreateChild(name);
  object.AddComponent<UiRect>().Place(anchor, position, size);
  Text& text = object.AddComponent<Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(anchor.x == 0.0f ? Text::Align::kLeft : Text::Align::kCenter);
  text.SetColor(color);
  return text;
}

}  // namespace

AdScreenView& AdScreenView::Install(World& world, AdService& service) {
  GameObject& root = world.GetPersistentScene().CreateObject("Ad Screen");
  root.SetActive(false);
  Canvas& canvas = root.AddComponent<Canvas>(Vec2(1280.0f, 720.0f));
  canvas.SetSortOrder(kSortOrder);
  canvas.SetFitsWhole(true);  // the card stays whole in a narrow window too
  AdScreenView& view = root.AddComponent<AdScreenView>();
  view.m_service = &service;
  root.SetActive(true);
  return view;
}

void AdScreenView::OnCreate() {
  GameObject& root = GetGameObject();
  m_fullScreen = &root.CreateChild("Full Screen");
  m_fullScreen->AddComponent<UiRect>().Stretch();
  m_fullScreen->AddComponent<Image>(Vec4(0.0f, 0.0f, 0.0f, 0.86f));
  GameObject& card = Element(*m_fullScreen, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 500.0f}, {0.93f, 0.94f, 0.97f, 1.0f});
  m_art = &Element(card, "Art", {0.5f, 1.0f}, {0.0f, -40.0f}, {740.0f, 230.0f}, {0.30f, 0.55f, 0.85f, 1.0f});
  m_art->AddComponent<Button>().onClick.AddListener([this] { m_service->Click(); });
  m_title = &Label(card, "Title", {0.5f, 1.0f}, {0.0f, -155.0f}, {720.0f, 60.0f}, 44.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  m_body = &Label(card, "Body", {0.5f, 0.5f}, {0.0f, -70.0f}, {740.0f, 80.0f}, 26.0f, {0.15f, 0.17f, 0.22f, 1.0f});
  m_countdown = &Label(card, "Countdown", {0.0f, 0.0f}, {40.0f, 46.0f}, {380.0f, 64.0f}, 28.0f, {0.35f, 0.38f, 0.45f, 1.0f});
  GameObject& close = Element(card, "Close", {1.0f, 0.0f}, {-40.0f, 46.0f}, {240.0f, 64.0f}, {0.15f, 0.17f, 0.22f, 1.0f});
  close.AddComponent<Button>().onClick.AddListener([this] { m_service->Close(); });
  m_close = &Label(close, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {240.0f, 64.0f}, 28.0f, {1.0f, 1.0f, 1.0f, 1.0f});

  // The bottom-right corner beside the trap bar's tabs, clear of the city's middle, the counters
  // and every button.
  GameObject& strip = root.GetScene().CreateObject("Ad Banner");
  Canvas& stripLayout = strip.AddComponent<Canvas>(Vec2(1280.0f, 720.0f));
  stripLayout.SetSortOrder(kBannerSortOrder);
  stripLayout.SetFitsWhole(true);
  m_banner = &Element(strip, "Banner", {1.0f, 0.0f}, {-10.0f, 10.0f}, {270.0f, 64.0f}, {0.97f, 0.97f, 0.99f, 0.96f});
  GameObject& tile = Element(*m_banner, "Picture", {0.0f, 0.5f}, {6.0f, 0.0f}, {52.0f, 52.0f}, {0.3f, 0.55f, 0.85f, 1.0f});
  m_bannerTile = tile.GetComponent<Image>();
  m_bannerInitial = &Label(tile, "Initial", {0.5f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f}, 30.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  m_bannerTitle = &Label(*m_banner, "Title", {0.0f, 0.5f}, {66.0f, 12.0f}, {170.0f, 28.0f}, 20.0f, {0.10f, 0.12f, 0.18f, 1.0f});
  m_bannerLine = &Label(*m_banner, "Line", {0.0f, 0.5f}, {66.0f, -13.0f}, {190.0f, 24.0f}, 15.0f, {0.35f, 0.38f, 0.45f, 1.0f});
  GameObject& badge = Element(*m_banner, "Badge", {1.0f, 1.0f}, {-4.0f, -4.0f}, {26.0f, 16.0f}, {0.95f, 0.70f, 0.10f, 1.0f});
  Label(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {26.0f, 16.0f}, 12.0f, {0.10f, 0.10f, 0.10f, 1.0f}).SetText("Ad");
  // Like a real banner it takes the taps that land on it, so none drops a trap on the city behind.
  m_banner->AddComponent<Button>().onClick.AddListener([this] { m_service->ClickBanner(); });
}

void AdScreenView::ShowBannerAd() {
  const HouseAd* ad = m_service->GetBannerAd();
  m_bannerTitle->SetText(ad != nullptr ? ad->title : "Advertisement");
  m_bannerLine->SetText(ad != nullptr ? ad->line : "");
  m_bannerTile->SetColor(ad != nullptr ? ad->color : Vec4(0.3f, 0.55f, 0.85f, 1.0f));
  m_bannerInitial->SetText(ad != nullptr && !ad->title.empty() ? ad->title.substr(0, 1) : "");
}

void AdScreenView::OnUpdate() {
  if (m_service == nullptr) return;
  // A full-screen advertisement is the only thing on screen while it plays.
  m_banner->SetActive(m_service->IsBannerShown() && m_service->GetScreen() == AdScreenKind::kNone);
  if (m_banner->IsActiveSelf()) ShowBannerAd();
  const AdScreenKind kind = m_service->GetScreen();
  m_fullScreen->SetActive(kind != AdScreenKind::kNone);
  // The privacy form is no advertisement: it has nothing to press but its close control.
  m_art->SetActive(kind != AdScreenKind::kPrivacyForm);
  switch (kind) {
    case AdScreenKind::kInterstitial:
      m_title->SetText("Advertisement");
      m_body->SetText("A word from our sponsors.");
      m_countdown->SetText("");
      m_close->SetText("Close");
      break;
    case AdScreenKind::kRewarded: {
      const float left = AdService::kRewardedLength - m_service->GetWatched();
      m_title->SetText("Rewarded video");
      m_body->SetText("Watch to the end to earn your reward.");
      m_countdown->SetText(left > 0.0f ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                       : "Reward earned!");
      m_close->SetText(left > 0.0f ? "Skip" : "Collect");
      break;
    }
    case AdScreenKind::kAppOpen:
      m_title->SetText("Welcome back");
      m_body->SetText("An advertisement while the game gets ready.");
      m_countdown->SetText("");
      m_close->SetText("Continue");
      break;
    case AdScreenKind::kPrivacyForm:
      m_title->SetText("Privacy options");
      m_body->SetText("Advertising on this machine is local: nothing about you is sent anywhere.");
      m_countdown->SetText("");
      m_close->SetText("Done");
      break;
    case AdScreenKind::kNone:
      break;
  }
}

}  // namespace platform

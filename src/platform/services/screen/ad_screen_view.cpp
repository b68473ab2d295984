/*
 * Draws what the AdService says is on screen and passes presses back to it. Install puts the view
 * into the persistent scene, and OnCreate builds a full-screen card and a banner strip once.
 * OnUpdate then asks the service for its state, switches the parts on or off and fills in their
 * texts and pictures. The view keeps no advertising state of its own: a press only calls the
 * service, and a later OnUpdate shows the outcome.
 */
#include "platform/services/screen/ad_screen_view.hpp"

#include <cmath>
#include <string>

#include "platform/core/world.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"

namespace platform {
namespace {

constexpr Vec4 kInk{0.10f, 0.12f, 0.18f, 1.0f};
constexpr Vec4 kGrey{0.35f, 0.38f, 0.45f, 1.0f};
constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Vec4 kAction{0.95f, 0.50f, 0.15f, 1.0f};
constexpr Vec4 kBadge{0.95f, 0.70f, 0.10f, 1.0f};
constexpr Vec4 kPlainArt{0.30f, 0.55f, 0.85f, 1.0f};
// The full-screen card's picture area and the height its picture is fitted to.
constexpr Vec2 kArtSize{800.0f, 300.0f};
constexpr float kArtPicture = 280.0f;
// Serves as the side of the strip's tile and as the height its picture is fitted to, so the two
// stay equal.
constexpr float kBannerPicture = 52.0f;

// Makes a coloured rectangle under `parent`. The Image is part of the deal: callers fetch it from
// the result and use it without a null check.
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
  // Text anchored to the left edge starts there; any other anchor, the right edge included,
  // centres it.
  text.SetAlignment(anchor.x == 0.0f ? Text::Align::kLeft : Text::Align::kCenter);
  text.SetColor(color);
  // Labels lie on top of buttons, so they leave the pointer to what is behind them.
  text.SetPointerTarget(false);
  return text;
}

// The first letter of `text`, whole even when it takes several bytes.
std::string FirstLetter(const std::string& text) {
  // Bytes that continue a UTF-8 character have 10 as their top two bits. For the bytes C3 89 61,
  // length starts at 1, takes in 89 and stops at 61, giving the two-byte letter. Empty text gives
  // an empty result.
  std::size_t length = text.empty() ? 0 : 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) ++length;
  return text.substr(0, length);
}

}  // namespace

AdScreenView& AdScreenView::Install(World& world, AdService& service) {
  GameObject& root = world.GetPersistentScene().CreateObject("Ad Screen");
  // The root is switched on only after m_service is set, since the press handlers and OnUpdate
  // work through that pointer.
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
  // OnUpdate uses the parts made by both builders without checking them, so both must have run
  // before it.
  BuildFullScreen(GetGameObject());
  BuildBanner(GetGameObject());
}

void AdScreenView::BuildFullScreen(GameObject& root) {
  m_fullScreen = &root.CreateChild("Full Screen");
  m_fullScreen->AddComponent<UiRect>().Stretch();
  m_fullScreen->AddComponent<Image>(Vec4(0.0f, 0.0f, 0.0f, 0.86f));
  GameObject& card = Element(*m_fullScreen, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 560.0f}, {0.96f, 0.96f, 0.98f, 1.0f});
  GameObject& badge = Element(card, "Badge", {0.0f, 1.0f}, {30.0f, -14.0f}, {40.0f, 24.0f}, kBadge);
  badge.GetComponent<Image>()->SetPointerTarget(false);
  Label(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 24.0f}, 16.0f, kInk).SetText("Ad");
  Label(card, "Sponsor", {0.0f, 1.0f}, {80.0f, -14.0f}, {400.0f, 24.0f}, 16.0f, kGrey).SetText("Sponsored");
  m_art = &Element(card, "Art", {0.5f, 1.0f}, {0.0f, -48.0f}, kArtSize, kPlainArt);
  // The handlers look up m_service when pressed, not when built. The picture area and the action
  // button lead to the same Click.
  m_art->AddComponent<Button>().onClick.AddListener([this] { m_service->Click(); });
  m_screenAd.backdrop = m_art->GetComponent<Image>();
  // Starts fully transparent; ShowAd makes it visible once there is a texture to draw.
  m_screenAd.picture = Element(*m_art, "Picture", {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(kArtPicture), Vec4(0.0f)).GetComponent<Image>();
  m_screenAd.picture->SetPointerTarget(false);
  m_screenAd.initial = &Label(*m_art, "Initial", {0.5f, 0.5f}, {0.0f, 0.0f}, kArtSize, 160.0f, kWhite);
  // The offsets depend on each other: the picture area's 48 + 300 leaves a gap of 14 before the
  // title at 362, and 362 + 56 gives the body's 418. Changing one height means moving what comes
  // after it.
  m_screenAd.title = &Label(card, "Title", {0.5f, 1.0f}, {0.0f, -362.0f}, {800.0f, 56.0f}, 44.0f, kInk);
  m_screenAd.line = &Label(card, "Body", {0.5f, 1.0f}, {0.0f, -418.0f}, {800.0f, 40.0f}, 26.0f, kGrey);
  m_countdown = &Label(card, "Countdown", {0.0f, 0.0f}, {30.0f, 40.0f}, {240.0f, 60.0f}, 24.0f, kGrey);
  m_action = &Element(card, "Action", {0.5f, 0.0f}, {0.0f, 34.0f}, {300.0f, 72.0f}, kAction);
  m_action->AddComponent<Button>().onClick.AddListener([this] { m_service->Click(); });
  m_screenAd.action = &Label(*m_action, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 72.0f}, 32.0f, kWhite);
  GameObject& close = Element(card, "Close", {1.0f, 0.0f}, {-30.0f, 40.0f}, {200.0f, 60.0f}, kInk);
  close.AddComponent<Button>().onClick.AddListener([this] { m_service->Close(); });
  m_close = &Label(close, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 60.0f}, 26.0f, kWhite);
}

void AdScreenView::BuildBanner(GameObject& root) {
  // The bottom-right corner beside the trap bar's tabs, clear of the city's middle, the counters
  // and every button.
  GameObject& strip = root.GetScene().CreateObject("Ad Banner");
  Canvas& stripLayout = strip.AddComponent<Canvas>(Vec2(1280.0f, 720.0f));
  stripLayout.SetSortOrder(kBannerSortOrder);
  stripLayout.SetFitsWhole(true);
  m_banner = &Element(strip, "Banner", {1.0f, 0.0f}, {-kBannerMargin.x, kBannerMargin.y}, kBannerSize, {0.97f, 0.97f, 0.99f, 0.97f});
  GameObject& tile = Element(*m_banner, "Tile", {0.0f, 0.5f}, {6.0f, 0.0f}, Vec2(kBannerPicture), kPlainArt);
  // The tile, the picture, the action box and the badge give up the pointer so that the whole
  // strip acts as one button, the one added to m_banner at the end.
  tile.GetComponent<Image>()->SetPointerTarget(false);
  m_bannerAd.backdrop = tile.GetComponent<Image>();
  m_bannerAd.picture = Element(tile, "Picture", {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(kBannerPicture), Vec4(0.0f)).GetComponent<Image>();
  m_bannerAd.picture->SetPointerTarget(false);
  m_bannerAd.initial = &Label(tile, "Initial", {0.5f, 0.5f}, {0.0f, 0.0f}, Vec2(kBannerPicture), 30.0f, kWhite);
  // The texts start at 66: the tile's offset of 6, its width of 52 and a gap of 8. A wider tile
  // needs them moved.
  m_bannerAd.title = &Label(*m_banner, "Title", {0.0f, 0.5f}, {66.0f, 12.0f}, {130.0f, 26.0f}, 18.0f, kInk);
  m_bannerAd.line = &Label(*m_banner, "Line", {0.0f, 0.5f}, {66.0f, -13.0f}, {130.0f, 22.0f}, 13.0f, kGrey);
  GameObject& action = Element(*m_banner, "Action", {1.0f, 0.5f}, {-8.0f, 0.0f}, {60.0f, 30.0f}, kAction);
  action.GetComponent<Image>()->SetPointerTarget(false);
  m_bannerAd.action = &Label(action, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 30.0f}, 13.0f, kWhite);
  GameObject& badge = Element(*m_banner, "Badge", {0.0f, 1.0f}, {0.0f, 0.0f}, {22.0f, 14.0f}, kBadge);
  badge.GetComponent<Image>()->SetPointerTarget(false);
  Label(badge, "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {22.0f, 14.0f}, 11.0f, kInk).SetText("Ad");
  // Like a real banner it takes the taps that land on it, so none drops a trap on the city behind.
  m_banner->AddComponent<Button>().onClick.AddListener([this] { m_service->ClickBanner(); });
}

// Fills one set of parts, the card's or the strip's, from a house advertisement; a null `ad` gives
// the plain colour and general wording. OnUpdate calls this for as long as the parts are visible,
// so the picture function runs just as often and should keep what it has drawn.
void AdScreenView::ShowAd(const AdParts& parts, const HouseAd* ad, float pictureHeight) {
  parts.backdrop->SetColor(ad != nullptr ? ad->color : kPlainArt);
  const std::shared_ptr<Texture> picture = ad != nullptr && ad->picture ? ad->picture() : nullptr;
  if (picture != nullptr && picture->height > 0) {
    // Fitted to the height, in the picture's own proportions.
    const float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    // A picture of 400 by 200 has an aspect of 2 and becomes 560 by 280 on the card. The height
    // test above keeps the division from a zero.
    parts.picture->GetGameObject().GetComponent<UiRect>()->SetSizeDelta({pictureHeight * aspect, pictureHeight});
    parts.picture->SetTexture(picture);
    parts.picture->SetColor(kWhite);
  } else {
    // Hides the image by transparency; a texture left from the advertisement before may still be
    // set but does not show.
    parts.picture->SetColor(Vec4(0.0f));
  }
  // The letter stands in only when there is an advertisement without a picture.
  parts.initial->SetText(picture == nullptr && ad != nullptr ? FirstLetter(ad->title) : "");
  parts.title->SetText(ad != nullptr ? ad->title : "Advertisement");
  parts.line->SetText(ad != nullptr ? ad->line : "");
  parts.action->SetText(ad != nullptr ? ad->action : "Open");
}

void AdScreenView::OnUpdate() {
  if (m_service == nullptr) return;
  // A full-screen advertisement is the only thing on screen while it plays.
  m_banner->SetActive(m_service->IsBannerShown() && m_service->GetScreen() == AdScreenKind::kNone);
  // Reads back the flag set just above, so a hidden strip is not filled and its picture is not
  // asked for.
  if (m_banner->IsActiveSelf()) ShowAd(m_bannerAd, m_service->GetBannerAd(), kBannerPicture);
  const AdScreenKind kind = m_service->GetScreen();
  m_fullScreen->SetActive(kind != AdScreenKind::kNone);
  // The privacy form is no advertisement: it has nothing to press but its close control.
  m_art->SetActive(kind != AdScreenKind::kPrivacyForm);
  m_action->SetActive(kind != AdScreenKind::kPrivacyForm);
  // The privacy form shares the title and line with the advertisements and writes them in its own
  // case below. The next advertisement's ShowAd puts its own words back.
  if (kind != AdScreenKind::kNone && kind != AdScreenKind::kPrivacyForm) ShowAd(m_screenAd, m_service->GetScreenAd(), kArtPicture);
  switch (kind) {
    case AdScreenKind::kInterstitial:
      m_countdown->SetText("");
      m_close->SetText("Close");
      break;
    case AdScreenKind::kRewarded: {
      const float left = AdService::kRewardedLength - m_service->GetWatched();
      // Rounding up keeps the count from reading 0 while time is left: after 3.2 s watched, 1.8 s
      // remain and the text says 2 s. At 5 s watched nothing is left and the text changes.
      m_countdown->SetText(left > 0.0f ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                       : "Reward earned!");
      // Uses the same test as the countdown, so both change in the same frame. The button calls
      // Close in either case; only its word differs.
      m_close->SetText(left > 0.0f ? "Skip" : "Collect");
      break;
    }
    case AdScreenKind::kAppOpen:
      m_countdown->SetText("Welcome back");
      m_close->SetText("Continue");
      break;
    case AdScreenKind::kPrivacyForm:
      m_screenAd.title->SetText("Privacy options");
      m_screenAd.line->SetText("Advertising on this machine is local: nothing about you is sent anywhere.");
      m_countdown->SetText("");
      m_close->SetText("Done");
      break;
    case AdScreenKind::kNone:
      break;
  }
}

}  // namespace platform

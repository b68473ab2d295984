/*
 * Fills one shared panel for either the purchase or the shortfall prompt and wires its two buttons
 * to the caller's events. BuyItem and NotEnoughMoney differ only in the form's text keys and in
 * the click sound; Show does the rest for both. Awake must have found the buttons and labels
 * before a prompt is shown. A press on either button also hides the panel, and the next Show
 * replaces whatever the previous one attached.
 */
#include "progress/popup.hpp"

#include "platform/core/child_index.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/mediation_bridge.hpp"
#include "settings/audio_control.hpp"
#include "settings/language.hpp"

namespace progress {
namespace {

void PlayClick() {
  if (settings::AudioControl::ins != nullptr) {
    settings::AudioControl::ins->PlayAudio(settings::SoundId::kClickPrimary, nullptr, false, {});
  }
}

}  // namespace

// The keys of one form's texts: the trial offer counts uses, or offers a day when there are none.
struct Popup::Form {
  const char* title;
  const char* trialUses;
  const char* trialDay;
  const char* caption;

  // Picks the wording by the count: 3 takes the key that speaks of uses, 0 the one that offers a
  // day.
  [[nodiscard]] std::string TrialKey(int number) const { return number > 0 ? trialUses : trialDay; }
};

namespace {

constexpr Popup::Form kBuyForm{"popup.buy.title", "popup.buy.trial_uses", "popup.buy.trial_day", "popup.buy.caption"};
constexpr Popup::Form kShortForm{"popup.short.title", "popup.short.trial_uses", "popup.short.trial_day", "popup.short.caption"};

std::vector<std::string> TrialArgs(int number) { return {std::to_string(number)}; }

}  // namespace

std::string Popup::BuyTitle() { return settings::Say(kBuyForm.title); }
std::string Popup::ShortTitle() { return settings::Say(kShortForm.title); }
std::string Popup::BuyTrialText(int number) { return settings::Say(kBuyForm.TrialKey(number), TrialArgs(number)); }
std::string Popup::ShortTrialText(int number) { return settings::Say(kShortForm.TrialKey(number), TrialArgs(number)); }
std::string Popup::BuyCaption() { return settings::Say(kBuyForm.caption); }
std::string Popup::ShortCaption() { return settings::Say(kShortForm.caption); }

// Show uses these entries without a null test, so the prompt's tree must have all five children in
// this order.
void Popup::Awake() {
  const platform::GameObject& self = GetGameObject();
  _Buttons = {platform::ChildComponent<platform::Button>(self, {0, 0, 0}),
              platform::ChildComponent<platform::Button>(self, {0, 0, 1})};
  _Content = {platform::ChildComponent<platform::Text>(self, {0, 0, 2}),
              platform::ChildComponent<platform::Text>(self, {0, 0, 3}),
              platform::ChildComponent<platform::Text>(self, {0, 0, 4})};
}

void Popup::BuyItem(platform::Event<> _ev, int _money, platform::Event<> _trialEV, int _number) {
  Show(std::move(_ev), std::move(_trialEV), true, kBuyForm, _money, _number);
}

void Popup::NotEnoughMoney(platform::Event<> _ev, int _money, platform::Event<> _trialEV, int _number) {
  // The shortfall form passes false, so its buttons make no click of their own.
  Show(std::move(_ev), std::move(_trialEV), false, kShortForm, _money, _number);
}

bool Popup::IsShown() const {
  const platform::GameObject* panel = GetGameObject().GetChild(0);
  return panel != nullptr && panel->IsActiveSelf();
}

void Popup::Show(platform::Event<> ev, platform::Event<> trialEV, bool clickSound, const Form& form, int money, int number) {
  // Each form clears both buttons first, so only the prompt shown last acts.
  platform::Event<>& first = _Buttons[0]->onClick;
  first.RemoveAllListeners();
  // The events are captured by value, since the press comes after this call has returned and its
  // parameters are gone.
  first.AddListener([ev] { ev.Invoke(); });
  first.AddListener([this] { Hide(); });
  platform::Event<>& second = _Buttons[1]->onClick;
  second.RemoveAllListeners();
  // The trial event is not run here but handed to the mediation bridge along with the request for
  // the advertisement. With no bridge set, the press only closes the prompt.
  second.AddListener([trialEV] {
    if (services::MediationBridge::instance != nullptr) {
      services::MediationBridge::instance->ShowRewarAdsMediation(trialEV, {});
    }
  });
  second.AddListener([this] { Hide(); });
  if (clickSound) {
    first.AddListener(PlayClick);
    second.AddListener(PlayClick);
  }
  settings::SayOn(*_Content[0], form.title);
  _Content[1]->SetText(std::to_string(money));
  settings::SayOn(*_Content[2], form.TrialKey(number), TrialArgs(number));
  // The caption is the one label looked up on each showing, and a first button without it is
  // accepted. It has to be set every time because the two forms share the button.
  if (auto* label = platform::ChildComponent<platform::Text>(_Buttons[0]->GetGameObject(), {0})) settings::SayOn(*label, form.caption);
  // The panel appears last, once its texts and listeners belong to the new prompt.
  GetGameObject().GetChild(0)->SetActive(true);
}

void Popup::Hide() const { GetGameObject().GetChild(0)->SetActive(false); }

}  // namespace progress

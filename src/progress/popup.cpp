#include "progress/popup.hpp"

#include "platform/core/child_index.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/mediation_bridge.hpp"
#include "settings/audio_control.hpp"

namespace progress {
namespace {

void PlayClick() {
  if (settings::AudioControl::ins != nullptr) {
    settings::AudioControl::ins->PlayAudio(settings::SoundId::kClickPrimary, nullptr, false, {});
  }
}

}  // namespace

std::string Popup::BuyTrialText(int number) {
  return number > 0 ? "或试用 " + std::to_string(number) + " 次？" : "或试用一天？";
}

std::string Popup::ShortTrialText(int number) {
  return number > 0 ? "试用 " + std::to_string(number) + " 次？" : "试用1天？";
}

void Popup::Awake() {
  const platform::GameObject& self = GetGameObject();
  _Buttons = {platform::ChildComponent<platform::Button>(self, {0, 0, 0}),
              platform::ChildComponent<platform::Button>(self, {0, 0, 1})};
  _Content = {platform::ChildComponent<platform::Text>(self, {0, 0, 2}),
              platform::ChildComponent<platform::Text>(self, {0, 0, 3}),
              platform::ChildComponent<platform::Text>(self, {0, 0, 4})};
}

void Popup::BuyItem(platform::Event<> _ev, int _money, platform::Event<> _trialEV, int _number) {
  Show(std::move(_ev), std::move(_trialEV), true, BuyTitle(), _money, BuyTrialText(_number), BuyCaption());
}

void Popup::NotEnoughMoney(platform::Event<> _ev, int _money, platform::Event<> _trialEV, int _number) {
  Show(std::move(_ev), std::move(_trialEV), false, ShortTitle(), _money, ShortTrialText(_number), ShortCaption());
}

bool Popup::IsShown() const {
  const platform::GameObject* panel = GetGameObject().GetChild(0);
  return panel != nullptr && panel->IsActiveSelf();
}

void Popup::Show(platform::Event<> ev, platform::Event<> trialEV, bool clickSound, const std::string& title, int money,
                 const std::string& trial, const std::string& caption) {
  // Each form clears both buttons first, so only the prompt shown last acts.
  platform::Event<>& first = _Buttons[0]->onClick;
  first.RemoveAllListeners();
  first.AddListener([ev] { ev.Invoke(); });
  first.AddListener([this] { Hide(); });
  platform::Event<>& second = _Buttons[1]->onClick;
  second.RemoveAllListeners();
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
  _Content[0]->SetText(title);
  _Content[1]->SetText(std::to_string(money));
  _Content[2]->SetText(trial);
  if (auto* label = platform::ChildComponent<platform::Text>(_Buttons[0]->GetGameObject(), {0})) label->SetText(caption);
  GetGameObject().GetChild(0)->SetActive(true);
}

void Popup::Hide() const { GetGameObject().GetChild(0)->SetActive(false); }

}  // namespace progress

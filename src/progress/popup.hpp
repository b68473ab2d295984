#pragma once
// The one modal prompt through which every purchase and trial is offered. Two forms share one
// layout: the purchase form when the player has the gold, the shortfall form when he has not.
// Both show the price and offer a trial paid by a rewarded advertisement. The caller hands in
// the events and numbers; the prompt knows nothing of traps, maps or gold.
//
// Tree by child position: child 0 of the prompt's object is the panel; the panel's child 0 is
// the box, whose children 0 and 1 are the first and trial buttons and 2, 3, 4 the title, price
// and trial labels; the first button's child 0 carries its caption. The texts are the string
// table's, so the prompt speaks the player's language.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "platform/core/event.hpp"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace progress {

class Popup final : public base::Controller<Popup> {
 public:
  /// The keys of one form's texts in the string tables.
  struct Form;

  /// [0] the first button (buy, or get gold), [1] the trial button.
  std::vector<platform::Button*> _Buttons;
  /// [0] the title, [1] the price, [2] the trial offer.
  std::vector<platform::Text*> _Content;

  /// The purchase form: the first button runs `_ev`; a rewarded advertisement watched to the end
  /// runs `_trialEV`; `_number` trial uses are offered (0: a one-day trial).
  void BuyItem(platform::Event<> _ev, int _money, platform::Event<> _trialEV, int _number);
  /// The shortfall form: the first button runs `_ev` (the way to more gold); the rest as BuyItem.
  void NotEnoughMoney(platform::Event<> _ev, int _money, platform::Event<> _trialEV, int _number);
  /// Whether a prompt is up.
  [[nodiscard]] bool IsShown() const;

  /// Title of the purchase form, in the language in use.
  static std::string BuyTitle();
  /// Title of the shortfall form.
  static std::string ShortTitle();
  /// Trial offer of the purchase form.
  static std::string BuyTrialText(int number);
  /// Trial offer of the shortfall form.
  static std::string ShortTrialText(int number);
  /// Caption of the first button in the purchase form.
  static std::string BuyCaption();
  /// Caption of the first button in the shortfall form.
  static std::string ShortCaption();

 protected:
  /// Takes the buttons and labels from the tree.
  void Awake() override;

 private:
  void Show(platform::Event<> ev, platform::Event<> trialEV, bool clickSound, const Form& form, int money, int number);
  void Hide() const;
};

}  // namespace progress

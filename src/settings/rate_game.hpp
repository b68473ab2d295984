#pragma once
// The rate prompt: offered after a trap is bought with gold, at most once a day, never again
// once rated. More than three stars opens the game's store page.

#include <vector>

#include "base/controller.hpp"

namespace platform {
class Animator;
class Button;
}  // namespace platform

namespace settings {

class RateGame final : public base::Controller<RateGame> {
 public:
  /// The stars in order; a star's child 0 is its filled picture.
  std::vector<platform::Button*> _Stars;
  /// Closes the prompt.
  platform::Button* _Later = nullptr;
  /// Sends the rating.
  platform::Button* _Rate = nullptr;
  /// The chosen number of stars; 5 before the first frame.
  int _StarRate = 5;
  /// The attract animation on the stars while none is chosen (state "star").
  platform::Animator* _StarAnim = nullptr;

  /// Offers the prompt if today's allowance is left and the game was not rated yet.
  void Show();
  /// Chooses `_star` stars.
  void SelectStar(int _star);
  /// Sends the rating.
  void Rate();
  /// Hides the prompt.
  void Later();

 protected:
  /// Wires the buttons.
  void OnStart() override;
};

}  // namespace settings

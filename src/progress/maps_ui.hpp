#pragma once
// The list of city maps from which the player starts one. An owned map or one on trial starts at
// once (after the current level's summary, when it has a reward to collect); a locked map opens
// the purchase prompt with a one-day trial as the alternative. The marks follow the shop's map
// records, which only the shop writes.
//
// Tree by child position: child 0 of the list's object is the panel; the panel's child 0 holds
// the cards; a card's child 0 carries the picture, child 1 is the lock and child 2 the trial mark.

#include <vector>

#include "base/controller.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace progress {

class MapsUI final : public base::Controller<MapsUI> {
 public:
  /// One map card.
  struct Maps {
    /// The card.
    platform::Button* button = nullptr;
    /// The map's picture.
    platform::Image* image = nullptr;
    /// Lock mark.
    platform::GameObject* locked = nullptr;
    /// Trial mark.
    platform::GameObject* trial = nullptr;
  };

  /// The cards, in map order (the shop's order and count).
  std::vector<Maps> _Maps;

  /// Builds the cards from the tree (press handlers on the first run only) and refreshes them.
  void SetupALL();
  /// Refreshes the lock and trial marks from the shop.
  void UpdateMaps();
  /// Press handler of card `_id`: starts the map, or offers it for purchase or a one-day trial.
  void Select(int _id);
  /// Shows the list.
  void Open();
  /// Hides the list.
  void Close();

 private:
  void GrantTrial(int id);
  void ShowBought(int id);

  bool m_handlersAttached = false;
};

}  // namespace progress

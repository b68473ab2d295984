#pragma once
// The shop and the owner of two answers the whole game asks: may this trap be used, may this map
// be played. It keeps per trap whether it was bought and how many trial uses are left, per map
// whether it was bought or is on trial for the day, and saves both ("<object name>.json" and
// "<object name> Maps.json"). It is the only writer of these records: the trap bar and the map
// list grant, try and spend through it. Its window has three pages: traps by family, maps, gold.
//
// Window tree by child position: child 0 of the shop's object is the window; the window's child
// 0 holds the pages (0 traps, 1 maps, 2 gold). Traps page: child 1 the family tabs (a tab's child
// 1 its highlight), child 2 the family panels (card k: child 1 lock, 2 trial label, 3 price).
// Maps page: card k (child 1 lock whose child 1 is the price, child 2 trial mark). Gold page:
// offer k (child 1 coin start, child 2 amount label, child 3 button).

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "progress/save_records.hpp"
#include "progress/usability.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace progress {

class ShopControl final : public base::Controller<ShopControl> {
 public:
  /// The saved record of one trap family.
  using Infor = TrapFamilyRecord;
  /// The saved record of one map.
  using InforMaps = MapRecord;

  /// One trap family on the traps page; arrays indexed by trap id.
  struct Traps {
    /// The family's tab.
    platform::Button* type = nullptr;
    /// The trap cards.
    std::vector<platform::Button*> button;
    /// Lock mark per card.
    std::vector<platform::GameObject*> locked;
    /// Price label per card.
    std::vector<platform::Text*> priceText;
    /// Price of each trap, gold (designer-set).
    std::vector<int> price;
    /// Trial uses left, per card.
    std::vector<platform::Text*> trialText;
  };

  /// One map on the maps page.
  struct Maps {
    /// The map card.
    platform::Button* button = nullptr;
    /// The map's picture (designer-set).
    platform::Image* image = nullptr;
    /// Lock mark, carrying the price label.
    platform::GameObject* locked = nullptr;
    /// Price label.
    platform::Text* priceText = nullptr;
    /// Price of the map, gold (designer-set).
    int price = 0;
    /// Trial mark.
    platform::GameObject* trial = nullptr;
  };

  /// Ownership and trial uses per trap family, in family order; the designer's are the first run's.
  std::vector<Infor> _Infor;
  /// Ownership and trial per map, in map order; the designer's are the first run's.
  std::vector<InforMaps> _InforMaps;
  /// The trap records last read from the save file.
  std::vector<Infor> _TempInfor;
  /// The map records last read from the save file.
  std::vector<InforMaps> _TempInforMaps;
  /// The traps page, one entry per family.
  std::vector<Traps> _Traps;
  /// The maps page, one entry per map.
  std::vector<Maps> _Maps;
  /// The page tabs: tab k opens page k; a tab's child 1 is its highlight.
  std::vector<platform::Button*> _ShopButtons;
  /// Button of each gold offer.
  std::vector<platform::Button*> _BuyButtons;
  /// Amount label of each gold offer.
  std::vector<platform::Text*> _GoldText;
  /// Where each offer's coins start.
  std::vector<platform::GameObject*> _GoldImage;
  /// Gold paid by each offer (designer-set).
  std::vector<int> _GoldAmout;
  /// Decorative glows that turn continuously.
  std::vector<platform::GameObject*> _AllGlows;
  /// Turn of the glows, degrees per frame.
  float _GlowRotateSpeed = 0.0f;

  /// Whether the trap may be used: owned, on trial (uses left) or locked.
  [[nodiscard]] Usability TrapCanUse(int _type, int _id) const;
  /// The trap fired: spends a trial use unless it is owned, then refreshes the bar and saves.
  void UseTrialTrap(int _type, int _id);
  /// Grants one trial of the trap (its trialNumber more uses), saves and sets everything up again.
  void TrialTrap(int _type, int _id);
  /// Whether the map may be played: owned, on trial (for the day) or locked.
  [[nodiscard]] Usability MapOwned(int _id) const;
  /// The trap is bought: owned with no trial uses left, on disk before this returns, and its
  /// card unlocked; false, with the records as they were, when the save failed.
  [[nodiscard]] bool GrantTrap(int _type, int _id);
  /// The map is bought: owned, on disk before this returns, and its card unlocked; false, with
  /// the records as they were, when the save failed.
  [[nodiscard]] bool GrantMap(int _id);
  /// Puts the map on trial until the next day change.
  void TrialMap(int _id);
  /// Ends every map trial (a new day), over the records as saved.
  void TrialEnd();
  /// Loads the records, builds the window's records from its tree and refreshes everything.
  void SetupALL();
  /// Refreshes the marks and labels of the trap cards.
  void UpdateTraps();
  /// Refreshes the marks of the map cards.
  void UpdateMaps();
  /// Press handler of a trap card: offers purchase or trial.
  void ChooseTrap(int _type, int _id);
  /// Press handler of a map card: offers purchase or trial.
  void ChooseMap(int _id);
  /// Press handler of a gold offer: a rewarded advertisement that pays the offer's gold.
  void BuyGold(int _id);
  /// Opens the window on page `_id` (0 traps, 1 maps, 2 gold).
  void OpenShop(int _id);
  /// Closes the window.
  void CloseShop();
  /// Shows family `_type` on the traps page.
  void SelectTrapType(int _type);
  /// Saves the trap records.
  void SaveJson();
  /// Saves the map records.
  void SaveJsonMaps();

 protected:
  /// Turns the glows.
  void OnUpdate() override;

 private:
  void LoadJson();
  void LoadJsonMaps();
  [[nodiscard]] std::string FileName(const char* suffix) const;
  void BuildTrapsPage(platform::GameObject& page, bool attach);
  void BuildMapsPage(platform::GameObject& page, bool attach);
  void BuildGoldPage(platform::GameObject& page, bool attach);
  [[nodiscard]] platform::GameObject* Page(int id) const;
  void GrantTrapTrial(int type, int id);
  void ShowTrapBought(int type, int id);
  void GrantMapTrial(int id);
  void ShowMapBought();

  bool m_handlersAttached = false;
};

}  // namespace progress

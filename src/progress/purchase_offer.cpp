#include "progress/purchase_offer.hpp"

#include <utility>

#include "platform/core/event.hpp"
#include "platform/log/log.hpp"
#include "progress/money_fx.hpp"
#include "progress/popup.hpp"
#include "progress/shop_control.hpp"

namespace progress {
namespace {

constexpr int kGoldPage = 2;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

/// What the prompt shows: the price and the trial uses offered (0: a one-day trial).
struct Terms {
  int price = 0;
  int trialUses = 0;
};

Terms TermsOf(const ShopControl& shop, Goods goods) {
  if (goods.kind == Goods::Kind::kMap) return {shop._Maps[At(goods.id)].price, 0};
  return {shop._Traps[At(goods.type)].price[At(goods.id)], shop._Infor[At(goods.type)].trialNumber[At(goods.id)]};
}

bool Grant(ShopControl& shop, Goods goods) {
  return goods.kind == Goods::Kind::kMap ? shop.GrantMap(goods.id) : shop.GrantTrap(goods.type, goods.id);
}

}  // namespace

void OfferPurchase(Goods goods, PurchaseActions actions) {
  const Terms terms = TermsOf(*ShopControl::ins, goods);
  const platform::Event<> trial = platform::EventOf(std::move(actions.trial));
  if (MoneyFX::ins->CheckGold(terms.price)) {
    // The goods reach the disk before the gold leaves the wallet: a process killed between the
    // two leaves the player the goods, never neither. A balance spent elsewhere while the prompt
    // was up, or a save that failed, grants and takes nothing.
    platform::Event<> buy = platform::EventOf([goods, price = terms.price, bought = std::move(actions.bought)] {
      if (!MoneyFX::ins->CheckGold(price)) return;
      if (!Grant(*ShopControl::ins, goods)) {
        platform::Log::Error("purchase: the goods could not be saved; no gold was taken");
        return;
      }
      MoneyFX::ins->UseGold(platform::EventOf([bought] {
        if (bought) bought();
      }), price);
    });
    Popup::ins->BuyItem(std::move(buy), terms.price, trial, terms.trialUses);
  } else {
    platform::Event<> getGold = platform::EventOf([shortfall = std::move(actions.shortfall)] {
      ShopControl::ins->OpenShop(kGoldPage);
      if (shortfall) shortfall();
    });
    Popup::ins->NotEnoughMoney(std::move(getGold), terms.price, trial, terms.trialUses);
  }
}

}  // namespace progress

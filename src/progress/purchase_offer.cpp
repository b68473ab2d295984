#include "progress/purchase_offer.hpp"

#include <utility>

#include "platform/core/event.hpp"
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

void Grant(ShopControl& shop, Goods goods) {
  if (goods.kind == Goods::Kind::kMap) {
    shop.GrantMap(goods.id);
  } else {
    shop.GrantTrap(goods.type, goods.id);
  }
}

}  // namespace

void OfferPurchase(Goods goods, PurchaseActions actions) {
  const Terms terms = TermsOf(*ShopControl::ins, goods);
  const platform::Event<> trial = platform::EventOf(std::move(actions.trial));
  if (MoneyFX::ins->CheckGold(terms.price)) {
    // The wallet runs the grant only when it takes the gold, so a refused spend grants nothing.
    platform::Event<> buy = platform::EventOf([goods, price = terms.price, bought = std::move(actions.bought)] {
      MoneyFX::ins->UseGold(platform::EventOf([goods, bought] {
        Grant(*ShopControl::ins, goods);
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

#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventCenter.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// The idle income: money and gold that pile up by the network's clock. A `kind` is `kMoneyKind` or
/// `kGoldKind`.
class UITimeGainPanel final : public StackedPanel {
 public:
  void Fields(engine::FieldVisitor& field) override;

 private:
  void Started() override;
  void Entered() override;
  void Exited() override;

  engine::Routine FetchTime();
  void SetInfo();
  void Offer(int kind, int amount);
  int& AmountOf(int kind);
  void GetMoney(int kind);
  void GetDoubleMoney(int kind);
  /// Clears an amount that has been paid.
  void OutCall(int kind);

  engine::Ref<engine::Button> btn_Close, btn_Bg;
  engine::Ref<engine::Button> btn_GetMoney, btn_DoubleGetMoney, btn_GetCoins, btn_DoubleGetCoins;
  engine::Ref<engine::Object> Panel, Rotate;
  engine::Ref<engine::Text> text_Money, text_Coins;

  int money = 0;
  int coins = 0;
  Subscriptions events;
};

}  // namespace game

#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/StackedPanel.h"

namespace game {

/// A gamble: the player stakes money or gold, and wins what is under one of ten cards.
class UILuckyCardPanel final : public StackedPanel {
 public:
  enum class TypeMoney { money, gold };

  /// What one card pays at this step of the multiplier.
  static int GetRanMoney(TypeMoney type, int step);

  UILuckyCardPanel() : StackedPanel(kSlow, kSlow) {}
  void Fields(engine::FieldVisitor& field) override;

 private:
  /// One card.
  struct PrizeClass {
    void Turn(bool faceUp) const;

    engine::Ref<engine::Object> tf, Open, UnOpen;
    engine::Ref<engine::Text> text_Money, text_Bei;
    engine::Ref<engine::Image> image_Icon;
    int realMoney = 0;
  };

  void Started() override;
  void AddItem();
  /// A control that is deaf during a draw.
  void BindIdle(const engine::AnyObject& control, std::function<void()> action);
  void ClosePanel();

  // The stake

  bool IsGold() const { return type == TypeMoney::gold; }
  int& Step() { return IsGold() ? GoldBeiNum : MoneyBeiNum; }
  void SwitchTo(TypeMoney currency);
  void ShowCurrency();
  void AddAndReduce(bool Reduce);
  void ShowBeiNum();

  // The draw

  void Prize();
  engine::Routine WaitToRotate();
  engine::Routine SelectShake();
  engine::Routine ShowCard(int index);
  void ShowAllCard(bool show);

  engine::Ref<engine::Button> btn_Back, btn_Close, btn_Prize, btn_Add, btn_Reduce, btn_Money, btn_Gold;
  engine::Ref<engine::Object> Content, PrizeItem, Select;
  engine::Ref<engine::Text> text_Money;
  engine::Ref<engine::Image> Icon_Money;
  engine::Ref<engine::ParticleSystem> burst;

  std::vector<PrizeClass> PrizePool;
  int MoneyBeiNum = 1;
  int GoldBeiNum = 1;
  int CostMoney = 0;
  TypeMoney type = TypeMoney::money;
  /// No draw is running.
  bool CanClose = true;
};

}  // namespace game

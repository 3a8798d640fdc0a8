#include "drive/Campaigner.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "drive/Bot.h"
#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Interface.h"
#include "game/combat/CharacterControllerr.h"
#include "game/core/GameDefines.h"
#include "game/data/SaveData.h"
#include "game/enemies/ReadWave.h"
#include "game/enemies/ZombiesBasic.h"
#include "game/hub/MediumManager.h"

namespace drive {
namespace {

constexpr char kMainPage[] = "UIMainContentPanel1";
/// What the lobby's tabs open: none of them is a dialog to answer.
const std::string kPages[] = {kMainPage, "UIWeaponPanel", "UIShopPanel", "UIPropPanel", "UIMoneyPanel"};
constexpr float kFrame = engine::Application::kFrameSeconds;
/// Long enough for a panel to open or close, and for a toast to go.
constexpr float kSettleSeconds = 0.3f;
constexpr float kToastSeconds = 1.2f;
constexpr float kResultSeconds = 2.5f;
constexpr float kDialogSeconds = 10;
constexpr int kMostPurchases = 200;
constexpr int kAttempts = 5;
/// A player with no stamina left comes back after this long.
constexpr double kStaminaWaitSeconds = 20 * 60;

// What the lobby's dialogs say, from the answer that it prefers to the one that it gives when all else fails.
// It never pays and never watches a video.
constexpr const char* kRefused[] = {"double", "video", "watch", "ads", "buy", "gold", "coins", "vip", "pay"};
constexpr const char* kAnswers[] = {"collect", "claim", "free",    "draw",     "receive", "get",    "sign",
                                    "open",    "ok",    "confirm", "continue", "close",   "back",   "leave",
                                    "no",      "later", "skip",    "cancel",   "exit",    "outside"};

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

/// How much the player wants to press this; nothing when it would not.
std::optional<size_t> Preference(const Driver::Widget& widget) {
  const std::string name = Lower(widget.path.substr(widget.path.rfind('/') + 1) + " " + widget.text);
  for (const char* word : kRefused) {
    if (name.find(word) != std::string::npos) return std::nullopt;
  }
  for (size_t rank = 0; rank < std::size(kAnswers); ++rank) {
    if (name.find(kAnswers[rank]) != std::string::npos) return rank;
  }
  return std::nullopt;
}

std::string Top(const Driver& driver) {
  const std::vector<std::string> stack = driver.Stack();
  return stack.empty() ? "" : stack.back();
}

/// For a message: the top panel and what on it takes presses.
std::string Describe(const Driver& driver) {
  std::string text = Top(driver) + ", which offers";
  for (const Driver::Widget& widget : driver.Widgets()) {
    if (widget.pressable && !widget.path.starts_with("UICanvas/UIMainPanel/"))
      text += " " + widget.path + " \"" + widget.text + "\"";
  }
  return text;
}

bool IsInLobby() { return engine::Scenes::CurrentName() == game::kMainScene; }

/// The lobby's tabs take presses once its cover has lifted and no dialog is over them.
bool TabsArePressable(const Driver& driver) {
  return std::ranges::any_of(driver.Widgets(), [](const Driver::Widget& widget) {
    return widget.pressable && widget.path.starts_with("UICanvas/UIMainPanel/Tabs/");
  });
}

// Where the lobby's upgrades are: the tab's button, its panel, and each offer's button with its price.
struct Shelf {
  const char* tab;
  const char* panel;
};
constexpr Shelf kTraining{"UIMainPanel.btn_Prop", "UIPropPanel"};
constexpr Shelf kWeapons{"UIMainPanel.btn_Weapon", "UIWeaponPanel"};
constexpr Shelf kSkills{"UIMainPanel.btn_Shop", "UIShopPanel"};
/// The attributes by their worth to a defender: damage, the fort, bullets, cooldowns, money.
constexpr int kAttributeOrder[] = {2, 3, 1, 4, 0};

}  // namespace

bool Campaigner::ReachMainPage(float seconds) {
  if (!driver_.Until(IsInLobby, seconds)) return false;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (ClearDialogs(kMainPage, seconds)) return true;
    // Another tab's page is open: back to the battle page.
    OpenTab("UIMainPanel.btn_Stage", kMainPage);
  }
  return false;
}

bool Campaigner::ClearDialogs(const std::string& wanted, float seconds) {
  for (float waited = 0; waited < seconds; waited += kSettleSeconds) {
    const std::string top = Top(driver_);
    const bool isPage = std::ranges::find(kPages, top) != std::end(kPages);
    if ((wanted.empty() ? isPage : top == wanted) && !game::Hub().isOpenBoxPanel &&
        TabsArePressable(driver_)) {
      // Entry dialogs come a moment after the lobby settles.
      driver_.Step(kSettleSeconds);
      if (Top(driver_) == top) return true;
      continue;
    }
    if (isPage && !wanted.empty() && top != wanted) return false;
    if (!isPage && top != "UITipsPanel" && top != "UIMainPanel") AnswerTopDialog(top);
    driver_.Step(top == "UITipsPanel" ? kToastSeconds : kSettleSeconds);
  }
  return false;
}

bool Campaigner::AnswerTopDialog(const std::string& top) {
  std::vector<Driver::Widget> widgets = driver_.Widgets();
  std::erase_if(widgets, [](const Driver::Widget& widget) { return !widget.pressable; });
  if (top == "UITutorialPanel") {
    // The mask lets through only what it points at.
    std::erase_if(
        widgets, [](const Driver::Widget& widget) { return widget.path.find("/Top/") != std::string::npos; });
    if (widgets.empty()) return false;
    ++dialogs_;
    driver_.Tap(widgets.front().path);
    return true;
  }
  // An answer that left the dialog open is not given again until the others have been tried.
  if (top != triedOn_) tried_.clear(), triedOn_ = top;
  const std::string prefix = "UICanvas/" + top + "/";
  const Driver::Widget* best = nullptr;
  std::optional<size_t> bestRank;
  for (const Driver::Widget& widget : widgets) {
    if (!widget.path.starts_with(prefix) || tried_.contains(widget.path)) continue;
    const std::optional<size_t> rank = Preference(widget);
    if (rank && (!bestRank || *rank < *bestRank)) best = &widget, bestRank = rank;
  }
  if (!best) {
    tried_.clear();
    return false;
  }
  ++dialogs_;
  tried_.insert(best->path);
  driver_.Tap(best->path);
  return true;
}

void Campaigner::OpenTab(const std::string& tab, const std::string& panel) {
  for (int attempt = 0; attempt < kAttempts && Top(driver_) != panel; ++attempt) {
    ClearDialogs("", kDialogSeconds);
    try {
      driver_.Tap(tab);
    } catch (const engine::FatalError&) {
      throw;
    } catch (const std::exception&) {
      // A dialog came up just then.
    }
    driver_.Step(kSettleSeconds);
  }
  ClearDialogs(panel, kDialogSeconds);
}

// Upgrades

std::vector<std::string> Campaigner::SpendEarnings() {
  std::vector<std::string> bought;
  if (!ReachMainPage()) return bought;
  OpenBoxes();
  for (std::vector<Offer> offers = Offers(); std::ssize(bought) < kMostPurchases && !offers.empty();
       offers = Offers()) {
    const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
    if (cheapest->price > game::Save().PlayerMoney || !Buy(*cheapest)) break;
    bought.push_back(cheapest->button);
  }
  ReachMainPage();
  return bought;
}

void Campaigner::OpenBoxes() {
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string path = "UICanvas/UIMainContentPanel1/BoxBar/Slot" + std::to_string(slot);
    const auto widgets = driver_.Widgets();
    const auto has = [&](const std::string& child, bool pressable) {
      return std::ranges::any_of(widgets, [&](const Driver::Widget& widget) {
        return widget.path == path + child && (!pressable || widget.pressable);
      });
    };
    // A box that is counting down waits; one that is ready, or not yet begun, is worth a tap.
    if (!has("/Box", true) || has("/TimeText", false)) continue;
    driver_.Tap(path + "/Box");
    driver_.Step(kSettleSeconds);
    ClearDialogs(kMainPage, kDialogSeconds);
  }
}

std::optional<int> Campaigner::NumberIn(const std::string& target) const {
  try {
    if (!driver_.IsVisible(target)) return std::nullopt;
    return engine::ParseNumber<int>(engine::Trim(driver_.Read(target)));
  } catch (const engine::FatalError&) {
    throw;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<Campaigner::Offer> Campaigner::Offers() {
  const game::SaveData& save = game::Save();
  std::vector<Offer> offers;
  const auto offer = [&](const Shelf& shelf, const std::string& button) {
    if (const std::optional<int> price = NumberIn(button)) offers.push_back({shelf.tab, button, *price});
  };
  const auto hasCards = [&](const std::string& held, const std::string& needed) {
    const std::optional<int> have = NumberIn(held), need = NumberIn(needed);
    return have && need && *have >= *need;
  };

  OpenTab(kTraining.tab, kTraining.panel);
  for (const int id : kAttributeOrder)
    offer(kTraining, fmt::format("UIPropPanel.Content/{}/Bg/UpgradeButton", id));

  OpenTab(kWeapons.tab, kWeapons.panel);
  const int gun = save.mainWeaponID - 1;
  const std::string card = fmt::format("UIWeaponPanel.WeaponContent/{0}/{0}/", gun);
  if (hasCards(card + "Title/Slider/LeftText", card + "Title/Slider/RightText"))
    offer(kWeapons, card + "Equip");

  OpenTab(kSkills.tab, kSkills.panel);
  for (const int id : save.SkillPool) {
    const std::string skill = fmt::format("UIShopPanel.Content/{}/Bg/", id);
    if (id != 0 && hasCards(skill + "CardSlider/NowCardNum", skill + "CardSlider/TotalCardNum"))
      offer(kSkills, skill + "UpgradeButton");
  }
  return offers;
}

bool Campaigner::Buy(const Offer& offer) {
  const Shelf& shelf = offer.tab == kTraining.tab  ? kTraining
                       : offer.tab == kWeapons.tab ? kWeapons
                                                   : kSkills;
  OpenTab(shelf.tab, shelf.panel);
  const int money = game::Save().PlayerMoney;
  try {
    driver_.Tap(offer.button);
  } catch (const engine::FatalError&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
  driver_.Step(kSettleSeconds);
  ClearDialogs(shelf.panel, kDialogSeconds);
  return game::Save().PlayerMoney < money;
}

// Battles

Campaigner::Battle Campaigner::PlayNextStage(float mostSeconds) {
  if (!ReachMainPage()) throw std::runtime_error("the lobby's main page never came, on " + Describe(driver_));
  const int stage = game::Save().wave;
  driver_.Tap("UIMainContentPanel.btn_StartGame");
  if (!driver_.UntilScene(game::kLoadingScene, 1)) {
    // Out of stamina: come back later.
    ++waits_;
    ClearDialogs(kMainPage, kDialogSeconds);
    driver_.MoveClock(kStaminaWaitSeconds);
    driver_.Step(1);
    ClearDialogs(kMainPage, kDialogSeconds);
    driver_.Tap("UIMainContentPanel.btn_StartGame");
  }
  return Fight(stage, mostSeconds);
}

Campaigner::Battle Campaigner::PlayStage(int stage, bool idle, float mostSeconds) {
  if (!ReachMainPage()) throw std::runtime_error("the lobby's main page never came, on " + Describe(driver_));
  driver_.StartBattle(stage);
  return Fight(stage, mostSeconds, idle);
}

Campaigner::Battle Campaigner::Fight(int stage, float mostSeconds, bool idle) {
  Battle battle{.stage = stage};
  // Even an idle player picks the skills that the battle waits for.
  Bot::Attach(driver_, static_cast<uint64_t>(stage));
  const auto isOver = [&] {
    if (idle && game::Hub().HaveSelectSkill && driver_.beforeFrame) Bot::Detach(driver_);
    if (engine::Scenes::CurrentName() == game::kBalanceScene) return battle.won = true;
    const auto player = game::CharacterControllerr::Instance();
    if (!player || player->MaxFortHp <= 0) return false;
    battle.seconds += kFrame;
    battle.lowestFort = std::min(battle.lowestFort, std::max(0.f, player->GetHpRatio()));
    battle.kills = player->shotDieCout;
    battle.total = player->TotalZombieCount;
    battle.battlefield = engine::Scenes::CurrentName();
    for (const auto& enemy : game::ReadWave::_readWave->Living()) battle.kinds.insert(enemy->EnemyId);
    return driver_.IsVisible("UICharacterPanel.RevivePage");
  };
  battle.hung = !driver_.Until(isOver, mostSeconds);
  Bot::Detach(driver_);
  if (battle.won) {
    driver_.Step(kResultSeconds);
    driver_.Tap("UIBalancePanel.btn_Single");
  } else if (!battle.hung) {
    driver_.Step(kSettleSeconds);
    driver_.Tap("UICharacterPanel.btn_UpWeapon");
  }
  if (!battle.hung) driver_.UntilScene(game::kMainScene, 30);
  return battle;
}

}  // namespace drive

/*
 * Fills and switches the lobby's chapter pages, eight stages at a time. Two sets of icons take
 * turns: `nownum` says which one is in use, so a turn of the page flips it, lets FreshLevelItem
 * rewrite the hidden set and then has MoveChild slide it in. `NowWhitch` is the zero-based chapter
 * on show and `RealWhitch` the one that holds the newest stage. Every choice of a stage ends in
 * Select, which sets `selectWave` and the pictures that go with it.
 */
#include "engine/tween/Tweens.h"
#include "game/core/ResourceMananger.h"
#include "game/hub/MediumManager.h"
#include "game/lobby/UIMainContentPanel.h"
#include "game/ui/UIEventListener.h"

namespace game {
namespace {

using engine::Object;
using engine::Ref;

constexpr int kChapterStages = 8;
constexpr float kSlideSeconds = 0.2f;

/// Once the last stage is won, the record points beyond the table.
int NewestStage() { return std::min(Save().wave, kStageCount); }

int StageOf(const Object& item) { return std::stoi(item.Name()); }

Ref<engine::Image> HighlightOf(const Object& item) { return item.Child(0)->Get<engine::Image>(); }

}  // namespace

void UIMainContentPanel::AddLevelItem() {
  // Stages count from 1 and chapters from 0, hence the subtraction: stage 8 gives 7 / 8 = 0 and
  // stage 9 gives 8 / 8 = 1.
  NowWhitch = RealWhitch = (NewestStage() - 1) / kChapterStages;
  for (const Ref<Object>& page : {LevelIconParent, LevelIconParent2}) {
    while (page->ChildCount() < kChapterStages) LevelItem->Clone(page);
  }
  for (const Ref<Object>& page : {LevelIconParent, LevelIconParent2}) {
    // The handler keeps the icon and not a stage number, because the icons are renamed for each
    // chapter; ItemClick reads the name at the time of the press.
    for (const Ref<Object>& item : page->Children()) BindClick(item, [this, item] { ItemClick(item); });
  }
  engine::Hide(LevelIconParent2->Parent());
  FreshLevelItem();
}

void UIMainContentPanel::FreshLevelItem() {
  const std::vector<Ref<Object>> items = (nownum == 0 ? LevelIconParent : LevelIconParent2)->Children();
  const bool isNewest = NowWhitch == RealWhitch;
  for (int i = 0; i < kChapterStages; ++i) {
    // In chapter 1 the icons run from 1 * 8 + 0 + 1 = 9 to 16.
    const int stage = NowWhitch * kChapterStages + i + 1;
    Object& item = *items[i];
    item.SetName(std::to_string(stage));
    item.SetActive(stage <= kStageCount);
    item.Get<engine::Text>("Number")->text = item.Name();
    const bool holdsBox = isNewest && i == kChapterStages - 1;
    item.Get<engine::Image>()->sprite = holdsBox              ? sprite_Box
                                        : stage < Save().wave ? sprite_Pass
                                                              : sprite_UnPass;
    engine::Hide(HighlightOf(item));
  }
  // The old selection belongs to the previous contents, so Select must not try to unmark it.
  NowSelect = nullptr;
  // With stage 11 as the newest, its chapter opens on index 10 % 8 = 2, the third icon. Older
  // chapters open on their first stage.
  Select(items[isNewest ? (NewestStage() - 1) % kChapterStages : 0]);
  Hub().NowStage = NowWhitch + 1;
  text_Title->text = "STAGE " + std::to_string(Hub().NowStage);
}

void UIMainContentPanel::ItemClick(const Ref<Object>& item) {
  if (canMove && StageOf(*item) <= NewestStage() && item != NowSelect) Select(item);
}

void UIMainContentPanel::Select(const Ref<Object>& item) {
  if (NowSelect) engine::Hide(HighlightOf(*NowSelect));
  NowSelect = item;
  selectWave = StageOf(*item);
  const Ref<engine::Image> highlight = HighlightOf(*item);
  engine::Show(highlight);
  // A fade that is cut short leaves the highlight half transparent, so its colour is reset before
  // the next one starts.
  highlight->color = engine::Color::White();
  SelectDoScale.Kill();
  SelectDoScale =
      tween::Fade(highlight, 0.2f, 1).Linear().Loops(engine::Tween::kForever, engine::Loop::BackAndForth);
  ChangeBgImage();
}

void UIMainContentPanel::ChangeBgImage() {
  LevelImage1->sprite = LevelImage2->sprite =
      ResourceMananger::GetBgSprite(ZombiesDataMananger::GetWaveTYpe(selectWave));
  text_Mission1->text = text_Mission2->text = "Mission " + std::to_string(selectWave);
}

void UIMainContentPanel::LeftAndRight(bool Left) {
  // The right-hand limit is the newest stage's chapter, so later chapters can't be reached.
  if (!canMove || NowWhitch == (Left ? 0 : RealWhitch)) return;
  NowWhitch += Left ? -1 : 1;
  nownum = 1 - nownum;
  FreshLevelItem();
  MoveChild(Left);
}

void UIMainContentPanel::MoveChild(bool leftRight) {
  constexpr float kClearance = 400;
  Ref<Object> incoming = LevelIconParent->Parent(), outgoing = LevelIconParent2->Parent();
  // `nownum` has already been flipped here and names the incoming page.
  if (nownum == 1) std::swap(incoming, outgoing);
  const float LeaveX = incoming->Parent()->Get<engine::Rectangle>()->Size().x / 2 + kClearance;
  // With a parent 1000 wide, `LeaveX` is 900: a move to the left brings the new page in from -900
  // and sends the old one to 900.
  const float side = leftRight ? -LeaveX : LeaveX;

  // Blocks both page turns and stage presses until the slide is over, since a second slide would
  // move the same two pages.
  canMove = false;
  engine::Show(incoming);
  incoming->SetLocalPosition({side, 0, 0});
  tween::LocalMoveX(outgoing, -side, kSlideSeconds);
  tween::LocalMoveX(incoming, 0, kSlideSeconds).OnComplete([this, outgoing] {
    engine::Hide(outgoing);
    canMove = true;
  });
}

}  // namespace game

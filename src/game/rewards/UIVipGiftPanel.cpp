/*
 * Fills a recycling list with the rows of both tracks, and starts it at the first row still to be
 * claimed; claiming itself is up to each `VipItem`.
 */
#include "game/rewards/UIVipGiftPanel.h"

#include <algorithm>

#include "engine/scene/FieldVisitor.h"
#include "game/data/SaveData.h"
#include "game/rewards/VipItem.h"
#include "game/ui/UIEventListener.h"

namespace game {

void UIVipGiftPanel::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, mListView, btn_Close); }

void UIVipGiftPanel::Started() {
  BindClick(btn_Close, [this] { CloseWithClick(); });
}

void UIVipGiftPanel::Entered() {
  mListView->Open(totalNum, OnGetItemByIndex);
  MovePos();
}

void UIVipGiftPanel::OnGetItemByIndex(engine::Object& row, int index, bool fresh) {
  VipItem& item = *row.Get<VipItem>();
  // A recycled row already has its click handlers; binding belongs to new ones only.
  if (fresh) item.Init();
  item.SetItemData(index + 1);
}

void UIVipGiftPanel::MovePos() {
  // The counters hold stages. Three claimed rows give index 3, which is row 4.
  mListView->ScrollTo(std::min(Save().GetGoldVip, Save().GetSilverVip) / VipItem::kStagesPerRow);
}

}  // namespace game

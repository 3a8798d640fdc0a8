#include "game/ui/SaveNotice.h"

#include <cctype>
#include <optional>

#include "engine/scene/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/SaveManager.h"
#include "game/hub/Texts.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

/// In the player's words where the cause is a common one.
std::string CauseOf(std::error_code cause) {
  using std::errc;
  for (const errc readOnly :
       {errc::read_only_file_system, errc::permission_denied, errc::operation_not_permitted})
    if (cause == readOnly) return TextOf(Tip::ReadOnlyFolder);
  for (const errc full : {errc::no_space_on_device, errc::file_too_large})
    if (cause == full) return TextOf(Tip::FullDisk);
  for (const errc noFolder : {errc::not_a_directory, errc::file_exists, errc::no_such_file_or_directory})
    if (cause == noFolder) return TextOf(Tip::NoFolder);
  std::string message = cause.message();
  if (!message.empty()) message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
  return message;
}

}  // namespace

void SaveNotice::Fields(engine::FieldVisitor& field) { VISIT_FIELDS(field, banner); }

void SaveNotice::Frame() {
  if (shown) return shown->MoveToLast();
  // Only the lobby and the battle have a panel on the stack.
  if (!UIManager::Instance().GetTopObj()) return;
  if (const std::optional<std::error_code> cause = SaveManager::TakeFailure()) Run(Show(*cause));
}

engine::Routine SaveNotice::Show(std::error_code cause) {
  shown = banner->Clone(UIManager::Instance().CanvasTransform());
  shown->Get<engine::Text>("Title")->text = TextOf(Tip::CannotSave);
  shown->Get<engine::Text>("Cause")->text = CauseOf(cause);
  shown->Get<engine::Text>("Then")->text = TextOf(Tip::SavedLater);
  shown->SetActive(true);
  UIBase::SetBgEffect(shown, 1, kFoldSeconds, true).Easing(engine::Ease::OutBack);
  // Game time, as a toast has: while a battle stands paused, it stays.
  co_await engine::Seconds(kShownSeconds);
  if (!shown) co_return;
  co_await tween::ScaleY(shown, 0, kFoldSeconds).Unscaled();
  shown->Destroy();
}

}  // namespace game

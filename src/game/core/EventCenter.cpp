/*
 * Keeps one ordered list of listeners per event, all sharing one argument signature, and calls
 * them one after another within the broadcast. Adding and removing put a new list in the table
 * instead of editing the old one, and Send relies on that while listeners change the table under
 * it. Subscriptions remembers what it added and takes it off again when destroyed.
 */
#include "game/core/EventCenter.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/Errors.h"
#include "engine/core/PerRun.h"

namespace game {
namespace {

using engine::NameOf;
using engine::TypeName;
using Listeners = std::vector<CallBack>;

struct Bus {
  /// A change makes a new list, so a broadcast under way keeps the one it began with. No list is empty.
  std::unordered_map<EventTypeEnum, std::shared_ptr<const Listeners>> m_EventTable;
};

auto& EventTable() { return engine::PerRun<Bus>().m_EventTable; }

}  // namespace

void EventCenter::AddListener(EventTypeEnum eventType, const CallBack& callBack) {
  // Indexing inserts a null pointer for a new event. The signature check below is skipped for it,
  // so a refused listener never leaves a null entry behind.
  std::shared_ptr<const Listeners>& entry = EventTable()[eventType];
  Listeners listeners = entry ? *entry : Listeners();
  if (entry && *listeners[0].signature_ != *callBack.signature_) {
    throw std::logic_error(
        fmt::format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                    NameOf(eventType), TypeName(*listeners[0].signature_), TypeName(*callBack.signature_)));
  }
  listeners.push_back(callBack);
  entry = std::make_shared<const Listeners>(std::move(listeners));
}

void EventCenter::RemoveListener(EventTypeEnum eventType, const CallBack& callBack) {
  const auto entry = EventTable().find(eventType);
  if (entry == EventTable().end())
    throw std::logic_error(fmt::format("移除监听错误：没有事件码{0}", NameOf(eventType)));
  Listeners listeners = *entry->second;
  if (*listeners[0].signature_ != *callBack.signature_) {
    throw std::logic_error(
        fmt::format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                    NameOf(eventType), TypeName(*listeners[0].signature_), TypeName(*callBack.signature_)));
  }
  // The search runs backwards, and base() points one past the match, hence prev. Removing A from
  // A, B, A leaves A, B.
  const auto last = std::find(listeners.rbegin(), listeners.rend(), callBack);
  if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
  // An emptied event must go, because the signature checks read the first listener without testing
  // for one.
  if (listeners.empty()) {
    EventTable().erase(entry);
  } else {
    entry->second = std::make_shared<const Listeners>(std::move(listeners));
  }
}

void EventCenter::Send(EventTypeEnum eventType, const std::type_info& signature,
                       const void* const* arguments) {
  const auto entry = EventTable().find(eventType);
  // Without listeners there is no signature to compare, so arguments of any types pass here.
  if (entry == EventTable().end()) return;
  // This shared hold keeps the list alive if a listener removes the entry; one removed midway is
  // still called in this round.
  const std::shared_ptr<const Listeners> listeners = entry->second;
  if (*listeners->front().signature_ != signature) {
    throw std::logic_error(fmt::format("广播事件错误：事件{0}对应委托具有不同的类型", NameOf(eventType)));
  }
  // A listener that fails is abandoned like any other callback; the others, and the sender, go on.
  for (const CallBack& listener : *listeners) engine::Guarded([&] { listener.call_(arguments); });
}

Subscriptions::~Subscriptions() {
  for (const auto& listener : listeners_) {
    // RemoveListener can throw, so each removal is guarded separately and one failure does not
    // stop the rest.
    engine::Guarded([&] { EventCenter::RemoveListener(listener.first, listener.second); });
  }
}

void Subscriptions::Listen(EventTypeEnum eventType, const CallBack& callBack) {
  // This comes first, so that a listener refused with an exception is not recorded for removal.
  EventCenter::AddListener(eventType, callBack);
  listeners_.emplace_back(eventType, callBack);
}

}  // namespace game

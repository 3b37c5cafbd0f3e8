#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/texts.h"

template <class T>
class TFormatter;

namespace NInstLog {

/// The message numbers of the built-in classes of events. Units bring numbers of their own, above these.
namespace message {
inline constexpr int Analysis = 0;
inline constexpr int Calibration = 1;
inline constexpr int Message = 2;
inline constexpr int Service = 3;
inline constexpr int Conductivity = 4;
inline constexpr int Other = 5;
/// The last number that has a type name of its own.
inline constexpr int LastNamed = 6;
/// No event has this number: in a query it stands for all that belong to no class.
inline constexpr int AllOthers = 7;
}  // namespace message

/// How many classes are built in. A view has a filter for each; that of `message::Other` selects by message number.
inline constexpr int kTypeCount = message::Other + 1;

/// The identity of a descriptor. (0, 0) is the null key.
struct SEventKey {
  std::int32_t MessageNum = 0;
  std::int32_t Version = 0;

  bool IsNull() const { return *this == SEventKey(); }
  auto operator<=>(const SEventKey&) const = default;
};

/// Asks for the highest registered version of a message.
inline constexpr int kNewestVersion = -1;

enum class EArgKind { None = 0, Number = 1, Text = 2 };

/// How one argument of an event is stored and shown.
struct SArgDesc {
  EArgKind Kind = EArgKind::None;
  std::int32_t Id = 0;
  const TFormatter<double>* Formatter = nullptr;  ///< Of a number; not owned.
};

enum class EEventFlag {
  Plain = 0,
  TextFromArguments = 1,  ///< The database keeps the arguments alone.
  Hidden = 2,             ///< The same, and listed only when it is asked for by its number.
};

/// Describes one kind of event.
struct SEventDesc : SEventKey {
  static constexpr size_t kMaxArgs = 8;

  SEventDesc() = default;
  /// Arguments of kind `None` are skipped.
  SEventDesc(int id, SEventKey key, ::TextId text, bool showNumber = false, EEventFlag flag = EEventFlag::Plain,
             std::initializer_list<SArgDesc> args = {});

  std::int32_t Id = 0;  ///< By which callers log the event, and by which its message is expanded.
  ::TextId TextId = ::TextId::None;
  bool ShowNumber = false;  ///< Whether a formatted message begins with the message number.
  EEventFlag Flag = EEventFlag::Plain;
  std::vector<SArgDesc> Args;
};

using EventDescPtr = std::shared_ptr<const SEventDesc>;
using EventDescList = std::vector<EventDescPtr>;

/// What every lookup returns when it finds nothing.
const EventDescPtr& NullEventDesc();

// The registry, which all logs share. It begins with the six built-in classes.

/// An id or a key that is registered already keeps its first entry.
void RegisterEventDesc(const SEventDesc& desc);
/// The null key for an id that is not registered.
SEventKey FindEventKey(int id);
/// A negative version finds the newest.
EventDescPtr FindEventDesc(int messageNum, int version);
/// In the order of their keys.
EventDescList ListEventDescs();

}  // namespace NInstLog

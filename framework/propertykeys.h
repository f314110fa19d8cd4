// The keys each kind of control (and a window) carries in its property sets, with their
// types. Applying a set reads the keys it acts on and passes the others by, and a value
// of another type reads as 0, false or empty; so a misspelt key or a wrong value would
// go unnoticed. A check of every set against these tables catches both.
#pragma once
#include "framework/controls.h"
#include "framework/propertyset.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>

namespace fw {

class Window;

// In the order of the alternatives of PropValue.
enum class PropType { Int32, Boolean, Color, String };

// The type of a key in the sets of a kind of control; empty when the kind has no such key.
std::optional<PropType> propertyType(ControlKind kind, std::string_view key);
// The same for a window's own set.
std::optional<PropType> windowPropertyType(std::string_view key);

// What is wrong with a set, one line a mistake: a key its kind does not have
// (`static text: no key "TextColour"`), a value of another type than its key's
// (`canvas: "Left" is Int32, given String`). Empty when the set is right. No kind: a
// window's own set.
QStringList propertySetProblems(std::optional<ControlKind> kind, const PropertySet &set);

// Hears every set as it is applied: a control's, with its name and kind, or a window's
// own, with an empty name and no kind. One listener at a time; an empty one stops it.
using PropertySetListener =
    std::function<void(const Window &window, const QString &control, std::optional<ControlKind> kind, const PropertySet &set)>;
void setPropertySetListener(PropertySetListener listener);
void reportPropertySet(const Window &window, const QString &control, std::optional<ControlKind> kind,
                       const PropertySet &set);

} // namespace fw

// Property sets: the constant initial settings of a window or a control, as a typed
// table of (key, value) entries applied in order.
#pragma once
#include <QColor>
#include <QString>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <variant>
#include <vector>

namespace fw {

using PropValue = std::variant<int32_t, bool, QColor, QString>;

struct Prop {
    const char *key;
    PropValue value;
};

using PropertySet = std::vector<Prop>;

// Index of a control that is not an element of a control array.
inline constexpr int32_t kNoIndex = INT32_MIN;

// Whether a set's key is the named one. Keys are compared many thousand times while a
// window is built, and most differ in their first letter: that settles them without a call.
inline bool keyIs(const char *key, const char *name) { return key[0] == name[0] && std::strcmp(key, name) == 0; }

inline int32_t asInt(const PropValue &v) { return std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : 0; }
inline bool asBool(const PropValue &v) { return std::holds_alternative<bool>(v) && std::get<bool>(v); }
inline QColor asColor(const PropValue &v) { return std::holds_alternative<QColor>(v) ? std::get<QColor>(v) : QColor(); }
inline QString asString(const PropValue &v) { return std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString(); }

} // namespace fw

/*
 * Checks property sets against tables of keys for each kind. keyTypes gives each key's type, and
 * keysOf gives which keys each kind of control accepts. propertyType combines the two and settles
 * "Value" by kind, while windowPropertyType does the same for a window's own set.
 * propertySetProblems runs a set through one of these lookups and turns each unknown key or
 * mismatched variant alternative into a message line, named through kindName and typeName. The
 * tables are function-local statics built on first call and not changed afterwards; the only
 * changeable state is the single listener that reportPropertySet forwards each applied set to.
 */
#include "framework/propertykeys.h"

#include <initializer_list>
#include <map>
#include <set>

namespace fw {

namespace {
// These checks tie each PropType to the variant alternative at its index, which
// propertySetProblems and typeName rely on when they compare or name PropValue::index();
// reordering PropValue or PropType without the other stops the build here.
static_assert(std::is_same_v<std::variant_alternative_t<int(PropType::Int32), PropValue>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<int(PropType::Boolean), PropValue>, bool>);
static_assert(std::is_same_v<std::variant_alternative_t<int(PropType::Color), PropValue>, QColor>);
static_assert(std::is_same_v<std::variant_alternative_t<int(PropType::String), PropValue>, QString>);

using Keys = std::initializer_list<std::string_view>;

// Every key's type; "Value" is settled by the kind.
const std::map<std::string_view, PropType> &keyTypes()
{
    // Built once by the lambda on the first call; C++ runs that initialisation exactly once even
    // with concurrent callers, and later calls return the same map.
    static const std::map<std::string_view, PropType> types = [] {
        std::map<std::string_view, PropType> m;
        // emplace leaves an existing entry alone, so a key listed under two types would keep the
        // first one added.
        const auto add = [&m](PropType type, Keys keys) {
            for (std::string_view k : keys)
                m.emplace(k, type);
        };
        add(PropType::Int32,
            {"Index", "Left", "Top", "Width", "Height", "TabPanelIndex", "TabIndex", "ListIndex", "TextAlign",
             "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX", "IconDY", "Bevel", "HasMenu",
             "MenuValue", "ButtonType", "BorderWidth", "X1", "X2", "Y1", "Y2", "LimitText", "Alignment", "ColumnCount",
             "HeadingIndex", "GridLinesHorizontal", "GridLinesVertical", "DefaultRowHeight", "_ScrollWidth",
             "_ScrollOffset", "SelectionType", "Maximum", "Period", "Mode", "ProxyPort"});
        add(PropType::Boolean,
            {"LockLeft", "LockTop", "LockRight", "LockBottom", "TabStop", "SmallTabs", "Visible", "AutoDeactivate",
             "Enabled", "Bold", "Italic", "Underline", "Multiline", "HasBackColor", "AcceptFocus", "UseFocusRing",
             "AcceptTabs", "DoubleBuffer", "EraseBackground", "Border", "Password", "ReadOnly", "HasHeading",
             "ScrollbarHorizontal", "ScrollBarVertical", "Hierarchical", "EnableDrag", "EnableDragReorder",
             "RequiresSelection", "ColumnsResizable", "AutoHideScrollbars", "Default", "Cancel"});
        add(PropType::Color, {"TextColor", "BackColor", "FillColor", "TopLeftColor", "BottomRightColor", "LineColor"});
        add(PropType::String,
            {"Name", "HelpTag", "TextFont", "InitialParent", "TabDefinition", "Caption", "InitialValue", "DataSource",
             "DataField", "Text", "Format", "CueText", "Mask", "ColumnWidths", "ProxyAddress"});
        return m;
    }();
    return types;
}

// Merges several key lists into one set; a key that appears in more than one part is kept once.
std::set<std::string_view> keySet(std::initializer_list<Keys> parts)
{
    std::set<std::string_view> keys;
    for (Keys part : parts)
        keys.insert(part.begin(), part.end());
    return keys;
}

// The keys of each kind's sets.
const std::set<std::string_view> &keysOf(ControlKind kind)
{
    // Where every control stands, and what the controls that show text write in.
    static const Keys placed = {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop",
                                "LockRight", "LockBottom", "TabPanelIndex"};
    static const Keys font = {"TextFont", "Bold", "Italic", "Underline"};
    static const Keys state = {"Visible", "HelpTag", "AutoDeactivate", "Enabled", "InitialParent"};
    static const Keys focus = {"TabIndex", "TabStop"};
    static const Keys data = {"DataSource", "DataField"};
    // A kind absent from this map gets the empty set below, so propertyType reports every key of
    // it as unknown. The string_view entries point at string literals, which live for the whole
    // program.
    static const std::map<ControlKind, std::set<std::string_view>> kinds = {
        {ControlKind::TabPanel, keySet({placed, focus, state, font, {"TabDefinition", "SmallTabs", "Value"}})},
        {ControlKind::GroupBox, keySet({placed, state, font, {"TabIndex", "Caption"}})},
        {ControlKind::PopupMenu, keySet({placed, focus, state, font, data, {"InitialValue", "ListIndex"}})},
        {ControlKind::StaticText,
         keySet({placed, state, font, data, {"TabIndex", "Text", "TextAlign", "TextColor", "Multiline"}})},
        {ControlKind::BevelButton,
         keySet({placed, focus, state, font,
                 {"Caption", "CaptionAlign", "CaptionPlacement", "CaptionDelta", "IconAlign", "IconDX", "IconDY",
                  "Bevel", "HasMenu", "HasBackColor", "BackColor", "TextColor", "Value", "MenuValue", "ButtonType",
                  "AcceptFocus"}})},
        {ControlKind::ProgressWheel, keySet({placed, focus, state})},
        {ControlKind::Separator, keySet({placed, focus, state})},
        {ControlKind::Canvas,
         keySet({placed, focus, state,
                 {"UseFocusRing", "AcceptFocus", "AcceptTabs", "DoubleBuffer", "EraseBackground"}})},
        {ControlKind::Rectangle,
         keySet({placed, state, {"FillColor", "BorderWidth", "TopLeftColor", "BottomRightColor"}})},
        {ControlKind::Line,
         keySet({{"Name", "Index", "Top", "Left", "Width", "Height", "X1", "X2", "Y1", "Y2", "TabPanelIndex",
                  "Visible", "BorderWidth", "LineColor", "InitialParent"}})},
        {ControlKind::TextField,
         keySet({placed, focus, state, font, data,
                 {"Border", "Password", "UseFocusRing", "TextColor", "BackColor", "Format", "CueText", "Text", "Mask",
                  "ReadOnly", "LimitText", "AcceptTabs", "Alignment"}})},
        {ControlKind::ListBox,
         keySet({placed, focus, state, font, data,
                 {"Border", "ColumnCount", "ColumnWidths", "HasHeading", "UseFocusRing", "InitialValue",
                  "HeadingIndex", "ScrollbarHorizontal", "ScrollBarVertical", "GridLinesHorizontal",
                  "GridLinesVertical", "DefaultRowHeight", "_ScrollWidth", "_ScrollOffset", "Hierarchical",
                  "EnableDrag", "EnableDragReorder", "RequiresSelection", "SelectionType", "ColumnsResizable",
                  "AutoHideScrollbars"}})},
        {ControlKind::PushButton, keySet({placed, focus, state, font, {"Caption", "Default", "Cancel"}})},
        {ControlKind::CheckBox, keySet({placed, focus, state, font, {"Caption", "Value"}})},
        {ControlKind::ProgressBar, keySet({placed, focus, state, {"Maximum", "Value"}})},
        // Controls without a widget: a name, an index and their own settings.
        {ControlKind::Timer, keySet({{"Name", "Index", "Period", "Mode"}})},
        {ControlKind::HTTPSocket, keySet({{"Name", "Index", "ProxyAddress", "ProxyPort"}})},
    };
    // Returned by reference for kinds not in the map, so it has to outlive the call, hence static.
    static const std::set<std::string_view> none;
    const auto it = kinds.find(kind);
    return it == kinds.end() ? none : it->second;
}

// Gives the lowercase names that begin each problem line; the return after the switch covers a
// value outside the listed enumerators.
const char *kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TabPanel: return "tab panel";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::PopupMenu: return "popup menu";
    case ControlKind::StaticText: return "static text";
    case ControlKind::BevelButton: return "bevel button";
    case ControlKind::ProgressWheel: return "progress wheel";
    case ControlKind::Separator: return "separator";
    case ControlKind::Canvas: return "canvas";
    case ControlKind::Rectangle: return "rectangle";
    case ControlKind::Line: return "line";
    case ControlKind::TextField: return "text field";
    case ControlKind::ListBox: return "list box";
    case ControlKind::PushButton: return "push button";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::Timer: return "timer";
    case ControlKind::HTTPSocket: return "HTTP socket";
    case ControlKind::ProgressBar: return "progress bar";
    }
    return "control";
}

const char *typeName(std::size_t alternative)
{
    // Indexed by PropValue alternative, in PropType order; any other index, such as
    // std::variant_npos from a valueless variant, reads as "?".
    static const char *const names[] = {"Int32", "Boolean", "Color", "String"};
    return alternative < 4 ? names[alternative] : "?";
}

PropertySetListener &listener()
{
    // The single listener, empty until setPropertySetListener is called.
    static PropertySetListener l;
    return l;
}
} // namespace

std::optional<PropType> propertyType(ControlKind kind, std::string_view key)
{
    // Membership is checked first, so "Value" is refused for a kind without it, such as a progress
    // wheel, before the special case below.
    if (!keysOf(kind).count(key))
        return std::nullopt;
    if (key == "Value") // the page shown first, a progress; a toggle's state
        return kind == ControlKind::TabPanel || kind == ControlKind::ProgressBar ? PropType::Int32 : PropType::Boolean;
    // Every key in the kinds' sets except "Value" has an entry in keyTypes, so at() finds it here.
    return keyTypes().at(key);
}

std::optional<PropType> windowPropertyType(std::string_view key)
{
    // The same once-built table scheme as keyTypes, for the keys a window's own set may carry.
    static const std::map<std::string_view, PropType> keys = [] {
        std::map<std::string_view, PropType> m;
        for (std::string_view k : {"Placement", "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight",
                                   "Frame", "MacProcID"})
            m.emplace(k, PropType::Int32);
        for (std::string_view k : {"Composite", "HasBackColor", "Visible", "FullScreen", "MenuBarVisible",
                                   "CloseButton", "Resizeable", "LiveResize", "MaximizeButton", "MinimizeButton"})
            m.emplace(k, PropType::Boolean);
        m.emplace("BackColor", PropType::Color);
        m.emplace("Title", PropType::String);
        return m;
    }();
    const auto it = keys.find(key);
    // An unknown key yields an empty optional rather than a default type.
    return it == keys.end() ? std::nullopt : std::optional<PropType>(it->second);
}

QStringList propertySetProblems(std::optional<ControlKind> kind, const PropertySet &set)
{
    QStringList problems;
    // A control's problems start with its kind's name, a window's with "window".
    const QString owner = QString::fromLatin1(kind ? kindName(*kind) : "window");
    for (const Prop &p : set) {
        const std::optional<PropType> type = kind ? propertyType(*kind, p.key) : windowPropertyType(p.key);
        if (!type)
            problems << QStringLiteral("%1: no key \"%2\"").arg(owner, QLatin1String(p.key));
        else if (p.value.index() != std::size_t(*type))
            problems << QStringLiteral("%1: \"%2\" is %3, given %4")
                            .arg(owner, QLatin1String(p.key), QLatin1String(typeName(std::size_t(*type))),
                                 QLatin1String(typeName(p.value.index())));
    }
    // An empty list means every key is known and every value has its key's type; an empty set also
    // yields none.
    return problems;
}

// Replaces any earlier listener; passing an empty function turns reporting off.
void setPropertySetListener(PropertySetListener l) { listener() = std::move(l); }

void reportPropertySet(const Window &window, const QString &control, std::optional<ControlKind> kind,
                       const PropertySet &set)
{
    // Calling an empty std::function would throw std::bad_function_call, so reporting is skipped
    // while none is set.
    if (listener())
        listener()(window, control, kind, set);
}

} // namespace fw

/*
 * Lets a Lua script look at the user interface and operate it. One group of natives answers
 * questions: where an object can be reached, what takes the clicks on a label, which texts are
 * visible. The other passes touches, keys and mouse input on to `DeviceFeed`. `DefineControls`
 * registers both groups, and the arguments are converted from `Value`s on the way in.
 */
#include "platform/base/text.h"
#include "platform/input/devices.h"
#include "platform/input/pointer.h"
#include "platform/ui/inspection.h"
#include "platform/ui/text.h"
#include "tools/drive/natives.h"

namespace Drive {
namespace {

/// A point, or the reason why there is none.
Value Reach(const Arguments& arguments)
{
    // A script tells success from failure by the kind of the result: a converted point, or the
    // obstacle.
    const Ui::Reach reach = Ui::ReachablePoint(RequireObject(arguments[0]));
    return reach.point ? ToValue(*reach.point) : Value(reach.obstacle);
}

/// The objects that take the clicks on labels with this text.
Value WidgetsLabelled(const Arguments& arguments)
{
    Value::List widgets;
    for (const Ref<Text>& label : FindAllInScenes<Text>()) {
        if (!EqualsIgnoringCase(label->PlainText(), arguments[0].AsText()))
            continue;
        // A label without a click handler is left out. Two matching labels under one handler list
        // its object twice.
        if (const Ref<Component> handler = label->GetComponentInParent<ClickHandler>().As<Component>())
            widgets.push_back(ToValue(handler->GetObject()));
    }
    return widgets;
}

} // namespace

void DefineControls(Interpreter& lua)
{
    lua.Define("reach", Reach);
    lua.Define("widgets_labelled", WidgetsLabelled);
    lua.Define("texts", [](const Arguments&) { return ToValue(Ui::VisibleTexts()); });

    lua.Define("touch_down", [](const Arguments& arguments) {
        DeviceFeed::TouchDown(arguments[0].AsInt(), FromValue<Vector2>(arguments[1]));
    });
    lua.Define("touch_move", [](const Arguments& arguments) {
        DeviceFeed::TouchMove(arguments[0].AsInt(), FromValue<Vector2>(arguments[1]));
    });
    lua.Define("touch_up", [](const Arguments& arguments) { DeviceFeed::TouchUp(arguments[0].AsInt()); });
    lua.Define("set_key", [](const Arguments& arguments) {
        DeviceFeed::SetKey(FromValue<Key>(arguments[0]), arguments[1].AsBool());
    });
    lua.Define("move_mouse", [](const Arguments& arguments) {
        const auto offset = FromValue<Vector2>(arguments[0]);
        // The feed takes the new position and the offset. From (100, 50), an offset of (5, -2) is
        // passed on as (105, 48) and (5, -2).
        DeviceFeed::MoveMouse(Devices::MousePosition() + offset, offset);
    });
    lua.Define("mouse_position", [](const Arguments&) { return ToValue(Devices::MousePosition()); });
    lua.Define("turn_wheel", [](const Arguments& arguments) { DeviceFeed::TurnWheel(arguments[0].AsFloat()); });
}

} // namespace Drive

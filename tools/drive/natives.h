#pragma once

#include "platform/scene/object.h"
#include "tools/drive/interpreter.h"

// The native functions that the prelude builds the script language on, by subject.
namespace Drive {

/// Starting and ending the process that each launch runs in.
void DefineProcess(Interpreter& lua);
/// The simulated device, frames, saves, the log, pictures and measurements.
void DefineGame(Interpreter& lua);
/// A web server on the loopback address whose answers the script decides.
void DefineWeb(Interpreter& lua);
/// Touches, keys and what is on the screen.
void DefineControls(Interpreter& lua);
/// Finding and making objects, and their described members.
void DefineObjects(Interpreter& lua);

/// The object that a script's handle refers to, or that of its component. Throws when there is none.
Object& RequireObject(const Value& handle);

} // namespace Drive

/*
 * Turns the calls written in data into targets and methods, runs them in order and carries them
 * over to copies. Reading looks up each method and checks its argument count, so that a wrong
 * binding fails while content loads and `Run` can rely on the result. Copying points the calls at
 * the copied objects where there are any.
 */
#include "platform/data/bound_event.h"

#include "platform/base/guard.h"

namespace Platform {

void BoundCalls::Run(const Value& eventValue) const
{
    for (const Call& call : calls) {
        if (!call.target)
            continue;
        // `ReadCall` admits at most one parameter, so one value is enough to point at; for a
        // method without parameters the span is empty.
        const std::span arguments(call.constant ? &*call.constant : &eventValue, call.method->parameters.size());
        Guarded(call.target, [&] { call.method->Call(call.target.Get(), arguments); });
    }
}

void BoundCalls::Read(const Value& value, const Resolver& resolver, bool eventHasValue)
{
    if (value.IsList()) {
        // A list may hold lists, so that a template can put a parameter's calls among its own.
        for (const Value& element : value.AsList())
            Read(element, resolver, eventHasValue);
    } else if (!value.IsNull()) {
        calls.push_back(ReadCall(value, resolver, eventHasValue));
    }
}

BoundCalls::Call BoundCalls::ReadCall(const Value& value, const Resolver& resolver, bool eventHasValue)
{
    const Value& text = value.IsTable() ? value.At("call") : value;
    const Value* constant = value.IsTable() ? value.Find("with") : nullptr;
    // Counting the entries catches a stray or misspelt key: {"call", "wiht"} has two where one is
    // expected.
    if (value.IsTable() && value.AsTable().size() != (constant ? 2 : 1))
        value.Reject("a call has only \"call\" and \"with\"");

    // Splits at the last dot: "#Menu:MenuPanelManager.Open" gives that path and "Open", while a
    // bare "Open" gives an empty path.
    const size_t dot = text.AsText().rfind('.');
    const bool hasTarget = dot != std::string::npos;
    const std::string methodName = text.AsText().substr(hasTarget ? dot + 1 : 0);
    Value path = hasTarget ? text.AsText().substr(0, dot) : "";
    path.source = text.source;

    Call call;
    call.target = resolver.Resolve(path, {[&](const Tracked& candidate) { return HasMethod(candidate, methodName); },
                                          [&] { return fmt::format("method \"{}\"", methodName); }});
    call.method = Types::Require(*call.target).FindMethod(methodName);

    const size_t parameterCount = call.method->parameters.size();
    if (parameterCount > 1 || (parameterCount == 1 && !constant && !eventHasValue))
        text.Reject("{} needs more arguments than this call has", methodName);
    if (constant && parameterCount == 0)
        text.Reject("{} takes no argument", methodName);
    // Converted once, by the parameter's own reader, so a constant of the wrong kind fails here
    // and not when the event fires.
    if (constant)
        call.constant = call.method->parameters[0](*constant, resolver);
    return call;
}

Value BoundCalls::Write() const
{
    Value::List list;
    for (const Call& call : calls)
        list.push_back(fmt::format("{}.{}", call.target ? call.target->LogName() : "", call.method->name));
    return list;
}

void BoundCalls::CopyFrom(const BoundCalls& original, const Remap& remap)
{
    calls = original.calls;
    for (Call& call : calls) {
        // A target outside the copied objects stays the same, so the copy calls the original
        // there.
        call.target = Detail::Remapped(call.target.Get(), remap);
        if (call.constant)
            Codec<Value>::Copy(*call.constant, *call.constant, remap);
    }
}

} // namespace Platform

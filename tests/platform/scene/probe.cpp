/*
 * Describes Probe's fields and methods to the type system, and turns hooks into journal entries
 * such as "A.create".
 */
#include "tests/platform/scene/probe.h"

using namespace Platform;

REGISTER_CLASS(Probe, Component);

void Probe::Describe(TypeInfo<Probe>& type)
{
    type.Field("other", &Probe::other)
        .Field("target", &Probe::target)
        .Field("counted", &Probe::counted)
        .Field("count", &Probe::count)
        .Method("Add", [](Probe& probe, int amount) { probe.count += amount; })
        .Method("Aim", [](Probe& probe, Object& at) { probe.target = at; });
}

void Probe::Note(const std::string& what)
{
    const std::string entry = GetObject().Name() + '.' + what;
    ProbeTest::journal += (ProbeTest::journal.empty() ? "" : " ") + entry;
    // Taken out before it is called, so an action runs once even if it causes the same entry
    // again.
    if (const auto action = ProbeTest::planted.extract(entry))
        action.mapped()(*this);
}

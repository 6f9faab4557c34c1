/*
 * Backs weak references with a table of slots, each holding a target and a generation. A target
 * takes a slot at its first reference and frees it when destroyed, which raises the generation so
 * that older references no longer match. Freed slots form a linked list through nextFree, with 0
 * as its end.
 */
#include "platform/base/ref.h"

#include "platform/base/error.h"
#include "platform/base/immortal.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Platform {
namespace {

uint32_t firstFreeSlot = 0;

} // namespace

// Slot 0 is never handed out and its generation never matches, so an empty reference needs no test of its own.
constinit Lifeline::Slot Lifeline::emptySlot;
constinit Lifeline::Slot* Lifeline::slots = &emptySlot;

Tracked::~Tracked()
{
    if (slot != 0)
        Lifeline::FreeSlot(slot);
}

std::string Tracked::LogName() const
{
    return ClassName(typeid(*this));
}

Lifeline::Lifeline(const Tracked* target)
{
    if (!target)
        return;
    if (target->slot == 0)
        target->slot = TakeSlot(const_cast<Tracked&>(*target));
    slot = target->slot;
    generation = slots[slot].generation;
}

uint32_t Lifeline::TakeSlot(Tracked& target)
{
    if (firstFreeSlot == 0) {
        auto& table = Immortal<std::vector<Slot>>();
        // The first growth makes two entries, because slot 0 stays reserved; later ones add a
        // single slot. Growing may move the table, so the static pointer is set again.
        table.resize(std::max<size_t>(table.size(), 1) + 1);
        slots = table.data();
        firstFreeSlot = static_cast<uint32_t>(table.size() - 1);
    }
    const uint32_t taken = firstFreeSlot;
    firstFreeSlot = slots[taken].nextFree;
    slots[taken].target = &target;
    return taken;
}

void Lifeline::FreeSlot(uint32_t slot)
{
    // References made at generation 1 read as empty once this becomes 2, even after the slot has a
    // new target.
    slots[slot] = {.target = nullptr, .generation = slots[slot].generation + 1, .nextFree = firstFreeSlot};
    firstFreeSlot = slot;
}

void FailOnEmptyReference()
{
    throw Error("an empty reference was used");
}

std::string ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first "<" ignores scopes inside template arguments:
    // "Platform::Ref<Game::Side>" becomes "Ref<Game::Side>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

} // namespace Platform

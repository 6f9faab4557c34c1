/*
 * Looks for animation events that would find no receiver, by comparing each event's method name
 * and argument count with the registered classes.
 */
#include "platform/animation/animation_check.h"

#include "platform/animation/animator_graph.h"

#include <algorithm>

namespace Platform {

std::vector<std::string> UnansweredEvents(const AnimatorGraph& graph)
{
    const std::vector<const Type*> types = Types::All();
    std::vector<std::string> faults;
    for (const Ref<AnimationClip>& clip : graph.Clips()) {
        for (const ClipEvent& event : clip->Events()) {
            // An event passes one argument or none, so a null value counts as none.
            const size_t arguments = event.with.IsNull() ? 0 : 1;
            const auto answers = [&](const Type* type) {
                const Type::Method* method = type->FindMethod(event.call);
                return method && method->parameters.size() == arguments && type->IsA("Component");
            };
            // One matching component class anywhere is enough; whether the animated object carries
            // it is not examined.
            if (std::ranges::none_of(types, answers))
                faults.push_back(fmt::format("{}: the clip \"{}\" calls {} with {} argument(s), which no component has",
                                             graph.LogName(), clip->Name(), event.call, arguments));
        }
    }
    return faults;
}

} // namespace Platform

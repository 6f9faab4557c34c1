#include "platform/data/asset.h"

namespace Platform {

Wanted Wanted::NarrowedBy(std::string_view& reference) const
{
    const size_t colon = reference.rfind(':');
    if (colon == reference.npos)
        return *this;

    const std::string className(reference.substr(colon + 1));
    reference = reference.substr(0, colon);
    return {[className, accepts = accepts](const Tracked& candidate) {
                const Type* type = Types::Of(candidate);
                return type && type->IsA(className) && accepts(candidate);
            },
            [className, description = description] { return fmt::format("{} ({})", className, description()); }};
}

Ref<Tracked> Resolver::Resolve(const Value& reference, const Wanted& wanted) const
{
    if (reference.IsText() && !reference.AsText().starts_with('@'))
        return ResolvePath(reference, wanted);

    if (reference.IsText()) {
        try {
            return Assets::Resolve(std::string_view(reference.AsText()).substr(1), wanted);
        } catch (const Error& fault) {
            reference.Reject("{}", fault.what());
        }
    }

    const Ref<Tracked> target =
        reference.IsTable() ? Ref<Tracked>(Assets::ReadInPlace(reference, *this)) : reference.AsReference();
    if (target && !wanted.accepts(*target))
        reference.Reject("expected {}, found {}", wanted.description(), target->LogName());
    return target;
}

Ref<Tracked> Resolver::ResolvePath(const Value& path, const Wanted&) const
{
    path.Reject("\"{}\" cannot be followed from here; a file is named with \"@\"", path.AsText());
}

} // namespace Platform

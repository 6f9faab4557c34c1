#include "platform/scene/lifecycle.h"
#include "platform/scene/object_builder.h"
#include "platform/scene/stage.h"

namespace Platform {
namespace {

/// A JSON file of objects. "@file" is its top object, or one of that object's components; "@file#Name" is one below.
class ObjectTemplate final : public Asset {
public:
    Tracked* FindPart(std::string_view part, const Wanted& wanted) override
    {
        const size_t nameEnd = std::min(part.find('/'), part.size());
        Ref<Object> object = part.empty() ? root : root->FindDescendant(part.substr(0, nameEnd));
        if (object)
            object = object->Find(part.substr(nameEnd));
        return object ? PickWanted(*object, wanted) : nullptr;
    }

private:
    void Read(const Value&, const Resolver&) override
    {
        const Blueprint blueprint = Blueprint::FromFile(Path());
        ObjectBuilder builder(blueprint);
        root = builder.Root();
        builder.Link();
        Lifecycle::Introduce(builder.AttachTo(Stage::Get().Templates()));
    }

    Ref<Object> root;
};

const Assets::Loader templateLoader(".json", [](const std::string&) -> std::unique_ptr<Asset> {
    return std::make_unique<ObjectTemplate>();
});

} // namespace
} // namespace Platform

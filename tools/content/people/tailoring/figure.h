// A person being put together from painted shells and plain solids, all skinned to the one skeleton and sharing one
// texture.
#pragma once

#include "tools/content/modelling/image.h"
#include "tools/content/motion/skeleton.h"
#include "tools/content/people/tailoring/paintwork.h"

#include <map>

namespace Content {

/// The parts of a figure that can be swapped singly.
enum class Slot { Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody, ExternalFoots, Cloak };

std::string NameOf(Slot slot);

/// Gives a vertex its bones and weights from where it lies, and may ease its normal where two shells meet.
using Skinning = std::function<void(Vertex&)>;

/// Follows one bone alone.
Skinning Rigid(Bone bone);

/// A smooth surface through rings. The rings run from the bottom up, each from the back round the left to the front. A
/// ring shrunk to a point closes an end.
struct Shell {
    std::vector<Ring> rings;
    Skinning skinning;
    Paintwork paint;
    Finish finish;
    float detail = 1;   ///< of its share of the texture, against the usual
    bool closed = true; ///< each ring joins up with itself

    Shell& Paint(Paintwork paintwork, Finish surface = {});
};

class Figure {
public:
    /// `shoulders` is the distance of the arms from the middle.
    explicit Figure(float shoulders = standardShoulders) : shoulders(shoulders) {}

    void Add(Slot slot, Shell shell);
    /// Adds a shell of the right side, and its mirror image on the left.
    void AddPair(Slot slot, Shell shell);
    /// As `AddPair`, for a limb of which what lies below `joint` belongs to another slot.
    void AddLimbs(Slot upper, Slot lower, Bone joint, Shell shell);
    /// Adds a solid that has its own colours and follows one bone.
    void Add(Slot slot, Bone bone, Mesh solid);
    void AddPair(Slot slot, Bone bone, Mesh solid);

    struct Baked {
        std::map<Slot, Mesh> parts;
        Image texture;

        Mesh Joined(const std::vector<Slot>& slots) const;
    };

    /// Lays out and paints a texture `width` texels wide, and as high as it needs to be.
    Baked Bake(int width) const;

    float shoulders;

private:
    struct PlacedShell {
        Shell shell;
        Slot slot;
        bool paired = false;
        Slot lowerSlot = slot;
        float divide = -Platform::infinity;
    };

    std::vector<PlacedShell> shells;
    std::map<Slot, Mesh> solids;
};

} // namespace Content

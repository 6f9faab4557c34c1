// Everybody who appears in the game.
#pragma once

#include "tools/content/people/tailoring/wardrobe.h"

namespace Content {

struct Role {
    std::string name;
    std::function<Figure()> make;
    float scale = 1; ///< of the whole body, against the skeleton's 1.9 units
};

/// The hero's own suit first, then those that can be bought. Each fills every slot.
std::vector<Role> HeroSuits();
/// Civilians, club visitors, gangs, police and soldiers.
std::vector<Role> Townsfolk();
/// The hero's heavy form and the two bosses.
std::vector<Role> Giants();
/// The hero's robot form and its enemy.
std::vector<Role> Robots();

/// Lines and highlights that bring out the muscles under a close-fitting suit.
Paintwork WithMuscles(Paintwork torso, const Physique& physique);
/// A domed plate over the right shoulder.
Mesh Pauldron(const Physique& physique, float size = 1);
/// The hero's sign, a lantern's diamond with a beam to either side, centred at height `y`.
Area BeaconSign(float y, float size);

} // namespace Content

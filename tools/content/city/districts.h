// What stands in each block of the city: its ground, buildings, props and named places.
#pragma once

#include "tools/content/city/plan.h"

namespace Content::City::Districts {

/// A block between streets: all of it, the part inside its streets, and the part inside its pavements.
struct Block {
    Rect whole;
    Rect block;
    Rect inner;
    bool streetWest = false;
    bool streetEast = false;
    bool streetSouth = false;
    bool streetNorth = false;
};

/// A level piece of ground whose texture runs along x, or along z.
GroundPiece Flat(const Rect& area, float height, Surface surface, bool alongZ);
/// A pavement whose kerb lies on its low side (west or south), or on its far side.
GroundPiece Pavement(const Rect& area, bool alongZ, bool kerbOnFarSide);

void Fill(Plan& plan, const Block& block);
/// The lane that bends up to the army's gate.
void LayBend(Plan& plan);

} // namespace Content::City::Districts

// The models of one tile of the city: what is drawn with each of its three materials, and what it collides as.
#pragma once

#include "tools/content/city/plan.h"

namespace Content::City {

/// A ball of leaves, which the camera keeps out of while everything else passes through it.
struct Crown {
    Vector3 centre;
    float radius = 0;
};

struct Tile {
    Vector2Int index;
    Mesh ground; ///< ground atlas; also the ground's collider
    Mesh walls;  ///< facade atlas: buildings, billboards and signs
    Mesh props;  ///< painted only
    Mesh water;  ///< the sea's surface
    std::vector<Bounds> buildingBoxes;
    std::vector<Bounds> propBoxes;
    std::vector<Crown> crowns;

    bool IsEmpty() const { return ground.vertices.empty() && water.vertices.empty(); }
};

Tile BuildTile(const Plan& plan, Vector2Int index);

/// The ground piece as a closed solid: its top and its sides.
Mesh GroundMesh(const GroundPiece& piece);
/// A building's outside, and the boxes it collides as.
void AddBuilding(const Building& building, Mesh& walls, std::vector<Bounds>& colliders);
void AddProp(const Prop& prop, Mesh& painted, Mesh& textured, std::vector<Bounds>& colliders);
/// The leaves of a tree, none for other props.
std::vector<Crown> CrownsOf(const Prop& prop);

/// The sea bed's height field beyond the shore, within a tile.
Mesh SeaBedMesh(Vector2Int index);

/// The area of the tile, in x and z.
Rect TileArea(Vector2Int index);

} // namespace Content::City

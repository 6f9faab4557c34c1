// The authored form of the road graph: a node per road point, with links to its neighbours. Car nodes sit under an
// object named "VehicleNodes" and pavement nodes under "PedestrianNodes"; `RoadMapPreprocessor` bakes them.
#pragma once

#include "core/game.h"

#include <limits>

namespace Game::Traffic {

class Node;

struct NodeLink {
    static void Describe(TypeInfo<NodeLink>& type);

    Ref<Node> Link;
    float SpacerLineWidth = 0; ///< metres from the road's centre line to the first lane on this link
};

/// A road point in a scene.
class Node : public Component {
public:
    static void Describe(TypeInfo<Node>& type);

    std::vector<Ref<Node>> GetLinkedNodesList() const;
    /// The width of the first link to `toNode`, 0 without one.
    float GetSpaceLineWidthToNode(const Node& toNode) const;

    int LineCount = 1;                                         ///< lanes each way
    float SpeedLimit = std::numeric_limits<float>::infinity(); ///< km/h; infinity is no limit
    float DebugSize = 10;
    Color DebugColor{1, 1, 0, 0.5f};
    std::vector<Ref<Node>> Links;    ///< an older form of links, without widths
    std::vector<NodeLink> NodeLinks; ///< the outgoing links
};

} // namespace Game::Traffic

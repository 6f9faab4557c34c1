#pragma once

#include <string>
#include <vector>

namespace Platform {

class AnimatorGraph;

/// The clip events of a graph that no component class could answer, one line for each. Everything else about a graph
/// is checked as it loads. Only meaningful in a program that has the game's classes in it.
std::vector<std::string> UnansweredEvents(const AnimatorGraph& graph);

} // namespace Platform

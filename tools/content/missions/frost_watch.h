// Freezero's behaviour graph, put together with the graph's own editing operations and written as the game reads it.
#pragma once

#include "quests/bosses/freezero_boss.h"

namespace Content {

/// The frost giant's two states: it keeps the hero in view, then squares up to him for good.
Platform::Ref<Game::FreezeroBehaviourGraph> FrostWatch();

/// A graph as its file: each node in place, with its actions and decisions in place in it.
std::string GraphJson(const Platform::NodeGraph& graph);

} // namespace Content

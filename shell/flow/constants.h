#pragma once

namespace Game::Constants {

/// The scenes with fixed names: each value's name is the name of the scene it loads.
enum class Scenes { Menu, Game, PerformanceDetecting, ShopRoom };

/// Which panel the next menu opens first.
enum class MenuState { None, Levels };

} // namespace Game::Constants

# The labels of the theme are translated by the game.
target_link_libraries(${name} PRIVATE game)

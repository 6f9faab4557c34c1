target_link_libraries(${name} PRIVATE content-recipes)

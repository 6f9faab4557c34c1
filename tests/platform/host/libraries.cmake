target_link_libraries(${name} PRIVATE vigil-libraries)

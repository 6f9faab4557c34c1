# The fonts come from system packages and are copied in with the generated content, so the game finds them wherever it runs.
function(vigil_font name file package)
    find_file(VIGIL_FONT_${name} ${file} NO_CMAKE_FIND_ROOT_PATH
        PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES roboto/unhinted roboto/unhinted/RobotoTTF materialdesignicons-webfont)
    if(NOT VIGIL_FONT_${name})
        message(FATAL_ERROR "The font ${file} is missing: install ${package}")
    endif()
    configure_file(${VIGIL_FONT_${name}} ${PROJECT_BINARY_DIR}/content/fonts/${name}.ttf COPYONLY)
endfunction()

vigil_font(regular Roboto-Medium.ttf fonts-roboto-unhinted)
vigil_font(bold Roboto-Bold.ttf fonts-roboto-unhinted)
vigil_font(display RobotoCondensed-BoldItalic.ttf fonts-roboto-unhinted)
vigil_font(icons materialdesignicons-webfont.ttf fonts-materialdesignicons-webfont)

# Language level, warnings and the tools that keep builds fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Game logic is not where a frame's time goes, and it compiles much faster this way.
set(VIGIL_LIGHT_OPTIMISATION -O1)

add_library(vigil-options INTERFACE)
target_include_directories(vigil-options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vigil-options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
target_compile_definitions(vigil-options INTERFACE GLM_FORCE_CTOR_INIT)
target_link_options(vigil-options INTERFACE -pthread)

# Only library headers: they never change, and the result is the same in every checkout.
set(VIGIL_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

find_program(VIGIL_CCACHE ccache)
if(VIGIL_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VIGIL_CCACHE})
endif()

find_program(VIGIL_MOLD mold)
if(VIGIL_MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

option(VIGIL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VIGIL_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # Instrumented code sets off false alarms in the compiler's flow warnings, so here they do not stop the build.
    target_compile_options(vigil-options INTERFACE ${sanitizers} -O1 -g1 -fno-omit-frame-pointer -Wno-error)
    target_link_options(vigil-options INTERFACE ${sanitizers})
endif()

# Helpers that declare the project's libraries and programs.

set(TWOFOLD_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

# Sets `result` to the C++ files below the given folders.
function(twofold_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Declares the library twofold_<name> from folders of src/.
function(twofold_floor name)
    cmake_parse_arguments(FLOOR "" "ABOVE" "FOLDERS" ${ARGN})
    list(TRANSFORM FLOOR_FOLDERS PREPEND "${PROJECT_SOURCE_DIR}/src/")
    twofold_sources(sources ${FLOOR_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(twofold_${name} INTERFACE)
        target_link_libraries(twofold_${name} INTERFACE twofold_${FLOOR_ABOVE})
        return()
    endif()

    add_library(twofold_${name} STATIC ${sources})
    target_include_directories(twofold_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(twofold_${name} PRIVATE ${TWOFOLD_COMMON_HEADERS})
    if(FLOOR_ABOVE)
        target_link_libraries(twofold_${name} PUBLIC twofold_${FLOOR_ABOVE})
    endif()
endfunction()

function(twofold_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${PROGRAM_SOURCES})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINK})
endfunction()

# Language level, warnings, optimisation and the compiler cache.
option(TWOFOLD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TWOFOLD_FUZZ "Build the coverage-guided fuzzers of tools/fuzz; needs clang" OFF)
option(TWOFOLD_SANITIZE_THREAD "Build with the thread sanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -g1")

# Fused multiply-adds would make timing results differ between processors. The fuzzers' clang knows neither g++'s
# shadowing warning nor how to link its sanitizers with gold.
set(gnu $<CXX_COMPILER_ID:GNU>)
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic $<${gnu}:-Wshadow=local> -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wno-missing-field-initializers -Werror)
# g++ 12 reports impossible copies inside std::string's own assignment and concatenation.
add_compile_options($<${gnu}:-Wno-restrict> $<${gnu}:-Wno-stringop-overflow>)
add_link_options($<${gnu}:-fuse-ld=gold> -Wl,--as-needed)

if(TWOFOLD_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(TWOFOLD_SANITIZE _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TWOFOLD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "The fuzzers need clang; use the fuzz preset")
    endif()
    # Everything is instrumented for coverage; only the fuzzers themselves link libFuzzer's main.
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(TWOFOLD_SANITIZE TWOFOLD_FUZZ _GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(TWOFOLD_SANITIZE_THREAD)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    add_compile_definitions(TWOFOLD_SANITIZE_THREAD)
    add_link_options(-fsanitize=thread)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

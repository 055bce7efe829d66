if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys temporaries in a co_await expression twice. "
                        "Build with Clang 19: cmake --preset release")
elseif(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Hedgerow is built with Clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The game's own code is never the hot path, so it trades a little speed for a much quicker build.
if(HEDGEROW_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1")
    set(LIGHT_OPTIMISATION -O0)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(HEDGEROW_SANITIZE_THREADS)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1")
    set(LIGHT_OPTIMISATION -O0)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
else()
    set(CMAKE_CXX_FLAGS_RELEASE "-O2")
    set(LIGHT_OPTIMISATION -O1)
endif()

add_compile_options(-gline-tables-only -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
# Debian 12's standard library uses deprecated functions itself, and its vector types only look costly to copy.
add_compile_options(-Wno-deprecated-declarations -Wno-range-loop-construct)
add_link_options(-fuse-ld=lld-19)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_DEPEND=1 ${CCACHE})
endif()

# The fuzzer of the save and the remote configuration, built only on request (scripts/soak/fuzz).
#
# Every input boots the whole game, so speed matters. Only what reads or shows saved and remote values is compiled a
# second time, with coverage, checked containers and checked arithmetic; the rest is the ordinary build's. What the
# fuzzer keeps can be played again under the address sanitizer.
set(fuzzed "/src/(economy|roster|shell/(ads|boot|notifications|remote_config|save)|campaign/(chapters|energy|mission_menu))/|_system\\.cpp")
set(fuzzed_sources ${game_sources})
list(FILTER fuzzed_sources INCLUDE REGEX ${fuzzed})
set(checks -fsanitize=fuzzer,signed-integer-overflow,integer-divide-by-zero,float-cast-overflow -fno-sanitize-recover=all)

add_executable(fuzz_save EXCLUDE_FROM_ALL ${fuzzed_sources} $<FILTER:$<TARGET_OBJECTS:game>,EXCLUDE,${fuzzed}>)
target_compile_options(fuzz_save PRIVATE ${LIGHT_OPTIMISATION} ${checks})
target_compile_definitions(fuzz_save PRIVATE _GLIBCXX_ASSERTIONS HEDGEROW_VERSION="${PROJECT_VERSION}")
target_precompile_headers(fuzz_save PRIVATE src/precompiled.h)
target_link_options(fuzz_save PRIVATE ${checks})
# Or clang-tidy would read those sources twice.
set_target_properties(fuzz_save PROPERTIES EXPORT_COMPILE_COMMANDS OFF)

# The mutator is no part of what is measured.
add_library(fuzz_entry OBJECT EXCLUDE_FROM_ALL tools/fuzz/fuzz_save.cpp)
target_include_directories(fuzz_entry PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(fuzz_entry PRIVATE ${LIGHT_OPTIMISATION})
target_link_libraries(fuzz_entry PRIVATE common)
target_link_libraries(fuzz_save PRIVATE platform fuzz_entry "$<FILTER:$<TARGET_OBJECTS:playtest>,EXCLUDE,/main\\.cpp|pch>")
add_dependencies(fuzz_save playtest)

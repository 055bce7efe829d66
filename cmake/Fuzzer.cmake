# The fuzzer of the save and the remote configuration (scripts/soak/fuzz): `--preset fuzz` in the ordinary build, and
# `--preset fuzz-sanitize` in the sanitizers' build, which tries fewer inputs a second but also catches what reads or
# writes memory that it should not. The ordinary build with the tests makes it always, as a test fuzzes for a while.
#
# Every input boots the whole game, so speed matters. Only what reads or shows saved and remote values is compiled a
# second time, with coverage, checked containers and checked arithmetic; the rest is the ordinary build's.
set(fuzzed "/src/(economy|roster|shell/(ads|boot|notifications|remote_config|save)|campaign/(chapters|energy|mission_menu))/|_system\\.cpp")
set(fuzzed_sources ${game_sources})
list(FILTER fuzzed_sources INCLUDE REGEX ${fuzzed})

if(HEDGEROW_SANITIZE)
    # The whole build has the address and undefined-behaviour sanitizers already, at -O1.
    set(checks -fsanitize=fuzzer)
    set(runtime -fsanitize=fuzzer)
    set(optimisation "")
else()
    set(checks -fsanitize=fuzzer,signed-integer-overflow,integer-divide-by-zero,float-cast-overflow -fno-sanitize-recover=all)
    # Linked without libFuzzer's own wrappers of strcmp and memcmp, which every dynamic_cast of the game would pass
    # through and which cost a fifth of the time. Comparisons of numbers in the fuzzed sources still guide it.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} --print-file-name=libclang_rt.fuzzer-x86_64.a
                    OUTPUT_VARIABLE fuzzer_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(runtime -fsanitize=fuzzer-no-link,signed-integer-overflow,integer-divide-by-zero,float-cast-overflow ${fuzzer_runtime})
    set(optimisation ${LIGHT_OPTIMISATION})
endif()

if(HEDGEROW_TESTS AND NOT HEDGEROW_SANITIZE)
    set(fuzzer_when "")
else()
    set(fuzzer_when EXCLUDE_FROM_ALL)
endif()
add_executable(fuzz_save ${fuzzer_when} ${fuzzed_sources} $<FILTER:$<TARGET_OBJECTS:game>,EXCLUDE,${fuzzed}>)
target_compile_options(fuzz_save PRIVATE ${optimisation} ${checks})
target_compile_definitions(fuzz_save PRIVATE _GLIBCXX_ASSERTIONS HEDGEROW_VERSION="${PROJECT_VERSION}")
target_precompile_headers(fuzz_save PRIVATE src/precompiled.h)
target_link_options(fuzz_save PRIVATE ${runtime})
# Or clang-tidy would read those sources twice.
set_target_properties(fuzz_save PROPERTIES EXPORT_COMPILE_COMMANDS OFF RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The mutator is no part of what is measured.
add_library(fuzz_entry OBJECT ${fuzzer_when} tools/fuzz/fuzz_save.cpp)
target_include_directories(fuzz_entry PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(fuzz_entry PRIVATE ${optimisation})
target_link_libraries(fuzz_entry PRIVATE common)
target_link_libraries(fuzz_save PRIVATE platform fuzz_entry "$<FILTER:$<TARGET_OBJECTS:playtest>,EXCLUDE,/main\\.cpp|pch>")
add_dependencies(fuzz_save playtest)

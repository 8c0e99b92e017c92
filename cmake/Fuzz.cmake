# The libFuzzer targets: the word-list reader and the game record's text form. libFuzzer comes with clang only, so the target exists
# when the compiler is clang (Debian: clang-14 and libclang-rt-14-dev); fuzz/build.sh configures
# such a build. The rules' sources are compiled again with the fuzzer's coverage instrumentation
# rather than linked from lexora_rules, which is built without it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    get_target_property(LEXORA_FUZZ_RULES_SOURCES lexora_rules SOURCES)
    add_executable(wordlist_fuzz ${CMAKE_SOURCE_DIR}/fuzz/wordlist_fuzz.cpp
                                 ${LEXORA_FUZZ_RULES_SOURCES})
    target_include_directories(wordlist_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(wordlist_fuzz PRIVATE
        -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(wordlist_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(wordlist_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

    # The record's reader, then its replay through the game layer and the rules.
    get_target_property(LEXORA_FUZZ_GAME_SOURCES lexora_game SOURCES)
    add_executable(record_fuzz ${CMAKE_SOURCE_DIR}/fuzz/record_fuzz.cpp
                               ${LEXORA_FUZZ_GAME_SOURCES} ${LEXORA_FUZZ_RULES_SOURCES})
    target_include_directories(record_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(record_fuzz PRIVATE
        -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(record_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
    set_target_properties(record_fuzz PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

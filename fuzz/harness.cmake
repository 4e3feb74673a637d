# The fuzz harness without libFuzzer: the decoder, the calls and their
# invariants, and the seed writer. Used by the fuzz targets and by the replay
# of kept inputs in the test suite, whichever is configured first.
if(NOT TARGET fuzz_harness)
    add_library(fuzz_harness STATIC
        ${PROJECT_SOURCE_DIR}/fuzz/check_case.cpp
        ${PROJECT_SOURCE_DIR}/fuzz/check_call.cpp
        ${PROJECT_SOURCE_DIR}/fuzz/document_input.cpp
        ${PROJECT_SOURCE_DIR}/fuzz/report_messages.cpp
        ${PROJECT_SOURCE_DIR}/fuzz/seed_cases.cpp
    )
    target_include_directories(fuzz_harness PUBLIC ${PROJECT_SOURCE_DIR})
    # The library's objects linked in: a fuzz build cannot link the shared
    # library, whose undefined-symbol check fails on clang's sanitizer runtime.
    target_link_libraries(fuzz_harness PUBLIC simreportcheck_internal kxodb kxtext)
    # CheckSimReport comes from the static library, not imported from a DLL.
    target_compile_definitions(fuzz_harness PRIVATE SIMREPORTCHECK_BUILDING)

    add_executable(fuzz_write_seeds ${PROJECT_SOURCE_DIR}/fuzz/write_seeds.cpp)
    target_link_libraries(fuzz_write_seeds PRIVATE fuzz_harness)
endif()

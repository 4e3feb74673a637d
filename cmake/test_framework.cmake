# GoogleTest and GoogleMock for the test executables: Debian's packages for
# native builds; built from Debian's sources for a cross build.
if(CMAKE_CROSSCOMPILING)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(MINGW)
        # The win32 thread model has no std::mutex: GoogleTest gets the one
        # class that needs it from us.
        foreach(library gtest gtest_main gmock gmock_main)
            target_compile_options(${library} PUBLIC
                "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/gtest_notification.h")
        endforeach()
    endif()
    # Newer GoogleTest sources name their targets GTest:: themselves.
    foreach(library gtest gtest_main gmock gmock_main)
        if(NOT TARGET GTest::${library})
            add_library(GTest::${library} ALIAS ${library})
        endif()
    endforeach()
    # Listing the tests runs them under the emulator: leave that to CTest,
    # after the build.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

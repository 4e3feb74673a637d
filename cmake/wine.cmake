# Windows programs of a cross build run under Wine, in a Wine prefix of the
# build tree's own (or the one a run of several stages shares), so that
# CTest can run the test executables.
find_program(SIMREPORTCHECK_WINE NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT SIMREPORTCHECK_WINE)
    message(FATAL_ERROR "wine64 is needed to run the Windows programs of this build: "
                        "install the Debian package wine64")
endif()

set(SIMREPORTCHECK_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

# One persistent Wine server for a whole CTest run, started by the fixture's
# set-up (which prepares the prefix too) and stopped by its clean-up, so that
# `ctest` in this tree is reliable and fast on its own.
find_program(SIMREPORTCHECK_WINESERVER NAMES wineserver wineserver64 PATHS /usr/lib/wine /usr/lib64/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(NOT SIMREPORTCHECK_WINESERVER)
    message(FATAL_ERROR "wineserver is needed to run the Windows programs of this build: "
                        "install the Debian package wine64")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-server.sh.in ${CMAKE_BINARY_DIR}/wine-server.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE
               @ONLY)
if(BUILD_TESTING)
    add_test(NAME wine.server.start COMMAND ${CMAKE_BINARY_DIR}/wine-server.sh start)
    add_test(NAME wine.server.stop COMMAND ${CMAKE_BINARY_DIR}/wine-server.sh stop)
    set_tests_properties(wine.server.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
    set_tests_properties(wine.server.stop PROPERTIES FIXTURES_CLEANUP wine)
    set(SIMREPORTCHECK_WINE_FIXTURE wine)
endif()

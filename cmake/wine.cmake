# Windows programs of a cross build run under Wine, in a Wine prefix of the
# build tree's own, so that CTest can run the test executables.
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

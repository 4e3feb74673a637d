# The SDK edition's release archive, made by CPack (`cpack --preset sdk`,
# or the target `package`): simreportcheck-<version>-<platform>, a .tar.gz
# on Linux and a .zip on Windows, holding what `cmake --install` lays out
# in component `library` (the library, its import library, the public
# header and the CMake package), its debug file (component `debug`), and a
# README for host engineers with the CHANGELOG (component `release`).
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
        set(simreportcheck_platform win64-msvc)
    else()
        set(simreportcheck_platform win64-mingw)
    endif()
    set(CPACK_GENERATOR ZIP)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(simreportcheck_platform linux-${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_GENERATOR TGZ)
else()
    set(simreportcheck_platform ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_GENERATOR TGZ)
endif()
string(TOLOWER "${simreportcheck_platform}" simreportcheck_platform)

install(FILES ${PROJECT_SOURCE_DIR}/docs/host-engineers.md DESTINATION . RENAME README.md
    COMPONENT release EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION . COMPONENT release EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${simreportcheck_platform})
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# Unpacked, it is one folder of that name.
set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_COMPONENTS_ALL library debug release)
# The archive of a build is that build's alone: nothing of the source tree.
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
include(CPack)

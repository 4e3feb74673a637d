# The SDK edition's release archive, made by CPack (`cpack --preset sdk`,
# or the target `package`): simreportcheck-<version>-<platform>, a .tar.gz
# on Linux and a .zip on Windows, holding what `cmake --install` lays out
# in component `library` (the library, its import library, the public
# header and the CMake package), a README for host engineers with the
# CHANGELOG (component `release`), and under debug/ the debug file laid out
# as component `debug` installs it: apart from bin/ and lib/, which a host
# copies to ship, and beside the library once copied onto the prefix.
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
# Each component installed into one folder, packed once: a component
# archive would list each folder once per component.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};library;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};release;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debug;/debug")
# Unpacked, it is one folder of that name.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The archive of a build is that build's alone: nothing of the source tree.
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
include(CPack)

# The SDK edition's release archive, made by CPack (`cpack --preset sdk`,
# or the target `package`): simreportcheck-<version>-<platform>, a .tar.gz
# on Linux and a .zip on Windows, holding what `cmake --install` lays out
# in component `library` (the library, its import library, the public
# header and the CMake package), a README for host engineers with the
# CHANGELOG and the LICENSE (component `release`), and under debug/ the debug
# file laid out as component `debug` installs it: apart from bin/ and lib/,
# which a host copies to ship, and beside the library once copied onto the
# prefix.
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

# The README: docs/host-engineers.md, then what this build is and has
# (edition.cmake, hardening.cmake), in the words of its resource and package.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/host-engineers.md)
file(READ ${PROJECT_SOURCE_DIR}/docs/host-engineers.md simreportcheck_readme)
string(APPEND simreportcheck_readme "
## This build

${simreportcheck_file_description}, version ${PROJECT_VERSION}, by
${SIMREPORTCHECK_COMPANY_NAME}. ${SIMREPORTCHECK_LEGAL_COPYRIGHT} (`LICENSE`).

Its SDK fingerprint, the hash of the host headers it was compiled
against, is `${simreportcheck_host_sdk_fingerprint}`. A host compares it with its own SDK's
headers in CMake, after `find_package(simreportcheck)`:

    simreportcheck_check_host_sdk(<the SDK's two headers> INCLUDE_DIRS <the SDK's include folders>)

which stops configuring when they differ: then the library must be rebuilt
against the host's SDK.

What the library has against memory faults, each read back from the
binary by the project's tests:

${simreportcheck_protections}
")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/release/README.md CONTENT "${simreportcheck_readme}" @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/release/README.md DESTINATION . COMPONENT release EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .
    COMPONENT release EXCLUDE_FROM_ALL)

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
# Every file of the archive carries one time, SOURCE_DATE_EPOCH's: the
# environment's when given, at configure or at packing time, else the
# commit's, so that two builds of one commit give the same archive.
# (git by name, not find_package(Git): that would set a cache variable in
# a project that adds this one.)
set(simreportcheck_source_date_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(simreportcheck_source_date_epoch STREQUAL "")
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE simreportcheck_source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT simreportcheck_source_date_epoch MATCHES "^[0-9]+$")
    message(STATUS "simreportcheck: no SOURCE_DATE_EPOCH and no commit: the archive's times are its files'")
    set(simreportcheck_source_date_epoch "")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/release/cpack_project_config.cmake CONTENT [[
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "" AND NOT "@simreportcheck_source_date_epoch@" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "@simreportcheck_source_date_epoch@")
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/release/cpack_project_config.cmake)
include(CPack)

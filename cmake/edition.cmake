# The edition of the library, named by the host headers it is built against:
# `standin`, on the stand-in headers of host/ (for trying and testing), or
# `sdk`, on a host application's SDK (the one a host ships); and what every
# artefact says about it. The installed package, the DLL's version resource,
# the release archive's README and simcheck --version say which edition, for
# which ABI, and the SDK fingerprint of those headers
# (simreportcheck-host-sdk.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/simreportcheck-abi.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/simreportcheck-host-sdk.cmake)

if(SIMREPORTCHECK_HOST STREQUAL "sdk")
    set(simreportcheck_host_edition sdk)
    set(simreportcheck_edition_text "SDK edition (built against the host SDK)")
    simreportcheck_host_sdk_fingerprint(simreportcheck_host_sdk_fingerprint
        "${SIMREPORTCHECK_HOST_ODB_HEADER}" "${SIMREPORTCHECK_HOST_TEXT_HEADER}"
        INCLUDE_DIRS ${SIMREPORTCHECK_HOST_INCLUDE_DIR})
else()
    set(simreportcheck_host_edition standin)
    set(simreportcheck_edition_text "stand-in edition (built against the stand-in host headers, for trying only)")
    simreportcheck_host_sdk_fingerprint(simreportcheck_host_sdk_fingerprint
        ${PROJECT_SOURCE_DIR}/host/odb.h ${PROJECT_SOURCE_DIR}/host/text.h INCLUDE_DIRS ${PROJECT_SOURCE_DIR})
endif()
# What a project that reaches a stand-in edition is told, by the package
# and when it adds this project, unless it sets
# SIMREPORTCHECK_ACCEPT_STANDIN_EDITION.
string(CONCAT simreportcheck_standin_warning
    "is the stand-in edition: built against the stand-in host headers of its own repository, it is for trying "
    "only and must not ship with a host, whose classes may be laid out otherwise. A host ships the SDK edition, "
    "built against its own SDK by an sdk* preset, or as a subproject with SIMREPORTCHECK_HOST set to sdk and the "
    "SIMREPORTCHECK_HOST_* variables. Set SIMREPORTCHECK_ACCEPT_STANDIN_EDITION to ON to use the stand-in edition "
    "without this warning.")
if(NOT PROJECT_IS_TOP_LEVEL AND simreportcheck_host_edition STREQUAL "standin"
   AND NOT SIMREPORTCHECK_ACCEPT_STANDIN_EDITION)
    message(WARNING "simreportcheck in ${PROJECT_SOURCE_DIR} ${simreportcheck_standin_warning}")
endif()

simreportcheck_project_abi(simreportcheck_abi)
if(simreportcheck_abi STREQUAL "windows-msvc")
    set(simreportcheck_abi_text MSVC)
elseif(simreportcheck_abi STREQUAL "windows-mingw")
    set(simreportcheck_abi_text mingw-w64)
elseif(simreportcheck_abi STREQUAL "linux-gnu")
    set(simreportcheck_abi_text GNU/Linux)
else()
    set(simreportcheck_abi_text ${simreportcheck_abi})
endif()
set(simreportcheck_file_description
    "${PROJECT_DESCRIPTION}: ${simreportcheck_edition_text}, ${simreportcheck_abi_text} ABI")

# Whose it is: LICENSE's first line is the copyright notice.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE simreportcheck_license_notice LIMIT_COUNT 1)
set(SIMREPORTCHECK_COMPANY_NAME "The simreportcheck authors" CACHE STRING
    "Who the library is from, in its version resource, package and archive")
set(SIMREPORTCHECK_LEGAL_COPYRIGHT "${simreportcheck_license_notice}" CACHE STRING
    "The library's copyright notice, in its version resource, package and archive")

message(STATUS "simreportcheck ${PROJECT_VERSION}: ${simreportcheck_edition_text}, "
               "${simreportcheck_abi_text} ABI, host SDK fingerprint ${simreportcheck_host_sdk_fingerprint}")

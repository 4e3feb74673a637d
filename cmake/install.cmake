# What `cmake --install` lays out, and the CMake package simreportcheck, in
# the build tree (export()) as installed. Component `library`: the library
# (stripped), its import library, the public header (as
# simreportcheck/check_sim_report.h) and the CMake package. Installed only
# when asked for by name: `debug`, the library's debug information, and
# `standin`, the stand-in host libraries, their headers (under
# include/standin-host), their targets in the package, and simcheck, for
# trying and testing only: a host has its own.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/debug_files.cmake)

set(simreportcheck_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/simreportcheck)

target_include_directories(simreportcheck INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
# Off: the library finds the host libraries where the host has them loaded
# or installed, never a stray copy beside itself.
option(SIMREPORTCHECK_INSTALL_RPATH_ORIGIN
    "Linux: the installed library looks for the host libraries in its own folder" OFF)
if(SIMREPORTCHECK_INSTALL_RPATH_ORIGIN AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set_target_properties(simreportcheck PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
if(SIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE)
    target_compile_definitions(simreportcheck INTERFACE SIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE)
endif()

# First of what components library and standin install: the prefix holds
# no other edition (one_edition.cmake).
set(simreportcheck_edition_components library)
if(SIMREPORTCHECK_HOST STREQUAL "standin")
    list(APPEND simreportcheck_edition_components standin)
endif()
foreach(component IN LISTS simreportcheck_edition_components)
    set(only_when_named "")
    if(component STREQUAL "standin")
        set(only_when_named EXCLUDE_FROM_ALL)
    endif()
    install(CODE "
        set(simreportcheck_package_dir [[${simreportcheck_package_dir}]])
        set(simreportcheck_edition ${simreportcheck_host_edition})"
        COMPONENT ${component} ${only_when_named})
    install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/one_edition.cmake COMPONENT ${component} ${only_when_named})
endforeach()

install(TARGETS simreportcheck EXPORT simreportcheck-targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT library
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
if(WIN32)
    simreportcheck_install_debug_files(simreportcheck ${CMAKE_INSTALL_BINDIR} library)
else()
    simreportcheck_install_debug_files(simreportcheck ${CMAKE_INSTALL_LIBDIR} library)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/include/simreportcheck/check_sim_report.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/simreportcheck COMPONENT library)
install(EXPORT simreportcheck-targets NAMESPACE simreportcheck::
    DESTINATION ${simreportcheck_package_dir} COMPONENT library)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # pkg-config's package, found from wherever the prefix is unpacked.
    file(RELATIVE_PATH simreportcheck_pc_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
    string(REGEX REPLACE "/$" "" simreportcheck_pc_prefix "${simreportcheck_pc_prefix}")
    set(simreportcheck_pc_definitions "")
    if(SIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE)
        set(simreportcheck_pc_definitions " -DSIMREPORTCHECK_HOST_DECLARES_SIMULATOR_TYPE")
    endif()
    configure_file(${CMAKE_CURRENT_LIST_DIR}/simreportcheck.pc.in ${PROJECT_BINARY_DIR}/simreportcheck.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/simreportcheck.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT library)
endif()
# The build tree is a package too, whose simreportcheck_DIR is the build
# folder.
export(EXPORT simreportcheck-targets NAMESPACE simreportcheck::
    FILE ${PROJECT_BINARY_DIR}/simreportcheck-targets.cmake)

# The package records the edition, the ABI it was built for (refusing a
# consumer of another ABI, simreportcheck-abi.cmake) and the SDK
# fingerprint (edition.cmake).
configure_file(${CMAKE_CURRENT_LIST_DIR}/simreportcheck-config.cmake.in
    ${PROJECT_BINARY_DIR}/simreportcheck-config.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/simreportcheck-config-version.cmake.in
    ${PROJECT_BINARY_DIR}/simreportcheck-config-version.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/simreportcheck-abi.cmake
    ${PROJECT_BINARY_DIR}/simreportcheck-abi.cmake COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/simreportcheck-host-sdk.cmake
    ${PROJECT_BINARY_DIR}/simreportcheck-host-sdk.cmake COPYONLY)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/simreportcheck-version-basic.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/simreportcheck-config.cmake
              ${PROJECT_BINARY_DIR}/simreportcheck-config-version.cmake
              ${PROJECT_BINARY_DIR}/simreportcheck-abi.cmake
              ${PROJECT_BINARY_DIR}/simreportcheck-host-sdk.cmake
              ${PROJECT_BINARY_DIR}/simreportcheck-version-basic.cmake
    DESTINATION ${simreportcheck_package_dir} COMPONENT library)

if(SIMREPORTCHECK_HOST STREQUAL "standin")
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set_target_properties(kxodb PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    foreach(standin kxodb kxtext)
        target_include_directories(${standin} PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/standin-host>)
    endforeach()
    install(TARGETS kxodb kxtext EXPORT simreportcheck-standin-targets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT standin EXCLUDE_FROM_ALL
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin NAMELINK_COMPONENT standin
                EXCLUDE_FROM_ALL
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin EXCLUDE_FROM_ALL)
    install(FILES ${PROJECT_SOURCE_DIR}/host/odb.h ${PROJECT_SOURCE_DIR}/host/text.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin-host/host COMPONENT standin EXCLUDE_FROM_ALL)
    install(FILES ${PROJECT_SOURCE_DIR}/standin/database.h
                  ${PROJECT_SOURCE_DIR}/standin/document.h
                  ${PROJECT_SOURCE_DIR}/standin/instrument.h
                  ${PROJECT_SOURCE_DIR}/standin/instrument_core.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin-host/standin COMPONENT standin EXCLUDE_FROM_ALL)
    install(EXPORT simreportcheck-standin-targets NAMESPACE simreportcheck::
        DESTINATION ${simreportcheck_package_dir} COMPONENT standin EXCLUDE_FROM_ALL)
    export(EXPORT simreportcheck-standin-targets NAMESPACE simreportcheck::
        FILE ${PROJECT_BINARY_DIR}/simreportcheck-standin-targets.cmake)
endif()
if(SIMREPORTCHECK_HOST STREQUAL "standin-msvc")
    # Not installed, but in the build tree's package, as the library there
    # links them.
    export(TARGETS kxodb kxtext msvc_vcruntime NAMESPACE simreportcheck::
        FILE ${PROJECT_BINARY_DIR}/simreportcheck-standin-targets.cmake)
endif()

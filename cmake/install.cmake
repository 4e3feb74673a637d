# What `cmake --install` lays out. Component `library`: the library, its
# import library, the public header (as simreportcheck/check_sim_report.h)
# and the CMake package simreportcheck. Component `standin`: the stand-in
# host libraries and their headers, under include/standin-host,
# for trying and testing only: a host has its own.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(simreportcheck_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/simreportcheck)

target_include_directories(simreportcheck INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # The host libraries are usually installed beside the library.
    set_target_properties(simreportcheck PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(TARGETS simreportcheck EXPORT simreportcheck-targets
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT library
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library NAMELINK_COMPONENT library
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library)
install(FILES ${PROJECT_SOURCE_DIR}/entry/check_sim_report.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/simreportcheck COMPONENT library)
if(MSVC)
    # The PDB that the DLL names, beside it, on request: component debug.
    install(FILES $<TARGET_PDB_FILE:simreportcheck> DESTINATION ${CMAKE_INSTALL_BINDIR}
            COMPONENT debug EXCLUDE_FROM_ALL OPTIONAL)
endif()
install(EXPORT simreportcheck-targets NAMESPACE simreportcheck::
    DESTINATION ${simreportcheck_package_dir} COMPONENT library)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/simreportcheck-config.cmake.in
    ${PROJECT_BINARY_DIR}/package/simreportcheck-config.cmake
    INSTALL_DESTINATION ${simreportcheck_package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/simreportcheck-config-version.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/simreportcheck-config.cmake
              ${PROJECT_BINARY_DIR}/package/simreportcheck-config-version.cmake
    DESTINATION ${simreportcheck_package_dir} COMPONENT library)

if(SIMREPORTCHECK_HOST STREQUAL "standin")
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        set_target_properties(kxodb PROPERTIES INSTALL_RPATH "$ORIGIN")
    endif()
    install(TARGETS kxodb kxtext
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT standin
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin NAMELINK_COMPONENT standin
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT standin)
    install(FILES ${PROJECT_SOURCE_DIR}/host/odb.h ${PROJECT_SOURCE_DIR}/host/text.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin-host/host COMPONENT standin)
    install(FILES ${PROJECT_SOURCE_DIR}/standin/database.h
                  ${PROJECT_SOURCE_DIR}/standin/document.h
                  ${PROJECT_SOURCE_DIR}/standin/instrument.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin-host/standin COMPONENT standin)
endif()

# Release binaries are installed without their debug information, which
# goes into separate files of the install component `debug`, installed
# beside them only when asked for by name (`--component debug`).
#
# simreportcheck_install_debug_files(<target> <destination> <component>)
#   For a target installed by install(TARGETS) into <destination> in
#   <component>: the build keeps a copy of its debug information in
#   <binary>.debug, the installed binary is stripped and carries a
#   .gnu_debuglink to that file, and `debug` installs it beside the binary.
#   (ELF and mingw PE alike, through the toolchain's objcopy.) With MSVC's
#   ABI the debug information is the PDB that the linker writes in every
#   configuration: `debug` installs it, and the binary stays as linked.
#   Otherwise a build type that compiles without debug information
#   (Release, MinSizeRel) has none to keep: the binary is still stripped,
#   and `debug` holds nothing for it, which configuring says.
set(simreportcheck_debug_component debug)

# Whether the single build type compiles (and, for MSVC, links) debug
# information; with a multi-config generator the configuration is chosen
# at build time, and the install follows it.
function(simreportcheck_build_type_has_debug_info result)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        set(${result} ON PARENT_SCOPE)
        return()
    endif()
    if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
        # The MSVC-ABI DLL links its PDB in every configuration (msvc_dll.cmake).
        set(${result} ON PARENT_SCOPE)
        return()
    endif()
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    set(flags " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}} ")
    string(REGEX REPLACE " -g0 " " " flags "${flags}")
    string(REGEX MATCH " -g[^ ]* " debug "${flags}")
    if(debug)
        set(${result} ON PARENT_SCOPE)
    else()
        set(${result} OFF PARENT_SCOPE)
    endif()
endfunction()

function(simreportcheck_install_debug_files target destination component)
    simreportcheck_build_type_has_debug_info(has_debug_info)
    if(NOT has_debug_info)
        message(STATUS "${target}: the build type \"${CMAKE_BUILD_TYPE}\" has no debug information, "
                       "so install component `debug` holds none for it (use RelWithDebInfo for debug files)")
    endif()
    if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
        if(has_debug_info)
            install(FILES $<TARGET_PDB_FILE:${target}> DESTINATION ${destination}
                COMPONENT ${simreportcheck_debug_component} EXCLUDE_FROM_ALL OPTIONAL)
        endif()
        return()
    endif()
    if(NOT CMAKE_OBJCOPY)
        message(FATAL_ERROR "No objcopy found: it strips ${target} and splits off its debug information")
    endif()
    set(debug_file "")
    if(has_debug_info)
        set(debug_file $<TARGET_FILE:${target}>.debug)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
            VERBATIM)
    endif()
    install(CODE "
        set(simreportcheck_objcopy [[${CMAKE_OBJCOPY}]])
        set(simreportcheck_installed [[${destination}/$<TARGET_FILE_NAME:${target}>]])
        set(simreportcheck_debug_file [[${debug_file}]])"
        COMPONENT ${component})
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/strip_installed.cmake COMPONENT ${component})
    if(has_debug_info)
        install(FILES ${debug_file} DESTINATION ${destination}
            COMPONENT ${simreportcheck_debug_component} EXCLUDE_FROM_ALL)
    endif()
endfunction()

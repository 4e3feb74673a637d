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
#   ABI the debug information is the PDB that the linker writes when asked
#   (/DEBUG /PDB): `debug` installs it, and the binary stays as linked.
set(simreportcheck_debug_component debug)

function(simreportcheck_install_debug_files target destination component)
    if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
        install(FILES $<TARGET_PDB_FILE:${target}> DESTINATION ${destination}
            COMPONENT ${simreportcheck_debug_component} EXCLUDE_FROM_ALL OPTIONAL)
        return()
    endif()
    if(NOT CMAKE_OBJCOPY)
        message(FATAL_ERROR "No objcopy found: it splits the debug information off ${target}")
    endif()
    set(debug_file $<TARGET_FILE:${target}>.debug)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
        VERBATIM)
    install(CODE "
        set(simreportcheck_objcopy [[${CMAKE_OBJCOPY}]])
        set(simreportcheck_installed [[${destination}/$<TARGET_FILE_NAME:${target}>]])
        set(simreportcheck_debug_file [[${debug_file}]])"
        COMPONENT ${component})
    install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/strip_installed.cmake COMPONENT ${component})
    install(FILES ${debug_file} DESTINATION ${destination}
        COMPONENT ${simreportcheck_debug_component} EXCLUDE_FROM_ALL)
endfunction()

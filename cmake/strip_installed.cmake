# Run by `cmake --install` after a binary is installed (debug_files.cmake):
# strips it and links it to its debug file, if it has one. An earlier link
# is replaced, so that installing twice works.
set(binary "${simreportcheck_installed}")
if(NOT IS_ABSOLUTE "${binary}")
    set(binary "${CMAKE_INSTALL_PREFIX}/${binary}")
endif()
set(binary "$ENV{DESTDIR}${binary}")
message(STATUS "Stripping: ${binary}")
# --strip-unneeded also drops the full symbol table, which the debug file
# keeps: a PE DLL's is a third of its size.
# Without debug information there is no debug file to link to.
set(debug_link "")
if(simreportcheck_debug_file)
    set(debug_link "--add-gnu-debuglink=${simreportcheck_debug_file}")
endif()
execute_process(
    COMMAND "${simreportcheck_objcopy}" --strip-unneeded --remove-section=.gnu_debuglink
            ${debug_link} "${binary}"
    COMMAND_ERROR_IS_FATAL ANY)

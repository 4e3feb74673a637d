# simreportcheck_import_library(<target> <def file>): an import library made
# from a .def file with llvm-dlltool, as an INTERFACE target to link. For
# the MSVC ABI built here, where Microsoft's import libraries are absent.
function(simreportcheck_import_library target def)
    get_filename_component(name ${def} NAME_WE)
    set(lib ${CMAKE_CURRENT_BINARY_DIR}/${target}/${name}.lib)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
    execute_process(COMMAND ${SIMREPORTCHECK_DLLTOOL} -m i386:x86-64 -d ${def} -l ${lib} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${SIMREPORTCHECK_DLLTOOL} could not make ${lib} from ${def}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${lib})
endfunction()

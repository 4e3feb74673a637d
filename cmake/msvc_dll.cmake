# The MSVC-ABI DLL as a host's security review expects it: ASLR with 64-bit
# addresses (/DYNAMICBASE /HIGHENTROPYVA), no executable data (/NXCOMPAT),
# control-flow guard (/guard:cf), shadow-stack compatible (/CETCOMPAT) and
# stack cookies (/GS); a PDB in every configuration, named by file name;
# unreferenced code dropped and identical code folded where not Debug.
#
# simreportcheck_msvc_dll(<dll> <compiled>)
#   <dll> is the shared library target, <compiled> the target that compiles
#   its code (the same, or its object library). Where the toolchain has no
#   Microsoft C runtime (SIMREPORTCHECK_OWN_DLL_ENTRY), the DLL gets the
#   runtime's part of this from entry/windows/: its entry point, the stack
#   cookie, the load configuration, and an import library of
#   vcruntime140.dll from a .def file. With MSVC's own runtime, its
#   DllMain, and the runtime supplies the rest.
include(${CMAKE_CURRENT_LIST_DIR}/import_library.cmake)

function(simreportcheck_msvc_dll dll compiled)
    target_compile_options(${compiled} PRIVATE /GS /guard:cf)
    set_property(TARGET ${compiled} PROPERTY MSVC_DEBUG_INFORMATION_FORMAT ProgramDatabase)
    target_link_options(${dll} PRIVATE
        /DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT /guard:cf /CETCOMPAT /DEBUG /PDBALTPATH:%_PDB%
        $<$<NOT:$<CONFIG:Debug>>:/OPT:REF> $<$<NOT:$<CONFIG:Debug>>:/OPT:ICF>
        $<$<NOT:$<CONFIG:Debug>>:/INCREMENTAL:NO>)

    set(windows_dir ${PROJECT_SOURCE_DIR}/entry/windows)
    if(NOT SIMREPORTCHECK_OWN_DLL_ENTRY)
        target_sources(${dll} PRIVATE ${windows_dir}/dll_main.cpp)
        return()
    endif()
    set(start_up ${dll}_start_up)
    add_library(${start_up} OBJECT
        ${windows_dir}/dll_entry.cpp ${windows_dir}/security_cookie.cpp ${windows_dir}/load_config.cpp)
    target_include_directories(${start_up} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(${start_up} PRIVATE /GS /guard:cf)
    target_sources(${dll} PRIVATE $<TARGET_OBJECTS:${start_up}>)

    simreportcheck_import_library(${dll}_vcruntime140 ${windows_dir}/vcruntime140.def)
    target_link_libraries(${dll} PRIVATE ${dll}_vcruntime140)
endfunction()

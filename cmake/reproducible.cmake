# Two builds of one commit of the SDK edition give the same bytes wherever
# the source and the build folders are: paths in the debug information are
# the folders' fixed names (the source `simreportcheck`, the build `build`),
# and nothing records the time of the build. Identical code gives identical
# build ids and debug links, which are hashes of it; the MSVC ABI's time
# stamps and PDB identity are hashes too (/Brepro), and its DLL names its
# PDB by file name (msvc_dll.cmake). The archives' times are
# SOURCE_DATE_EPOCH's (release_archive.cmake).
#
# simreportcheck_reproducible(<library> <compiled>)
#   <library> is the shared library target, <compiled> the target that
#   compiles its code.
function(simreportcheck_reproducible library compiled)
    # The build folder is often inside the source folder: its map comes
    # second, which GCC tries first and clang as the longer prefix.
    set(maps "${PROJECT_SOURCE_DIR}=simreportcheck" "${PROJECT_BINARY_DIR}=build")
    # The library compiles code of its own too: the start-up of its DLL.
    set(compiling ${compiled} ${library})
    if(TARGET ${library}_start_up)
        list(APPEND compiling ${library}_start_up)
    endif()
    if(MSVC OR CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
        list(TRANSFORM maps PREPEND "/clang:-ffile-prefix-map=")
        set(options /Brepro ${maps} /clang:-fdebug-compilation-dir=build)
        # The PDB names the folder it was linked in, and the objects in it by
        # their paths from there: "build".
        target_link_options(${library} PRIVATE /Brepro /pdbsourcepath:/build)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        list(TRANSFORM maps PREPEND "-ffile-prefix-map=")
        set(options ${maps})
        if(WIN32)
            target_link_options(${library} PRIVATE "LINKER:--no-insert-timestamp")
        else()
            target_link_options(${library} PRIVATE "LINKER:--build-id=sha1")
        endif()
    endif()
    foreach(target IN LISTS compiling)
        target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${options}>")
    endforeach()
endfunction()

# What the library is compiled and linked with against memory faults, by
# toolchain, and the words the release archive's README lists them in
# (simreportcheck_protections): each is read back from the binary by the
# toolchain's hardening test, so the README claims nothing it does not have.
#
# simreportcheck_harden(<library> <compiled>)
#   <library> is the shared library target, <compiled> the target that
#   compiles its code (its object library). The MSVC ABI's protections are
#   those of msvc_dll.cmake.
set(simreportcheck_optimised_configs "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

function(simreportcheck_harden library compiled)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        # The C library's fortified calls need the optimiser's object sizes:
        # without optimisation it warns and checks nothing.
        target_compile_options(${compiled} PRIVATE -fstack-protector-strong -fcf-protection
            "$<${simreportcheck_optimised_configs}:-D_FORTIFY_SOURCE=2>")
        target_link_options(${library} PRIVATE "LINKER:-z,relro,-z,now")
    elseif(MINGW)
        # The stack protector's support statically, from libssp.a: the DLL
        # imports nothing for it.
        target_compile_options(${compiled} PRIVATE -fstack-protector-strong)
        target_link_libraries(${library} PRIVATE -l:libssp.a)
    endif()
endfunction()

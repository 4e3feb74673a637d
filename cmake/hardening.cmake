# What the library is compiled and linked with against memory faults, by
# toolchain, and the words the release archive's README lists them in
# (simreportcheck_protections): each is read back from the binary by the
# toolchain's hardening test, so the README claims nothing it does not have.
#
# Only the SDK edition has them. The stand-in edition, for trying and
# testing, keeps the stack layout that its negative controls rely on: they
# lay the test SDK's objects out too small on purpose, and its guards must
# see the damage before it reaches the saved registers that a protected
# frame keeps beside its buffers.
#
# simreportcheck_harden(<library> <compiled>)
#   <library> is the shared library target, <compiled> the target that
#   compiles its code (its object library). The MSVC ABI's protections are
#   those of msvc_dll.cmake, in both editions.
set(simreportcheck_optimised_configs "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

function(simreportcheck_harden library compiled)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        # The C library's fortified calls need the optimiser's object sizes:
        # without optimisation it warns and checks nothing.
        target_compile_options(${compiled} PRIVATE -fstack-protector-strong -fcf-protection
            "$<${simreportcheck_optimised_configs}:-D_FORTIFY_SOURCE=2>")
        target_link_options(${library} PRIVATE "LINKER:-z,relro,-z,now")
    elseif(MINGW)
        # The stack protector's support of our own: libssp's imports ADVAPI32.
        target_compile_options(${compiled} PRIVATE -fstack-protector-strong)
        target_sources(${library} PRIVATE ${PROJECT_SOURCE_DIR}/entry/windows/stack_guard.cpp)
    endif()
endfunction()

# The README's list, one protection a line, for the toolchain of this build.
if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
    set(simreportcheck_protections
        "- ASLR with 64-bit addresses and no executable data: DllCharacteristics `DYNAMIC_BASE`, `HIGH_ENTROPY_VA`, `NX_COMPAT` (`/DYNAMICBASE /HIGHENTROPYVA /NXCOMPAT`)"
        "- control-flow guard (`/guard:cf`): `GUARD_CF`, and a load configuration with the guard's check and dispatch pointers and its table of call targets, every module compiled with it"
        "- shadow-stack compatible (`/CETCOMPAT`): `CET_COMPAT` in the extended DLL characteristics"
        "- stack cookies (`/GS`): every module compiled with them, the load configuration naming `__security_cookie`, and every function the compiler gave a cookie (the one that holds the library's one stack buffer) checking it before it returns")
elseif(MINGW)
    set(simreportcheck_protections
        "- ASLR with 64-bit addresses and no executable data: DllCharacteristics `DYNAMIC_BASE`, `HIGH_ENTROPY_VA`, `NX_COMPAT`"
        "- stack protector (`-fstack-protector-strong`): functions with buffers check a canary (`__stack_chk_guard`, set at load), its support linked in, with no import for it"
        "- no control-flow guard and no load configuration: mingw-w64's GCC makes neither")
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(simreportcheck_protections
        "- stack protector (`-fstack-protector-strong`): functions with buffers check a canary (`__stack_chk_fail`)"
        "- `-D_FORTIFY_SOURCE=2`: every call of a C library function that fortification checks goes to its checked version (`__*_chk`)"
        "- `-fcf-protection`: functions begin with `endbr64`, but the library has no CET property note (the C runtime's start-up objects it links have none), so no loader enforces it"
        "- full RELRO (`-z relro -z now`): a `GNU_RELRO` segment and `BIND_NOW`")
else()
    set(simreportcheck_protections "- none that this project's tests read back for ${CMAKE_SYSTEM_NAME}")
endif()
list(JOIN simreportcheck_protections "\n" simreportcheck_protections)

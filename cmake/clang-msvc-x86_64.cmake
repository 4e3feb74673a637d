# Cross build of the MSVC-ABI edition for 64-bit Windows on Linux: clang-cl
# in MSVC mode, lld-link, llvm-rc and llvm-lib, with neither Microsoft's
# runtime libraries nor its headers. The few runtime functions used are
# imported from Wine's and Windows' vcruntime140.dll and ucrtbase.dll
# through import libraries made from .def files (standin/msvc/).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(llvm_bin /usr/lib/llvm-14/bin)
find_program(CMAKE_CXX_COMPILER NAMES clang-cl-14 clang-cl PATHS ${llvm_bin} REQUIRED)
find_program(CMAKE_LINKER NAMES lld-link-14 lld-link PATHS ${llvm_bin} REQUIRED)
find_program(CMAKE_AR NAMES llvm-lib-14 llvm-lib PATHS ${llvm_bin} REQUIRED)
# llvm-rc preprocesses with the clang beside it, hence the one in llvm_bin.
find_program(CMAKE_RC_COMPILER NAMES llvm-rc PATHS ${llvm_bin} NO_DEFAULT_PATH REQUIRED)
find_program(CMAKE_MT NAMES llvm-mt-14 llvm-mt PATHS ${llvm_bin} REQUIRED)
find_program(SIMREPORTCHECK_DLLTOOL NAMES llvm-dlltool-14 llvm-dlltool PATHS ${llvm_bin} REQUIRED)
set(CMAKE_CXX_COMPILER_TARGET x86_64-pc-windows-msvc)

# No Microsoft SDK here: test programs must not be linked while configuring.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# -fms-compatibility-version: the language level of MSVC 19.30 (VS 2022).
# /GS-: no security cookie for the stand-ins and test programs, as no C
#   runtime provides one; the library brings its own and turns /GS on
#   (cmake/msvc_dll.cmake).
# std/: minimal <span> and <charconv>, as no C++ standard library for this
#   target exists on Debian.
cmake_path(SET msvc_std NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../standin/msvc/std")
set(CMAKE_CXX_FLAGS_INIT "-fms-compatibility-version=19.30 /GS- /imsvc \"${msvc_std}\"")
# llvm-rc needs winver.h: the mingw-w64 headers serve.
set(CMAKE_RC_FLAGS_INIT "/I /usr/share/mingw-w64/include")
# No default libraries (kernel32.lib and the CRT's are not here): every
# module names the import libraries it links.
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "" FORCE)
# /PDBALTPATH: a module names its PDB by file name, to be found beside it,
# not by the build machine's path.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "/NODEFAULTLIB /PDBALTPATH:%_PDB%")
endforeach()

# The library brings what a CRT would: its own _DllMainCRTStartup, stack
# cookie and load configuration, and vcruntime140's import library
# (cmake/msvc_dll.cmake).
set(SIMREPORTCHECK_OWN_DLL_ENTRY ON CACHE BOOL "The DLL's entry point is its own, not the CRT's")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The prefixes a project names in CMAKE_PREFIX_PATH are searched as they
# are, not under a root: what is found is what the project named, and never
# the build machine's own packages.
file(TO_CMAKE_PATH "$ENV{CMAKE_PREFIX_PATH}" prefixes_from_environment)
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH} ${prefixes_from_environment})

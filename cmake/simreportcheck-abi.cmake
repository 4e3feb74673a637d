# The ABI that a C++ project builds for, in the words the package records
# and checks its consumers against: the system, then the compiler's ABI, as
# linux-gnu, windows-mingw or windows-msvc. A program of one ABI cannot link
# a library of another (names are mangled and classes laid out per ABI), so
# the package refuses a consumer of another ABI when it configures, rather
# than fail when it links or, worse, when it runs. (The bitness is checked by
# the package's version file already.)
#
# simreportcheck_project_abi(<result>): the ABI of the calling project's C++
# compiler, or of its C compiler where C++ is not enabled; the system alone
# where neither is.
function(simreportcheck_project_abi result)
    string(TOLOWER "${CMAKE_SYSTEM_NAME}" abi)
    foreach(language CXX C)
        if(NOT CMAKE_${language}_COMPILER_LOADED)
            continue()
        endif()
        if(CMAKE_${language}_COMPILER_ID STREQUAL "MSVC" OR CMAKE_${language}_SIMULATE_ID STREQUAL "MSVC"
           OR CMAKE_${language}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
            string(APPEND abi "-msvc")
        elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
            string(APPEND abi "-mingw")
        else()
            string(APPEND abi "-gnu")
        endif()
        break()
    endforeach()
    set(${result} ${abi} PARENT_SCOPE)
endfunction()

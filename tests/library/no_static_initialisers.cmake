# The library's object files hold no static-initialiser functions: nothing
# of its own runs when a host loads it.
#   cmake -DNM=nm "-DOBJECTS=a.o|b.o" -P no_static_initialisers.cmake
string(REPLACE "|" ";" objects "${OBJECTS}")
list(LENGTH objects count)
if(count EQUAL 0)
    message(FATAL_ERROR "no object files given")
endif()

set(found_entry OFF)
set(offenders "")
foreach(object IN LISTS objects)
    execute_process(COMMAND "${NM}" "${object}"
                    OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${NM} could not read ${object}: ${errors}")
    endif()
    if(symbols MATCHES "_GLOBAL__sub_I")
        string(REGEX MATCHALL "[^\n ]*_GLOBAL__sub_I[^\n]*" names "${symbols}")
        string(APPEND offenders "  ${object}: ${names}\n")
    endif()
    if(symbols MATCHES " T _Z14CheckSimReport")
        set(found_entry ON)
    endif()
endforeach()

# Guards against reading the wrong files and finding nothing in them.
if(NOT found_entry)
    message(FATAL_ERROR "none of the ${count} object files defines CheckSimReport")
endif()
if(NOT offenders STREQUAL "")
    message(FATAL_ERROR "static initialisers in the library's objects:\n${offenders}")
endif()
message(STATUS "${count} object files, no static initialisers")

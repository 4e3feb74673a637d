# Runs a program and ends as it did, except that a program killed by a
# signal (a crash) ends with status 1 instead, so that a test that must fail
# (WILL_FAIL) counts a crash as the failure it is: CTest counts a crash as
# failed either way.
# Usage: cmake -P fail_plainly.cmake PROGRAM ARGUMENT...
set(command)
foreach(index RANGE 3 ${CMAKE_ARGC})
    if(index LESS CMAKE_ARGC)
        list(APPEND command "${CMAKE_ARGV${index}}")
    endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(status STREQUAL "0")
    return()
endif()
if(NOT status MATCHES "^[0-9]+$")
    message("the program ended abnormally: ${status}")
endif()
message(FATAL_ERROR "the program failed (${status})")

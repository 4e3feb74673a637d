# Runs simcheck on one example database and compares its standard output,
# byte for byte, and its exit status with the expected output file.
#
#   cmake -DSIMCHECK=<simcheck> [-DSIMCHECK_LAUNCHER=<program to run it under, words joined by |>]
#         -DEXAMPLE=examples/<type word>/<name>.json
#         -DEXPECTED=<name>.out | <name>.json.out  -P run_example.cmake
#
# The TYPE is the name of the example's folder; an expected file ending in
# .json.out holds the --json form. The exit status expected follows from
# the expected output: 0 for a pass, 1 for a fail.
foreach(variable SIMCHECK EXAMPLE EXPECTED)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "run_example.cmake needs -D${variable}=...")
    endif()
endforeach()

# A launcher of several words arrives joined by |.
string(REPLACE "|" ";" launcher "${SIMCHECK_LAUNCHER}")
get_filename_component(type_folder "${EXAMPLE}" DIRECTORY)
get_filename_component(type "${type_folder}" NAME)
file(READ "${EXPECTED}" expected_output)

set(options --type ${type})
if(EXPECTED MATCHES "\\.json\\.out$")
    list(APPEND options --json)
    string(JSON result GET "${expected_output}" result)
else()
    string(REGEX MATCH "^[a-z]*" verdict "${expected_output}")
    if(verdict STREQUAL "pass")
        set(result 1)
    else()
        set(result 0)
    endif()
endif()
if(result EQUAL 1)
    set(expected_status 0)
else()
    set(expected_status 1)
endif()

execute_process(
    COMMAND ${launcher} "${SIMCHECK}" ${options} "${EXAMPLE}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)

set(problems "")
if(NOT status STREQUAL "${expected_status}")
    string(APPEND problems "exit status ${status}, expected ${expected_status}\n")
endif()
if(NOT output STREQUAL expected_output)
    string(APPEND problems "standard output differs from ${EXPECTED}\n--- got:\n${output}--- expected:\n${expected_output}")
endif()
if(NOT errors STREQUAL "")
    string(APPEND problems "unexpected standard error:\n${errors}")
endif()
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "simcheck ${options} ${EXAMPLE}:\n${problems}")
endif()

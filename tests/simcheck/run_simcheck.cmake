# Runs simcheck once and checks its exit status, standard output and
# standard error.
#
#   -DSIMCHECK=<simcheck> [-DSIMCHECK_LAUNCHER=<program to run it under, words joined by |>]
#   -DARGUMENTS=<arguments separated by |>   (an empty one stays empty)
#   -DSTATUS=<expected exit status>
#   -DOUTPUT_LINES=<the exact lines of standard output, separated by |>
#     or -DOUTPUT_MATCH=<regular expression for the standard output>
#     (neither: standard output must be empty)
#   -DERROR_HAS=<text>: standard error must be one line, "simcheck: ...",
#     holding the text
#   or -DERROR_LINE=<line>: standard error must be exactly that line
#     (neither: standard error must be empty)
#
# Or, for an example database, in place of ARGUMENTS, STATUS and the output:
#
#   -DEXAMPLE=examples/<type word>/<name>.json -DEXPECTED=<name>.out | <name>.jsonl
#
# The TYPE is the name of the example's folder; an expected file ending in
# .jsonl holds the --json form. Standard output must be that file byte for
# byte, with the exit status that its verdict means: 0 for pass, 1 for fail;
# standard error must be <name>.err where there is one, else empty.
if(DEFINED EXAMPLE)
    get_filename_component(type_folder "${EXAMPLE}" DIRECTORY)
    get_filename_component(type "${type_folder}" NAME)
    file(READ "${EXPECTED}" expected_output)
    set(ARGUMENTS "--type|${type}")
    if(EXPECTED MATCHES "\\.jsonl$")
        string(APPEND ARGUMENTS "|--json")
        string(JSON result GET "${expected_output}" result)
    elseif(expected_output MATCHES "^pass\n")
        set(result 1)
    else()
        set(result 0)
    endif()
    string(APPEND ARGUMENTS "|${EXAMPLE}")
    string(REGEX REPLACE "\\.json$" ".err" expected_errors_file "${EXAMPLE}")
    if(EXISTS "${expected_errors_file}")
        file(READ "${expected_errors_file}" expected_errors)
    endif()
    if(result EQUAL 1)
        set(STATUS 0)
    else()
        set(STATUS 1)
    endif()
endif()

foreach(variable SIMCHECK STATUS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "run_simcheck.cmake needs -D${variable}=...")
    endif()
endforeach()

# Each argument goes into a bracket argument of its own, so that an empty
# argument reaches simcheck instead of vanishing from the list.
string(REPLACE "|" ";" launcher "${SIMCHECK_LAUNCHER}")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
set(words ${launcher} "${SIMCHECK}")
if(DEFINED ARGUMENTS)
    list(APPEND words "${arguments}")
endif()
set(command "")
foreach(word IN LISTS words)
    string(APPEND command " [==[${word}]==]")
endforeach()
cmake_language(EVAL CODE "
    execute_process(COMMAND ${command}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)")

set(problems "")
if(NOT status STREQUAL "${STATUS}")
    string(APPEND problems "exit status ${status}, expected ${STATUS}\n")
endif()

if(DEFINED expected_output)
    if(NOT output STREQUAL expected_output)
        string(APPEND problems "standard output differs from ${EXPECTED}\n--- got:\n${output}--- expected:\n${expected_output}")
    endif()
elseif(DEFINED OUTPUT_LINES)
    string(REPLACE "|" "\n" expected_output "${OUTPUT_LINES}\n")
    if(NOT output STREQUAL expected_output)
        string(APPEND problems "standard output differs\n--- got:\n${output}--- expected:\n${expected_output}")
    endif()
elseif(DEFINED OUTPUT_MATCH)
    if(NOT output MATCHES "${OUTPUT_MATCH}")
        string(APPEND problems "standard output does not match ${OUTPUT_MATCH}:\n${output}")
    endif()
elseif(NOT output STREQUAL "")
    string(APPEND problems "standard output should be empty:\n${output}")
endif()

if(DEFINED ERROR_HAS)
    string(FIND "${errors}" "${ERROR_HAS}" position)
    if(NOT errors MATCHES "^simcheck: [^\n]*\n$")
        string(APPEND problems "standard error should be one line starting \"simcheck: \":\n${errors}")
    elseif(position LESS 0)
        string(APPEND problems "standard error does not name the problem \"${ERROR_HAS}\":\n${errors}")
    endif()
elseif(DEFINED ERROR_LINE OR DEFINED expected_errors)
    if(DEFINED ERROR_LINE)
        set(expected_errors "${ERROR_LINE}\n")
    endif()
    if(NOT errors STREQUAL expected_errors)
        string(APPEND problems "standard error differs\n--- got:\n${errors}--- expected:\n${expected_errors}")
    endif()
elseif(NOT errors STREQUAL "")
    string(APPEND problems "unexpected standard error:\n${errors}")
endif()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "simcheck ${ARGUMENTS}:\n${problems}")
endif()

# Writes each example database's expected outputs, NAME.out and NAME.jsonl,
# from what simcheck prints for it now; the folder names the type.
#   cmake -DSIMCHECK=<simcheck> -DEXAMPLES=<examples folder> -P update_examples.cmake

# One form of the output; exit status 1 is a fail, which an example may
# show, and 2 an error.
function(write_output database word suffix)
    string(REGEX REPLACE "\\.json$" "${suffix}" output "${database}")
    execute_process(COMMAND "${SIMCHECK}" --type ${word} ${ARGN} "${database}"
                    OUTPUT_FILE "${output}" RESULT_VARIABLE status)
    if(NOT status MATCHES "^[01]$")
        message(FATAL_ERROR "simcheck failed on ${database} (${status})")
    endif()
endfunction()

file(GLOB databases "${EXAMPLES}/*/*.json")
foreach(database IN LISTS databases)
    get_filename_component(folder "${database}" DIRECTORY)
    get_filename_component(word "${folder}" NAME)
    write_output("${database}" ${word} .out)
    write_output("${database}" ${word} .jsonl --json)
endforeach()

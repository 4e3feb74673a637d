# Regenerates the catalogue of checks into the build folder and compares it
# with the committed docs/checks.md; and a faulty template is refused with
# its fault named, the catalogue it would replace left whole.
#
#   cmake -DGENERATOR=<checks_catalogue> [-DLAUNCHER=<program, words joined by |>]
#         -DTEMPLATE=docs/checks.md.in -DCOMMITTED=docs/checks.md -DFRESH=<file to write>
#         -P compare_catalogue.cmake
string(REPLACE "|" ";" launcher "${LAUNCHER}")
execute_process(COMMAND ${launcher} "${GENERATOR}" "${TEMPLATE}" "${FRESH}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed with status ${status}")
endif()
file(READ "${COMMITTED}" committed)
file(READ "${FRESH}" fresh)
if(NOT committed STREQUAL fresh)
    message(FATAL_ERROR "${COMMITTED} does not match the tables and ${TEMPLATE} (fresh copy: ${FRESH}).\n"
                        "Regenerate it: cmake --build --preset default --target update-catalogue")
endif()

get_filename_component(templates "${FRESH}" DIRECTORY)
set(templates "${templates}/faulty-templates")
file(REMOVE_RECURSE "${templates}")
file(WRITE "${templates}/unknown.md.in" "# Catalogue\n\n{{unchecked types}} {{first unknown type}}\n{{types}}\n")
file(WRITE "${templates}/missing.md.in" "{{unchecked types}} {{first unknown type}}\n{{reachable checks}}\n")
set(refusals "")
foreach(case_and_fault
        "unknown|line 4: unknown placeholder [{][{]types[}][}]"
        "missing|placeholder [{][{]unreachable checks[}][}] missing"
        "absent|cannot read .*absent[.]md[.]in")
    string(REPLACE "|" ";" case_and_fault "${case_and_fault}")
    list(GET case_and_fault 0 case)
    list(GET case_and_fault 1 fault)
    set(catalogue "${templates}/${case}.md")
    file(WRITE "${catalogue}" "the catalogue before\n")
    execute_process(COMMAND ${launcher} "${GENERATOR}" "${templates}/${case}.md.in" "${catalogue}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    file(READ "${catalogue}" after)
    if(status EQUAL 0 OR NOT errors MATCHES "^checks_catalogue: [^\n]*${fault}" OR NOT after STREQUAL "the catalogue before\n")
        string(APPEND refusals "  ${case}: status ${status}, said: ${errors}${output}"
                               "  expected a failure that says /${fault}/ and leaves ${catalogue} whole\n")
    endif()
endforeach()
if(NOT refusals STREQUAL "")
    message(FATAL_ERROR "${GENERATOR} did not refuse a faulty template as it should:\n${refusals}")
endif()

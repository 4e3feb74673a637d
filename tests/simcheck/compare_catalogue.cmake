# Regenerates the catalogue of checks into the build folder and compares it
# with the committed docs/checks.md.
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

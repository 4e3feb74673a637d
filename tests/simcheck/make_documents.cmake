# Writes the documents too large to keep in the repository into OUT_DIR:
# one of exactly 16 MiB (the most a document may be), one a byte over, and
# one nested far deeper than a parser's stack should be trusted with; and
# files whose names a checkout may not keep: a name outside ASCII and a
# symbolic link to itself.
set(mib 1048576)
string(REPEAT " " ${mib} blanks)
math(EXPR last_blanks "${mib} - 2")
string(REPEAT " " ${last_blanks} last)

file(MAKE_DIRECTORY "${OUT_DIR}")
file(WRITE "${OUT_DIR}/largest.json" "{")
foreach(chunk RANGE 1 15)
    file(APPEND "${OUT_DIR}/largest.json" "${blanks}")
endforeach()
file(APPEND "${OUT_DIR}/largest.json" "${last}}")
file(COPY_FILE "${OUT_DIR}/largest.json" "${OUT_DIR}/too-large.json")
file(APPEND "${OUT_DIR}/too-large.json" " ")

string(REPEAT "[" 100000 opening)
string(REPEAT "]" 100000 closing)
file(WRITE "${OUT_DIR}/too-deep.json" "{\"objects\": {\"a\": {\"K\": ${opening}${closing}}}}")

file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/../../examples/varno/pass.json" "${OUT_DIR}/数据.json")
if(NOT WIN32)
    file(REMOVE "${OUT_DIR}/link-loop")
    file(CREATE_LINK "link-loop" "${OUT_DIR}/link-loop" SYMBOLIC)
endif()

# Writes standin/escaped_code_points.h, the code points that quoting escapes,
# from Unicode's own data (Debian's unicode-data package):
#
#   cmake [-DUNICODE_DATA=/usr/share/unicode] [-DOUTPUT=<header>] [-DCHECK=ON]
#         -P standin/write_escaped_code_points.cmake
#
# The table is committed rather than generated at build time, so that what
# simcheck and the traces escape is the same on every machine and toolchain,
# whatever Unicode data a machine has (or none, as a host's build may), and
# changes only in a reviewed commit. With CHECK=ON nothing is written: the
# committed table must equal a fresh one, as the test of it asks.
#
# The set: every control, format control and line or paragraph separator
# (General_Category Cc, Cf, Zl, Zp in UnicodeData.txt), every
# Default_Ignorable_Code_Point (DerivedCoreProperties.txt) and every
# Bidi_Control (PropList.txt).
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED UNICODE_DATA)
    set(UNICODE_DATA /usr/share/unicode)
endif()
if(NOT DEFINED OUTPUT)
    set(OUTPUT "${CMAKE_CURRENT_LIST_DIR}/escaped_code_points.h")
endif()

function(read_data file regex lines_variable)
    set(path "${UNICODE_DATA}/${file}")
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "cannot read ${path}: install Debian's unicode-data, or give -DUNICODE_DATA=<folder>")
    endif()
    file(STRINGS "${path}" lines REGEX "${regex}")
    if(lines STREQUAL "")
        message(FATAL_ERROR "${path} holds no line that matches ${regex}: not Unicode's data file")
    endif()
    set(${lines_variable} "${lines}" PARENT_SCOPE)
endfunction()

# Each range as FIRST..LAST, six hexadecimal digits each, so that sorting the
# texts sorts the ranges.
function(padded hex variable)
    string(LENGTH "${hex}" length)
    math(EXPR zeros "6 - ${length}")
    string(REPEAT "0" ${zeros} padding)
    set(${variable} "${padding}${hex}" PARENT_SCOPE)
endfunction()

set(ranges "")
# Lines of UnicodeData.txt: a code point, its name, its category. A range of
# code points comes as two lines, its name ending in ", First>" and ", Last>".
read_data(UnicodeData.txt "^[0-9A-F]+;[^;]*;(Cc|Cf|Zl|Zp);" categorised)
set(first "")
foreach(line IN LISTS categorised)
    string(REGEX MATCH "^([0-9A-F]+);([^;]*);" fields "${line}")
    set(name "${CMAKE_MATCH_2}")
    padded("${CMAKE_MATCH_1}" point)
    if(name MATCHES ", First>$")
        set(first "${point}")
    elseif(name MATCHES ", Last>$")
        list(APPEND ranges "${first}..${point}")
    else()
        list(APPEND ranges "${point}..${point}")
    endif()
endforeach()

# Lines of the property files: `FIRST[..LAST] ; Property # comment`.
function(append_property file property)
    read_data(${file} "^[0-9A-F]+(\\.\\.[0-9A-F]+)? *; ${property} " lines)
    set(found "")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^([0-9A-F]+)(\\.\\.([0-9A-F]+))?" fields "${line}")
        set(last_hex "${CMAKE_MATCH_3}")
        padded("${CMAKE_MATCH_1}" first)
        if(last_hex STREQUAL "")
            set(last "${first}")
        else()
            padded("${last_hex}" last)
        endif()
        list(APPEND found "${first}..${last}")
    endforeach()
    set(ranges ${ranges} ${found} PARENT_SCOPE)
endfunction()
append_property(DerivedCoreProperties.txt Default_Ignorable_Code_Point)
append_property(PropList.txt Bidi_Control)

file(STRINGS "${UNICODE_DATA}/DerivedCoreProperties.txt" version_line LIMIT_COUNT 1)
if(NOT version_line MATCHES "^# DerivedCoreProperties-([0-9.]+)\\.txt")
    message(FATAL_ERROR "${UNICODE_DATA}/DerivedCoreProperties.txt does not name its Unicode version")
endif()
set(version "${CMAKE_MATCH_1}")

# Overlapping and adjacent ranges merged into one.
list(SORT ranges)
set(rows "")
set(open_first "")
set(open_last -2)
foreach(range IN LISTS ranges)
    string(REPLACE ".." ";" bounds "${range}")
    list(GET bounds 0 first)
    list(GET bounds 1 last)
    math(EXPR first_value "0x${first}")
    math(EXPR last_value "0x${last}")
    math(EXPR next_value "${open_last} + 1")
    if(first_value GREATER next_value)
        if(NOT open_first STREQUAL "")
            list(APPEND rows "${open_first}..${open_last}")
        endif()
        set(open_first ${first_value})
        set(open_last ${last_value})
    elseif(last_value GREATER open_last)
        set(open_last ${last_value})
    endif()
endforeach()
list(APPEND rows "${open_first}..${open_last}")

set(table "")
foreach(row IN LISTS rows)
    string(REPLACE ".." ";" bounds "${row}")
    list(GET bounds 0 first)
    list(GET bounds 1 last)
    math(EXPR first "${first}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR last "${last}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" first "${first}")
    string(REGEX REPLACE "^0x" "" last "${last}")
    string(TOUPPER "${first}" first)
    string(TOUPPER "${last}" last)
    foreach(bound first last)
        string(LENGTH "${${bound}}" length)
        if(length LESS 4)
            math(EXPR zeros "4 - ${length}")
            string(REPEAT "0" ${zeros} padding)
            set(${bound} "${padding}${${bound}}")
        endif()
    endforeach()
    string(APPEND table "    {0x${first}, 0x${last}},\n")
endforeach()

set(header "// The code points that quoting escapes, as ranges in order, one a line:
// every control, format control and line or paragraph separator
// (General_Category Cc, Cf, Zl, Zp), every Default_Ignorable_Code_Point and
// every Bidi_Control, from Unicode ${version}'s data. Written by
// standin/write_escaped_code_points.cmake; run it again rather than editing
// this file.
#ifndef STANDIN_ESCAPED_CODE_POINTS_H
#define STANDIN_ESCAPED_CODE_POINTS_H

namespace standin {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// clang-format off
inline constexpr CodePointRange kEscapedCodePoints[] = {
${table}};
// clang-format on

}  // namespace standin

#endif
")

if(CHECK)
    file(READ "${OUTPUT}" committed)
    if(NOT committed STREQUAL header)
        message(FATAL_ERROR "${OUTPUT} is not the table that Unicode ${version}'s data in ${UNICODE_DATA} gives.\n"
                            "Regenerate it: cmake -P ${CMAKE_CURRENT_LIST_FILE}")
    endif()
else()
    file(WRITE "${OUTPUT}" "${header}")
endif()

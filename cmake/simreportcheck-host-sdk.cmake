# The SDK fingerprint: which host headers a library was compiled against, as
# a short hash of their contents. The library lays out the host's classes as
# those headers declare them, so a host whose SDK headers differ (an SDK
# upgrade that changes a class) must rebuild it. Installed with the package,
# which records the library's fingerprint as
# simreportcheck_HOST_SDK_FINGERPRINT.
#
# simreportcheck_host_sdk_fingerprint(<result> <header>... [INCLUDE_DIRS <folder>...])
#   The fingerprint of the headers and of every header they include, directly
#   or not, that is found in the including header's folder (for "...") or in
#   one of the INCLUDE_DIRS: the SDK's own. What is not found there (the
#   system's and the C++ library's headers) does not count. Names and places
#   do not count either, only contents: the same SDK unpacked elsewhere has
#   the same fingerprint.
#
# simreportcheck_check_host_sdk(<header>... [INCLUDE_DIRS <folder>...])
#   Stops configuring when the fingerprint of a host's headers, given as to
#   simreportcheck_host_sdk_fingerprint, is not the one of the library found.

# The file that `name`, included from `from` with `delimiter` (" or <),
# resolves to among the SDK's folders, or an empty string.
function(simreportcheck_resolve_sdk_include result name delimiter from)
    set(folders ${ARGN})
    if(delimiter STREQUAL "\"")
        get_filename_component(own_folder "${from}" DIRECTORY)
        list(PREPEND folders "${own_folder}")
    endif()
    foreach(folder IN LISTS folders)
        if(EXISTS "${folder}/${name}" AND NOT IS_DIRECTORY "${folder}/${name}")
            file(REAL_PATH "${folder}/${name}" found)
            set(${result} "${found}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

function(simreportcheck_host_sdk_fingerprint result)
    cmake_parse_arguments(PARSE_ARGV 1 sdk "" "" INCLUDE_DIRS)
    if(NOT sdk_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "simreportcheck_host_sdk_fingerprint: no header given")
    endif()
    set(pending)
    foreach(header IN LISTS sdk_UNPARSED_ARGUMENTS)
        if(NOT EXISTS "${header}" OR IS_DIRECTORY "${header}")
            message(FATAL_ERROR "simreportcheck: the host header \"${header}\" is not a file")
        endif()
        file(REAL_PATH "${header}" header)
        list(APPEND pending "${header}")
    endforeach()
    list(REMOVE_DUPLICATES pending)
    set(seen ${pending})
    set(hashes)
    while(pending)
        list(POP_FRONT pending file)
        file(SHA256 "${file}" hash)
        list(APPEND hashes ${hash})
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "[\"<]([^\">]+)[\">]" delimited "${line}")
            string(SUBSTRING "${delimited}" 0 1 delimiter)
            simreportcheck_resolve_sdk_include(included "${CMAKE_MATCH_1}" "${delimiter}" "${file}"
                                               ${sdk_INCLUDE_DIRS})
            if(included AND NOT included IN_LIST seen)
                list(APPEND seen "${included}")
                list(APPEND pending "${included}")
            endif()
        endforeach()
    endwhile()
    # By contents alone, whatever order the headers are found in.
    list(SORT hashes)
    string(SHA256 fingerprint "${hashes}")
    string(SUBSTRING "${fingerprint}" 0 16 fingerprint)
    set(${result} ${fingerprint} PARENT_SCOPE)
endfunction()

function(simreportcheck_check_host_sdk)
    if(NOT simreportcheck_HOST_SDK_FINGERPRINT)
        message(FATAL_ERROR "simreportcheck_check_host_sdk: find_package(simreportcheck) first, "
                            "whose package records the fingerprint of the library's host headers")
    endif()
    simreportcheck_host_sdk_fingerprint(fingerprint ${ARGN})
    if(NOT fingerprint STREQUAL simreportcheck_HOST_SDK_FINGERPRINT)
        message(FATAL_ERROR
            "simreportcheck was compiled against host headers of SDK fingerprint "
            "${simreportcheck_HOST_SDK_FINGERPRINT}; the headers given have fingerprint ${fingerprint}. "
            "The host's classes may be laid out otherwise than the library expects: rebuild the library "
            "(an sdk* preset) against this SDK.")
    endif()
    message(STATUS "simreportcheck: the host headers have the library's SDK fingerprint ${fingerprint}")
endfunction()

# The library's object files hold nothing of their own that is writable once
# relocated, so that threads checking at once share no data: every section
# that stays writable is empty, but for the toolchain's own bytes. Tables of
# pointers belong in .data.rel.ro, which an ELF loader makes read-only after
# relocating it (LIBRARY, when given, must have that segment), or in .rdata,
# which a PE loader does.
#   cmake -DOBJDUMP=objdump -DNM=nm "-DOBJECTS=a.o|b.o" [-DLIBRARY=lib.so] -P nothing_writable.cmake
string(REPLACE "|" ";" objects "${OBJECTS}")
list(LENGTH objects count)
if(count EQUAL 0)
    message(FATAL_ERROR "no object files given")
endif()

# Writable, yet not the library's: the ELF tables made read-only after
# relocation, the C++ runtime's pointer to its personality routine, and the
# PE linker's directives, which are never loaded.
set(allowed "^(\\.data\\.rel\\.ro(\\..*)?|\\.data\\.rel\\.local\\.DW\\.ref\\..*|\\.drectve)$")

function(run_tool output)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed: ${errors}")
    endif()
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

set(found_entry OFF)
set(offenders "")
foreach(object IN LISTS objects)
    run_tool(headers "${OBJDUMP}" -h "${object}")
    run_tool(symbols "${NM}" -f sysv "${object}")
    if(symbols MATCHES "CheckSimReport")
        set(found_entry ON)
    endif()
    # "  Idx Name  Size  VMA  LMA  File off  Algn" and, below, the flags.
    string(REGEX MATCHALL "\n *[0-9]+ [^ \n]+ +[0-9a-f]+ [^\n]*\n[^\n]*" sections "${headers}")
    foreach(section IN LISTS sections)
        string(REGEX REPLACE "^\n *[0-9]+ ([^ ]+) +([0-9a-f]+) .*\n *(.*)$" "\\1;\\2;\\3" fields "${section}")
        list(GET fields 0 name)
        list(GET fields 1 size)
        list(GET fields 2 flags)
        if(NOT flags MATCHES "ALLOC" OR flags MATCHES "READONLY" OR size MATCHES "^0+$" OR name MATCHES "${allowed}")
            continue()
        endif()
        # nm -f sysv: "name |value |class |type |size |line |section"
        string(REGEX REPLACE "([][.$^*+?()|\\])" "\\\\\\1" pattern "${name}")
        string(REGEX MATCHALL "[^\n]*\\|[^\n|]*\\|[^\n|]*\\|[^\n|]*\\|[^\n|]*\\|[^\n|]*\\|${pattern}\n" held "${symbols}")
        list(TRANSFORM held REPLACE " *\\|.*" "")
        list(REMOVE_ITEM held "${name}")
        list(JOIN held " " held)
        string(APPEND offenders "  ${object}: ${name} (0x${size} bytes, ${flags}): ${held}\n")
    endforeach()
endforeach()

# Guards against reading the wrong files and finding nothing in them.
if(NOT found_entry)
    message(FATAL_ERROR "none of the ${count} object files holds CheckSimReport")
endif()
if(NOT offenders STREQUAL "")
    message(FATAL_ERROR "the library's objects hold writable data of their own:\n${offenders}")
endif()
if(DEFINED LIBRARY)
    run_tool(program_headers "${OBJDUMP}" -p "${LIBRARY}")
    if(NOT program_headers MATCHES "\n *RELRO ")
        message(FATAL_ERROR "${LIBRARY} has no RELRO segment: its tables stay writable after relocation")
    endif()
endif()
message(STATUS "${count} object files, nothing writable of their own")

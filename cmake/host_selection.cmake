# Which host libraries the library is built against: the stand-ins of this
# repository (for trying and testing), or a host application's SDK, given by
# the folder that holds its host/odb.h and host/text.h and by its two
# libraries (the import libraries on Windows).
set(SIMREPORTCHECK_HOST "standin" CACHE STRING "Host libraries to build against: standin, standin-msvc or sdk")
set_property(CACHE SIMREPORTCHECK_HOST PROPERTY STRINGS standin standin-msvc sdk)

if(SIMREPORTCHECK_HOST STREQUAL "standin")
    add_subdirectory(standin)
    set(simreportcheck_host_libraries kxodb kxtext)
elseif(SIMREPORTCHECK_HOST STREQUAL "standin-msvc")
    # The MSVC-ABI edition without a C++ standard library: a stand-in of its
    # own, and the runtime's frame handler from vcruntime140.dll.
    add_subdirectory(standin/msvc)
    set(simreportcheck_host_libraries kxodb kxtext msvc_vcruntime)
elseif(SIMREPORTCHECK_HOST STREQUAL "sdk")
    set(SIMREPORTCHECK_HOST_INCLUDE_DIR "" CACHE PATH
        "Host SDK: the folder that holds host/odb.h and host/text.h")
    set(SIMREPORTCHECK_HOST_ODB_LIBRARY "" CACHE FILEPATH
        "Host SDK: the object database library (its import library on Windows)")
    set(SIMREPORTCHECK_HOST_TEXT_LIBRARY "" CACHE FILEPATH
        "Host SDK: the text and list library (its import library on Windows)")

    foreach(header host/odb.h host/text.h)
        if(NOT EXISTS "${SIMREPORTCHECK_HOST_INCLUDE_DIR}/${header}")
            message(FATAL_ERROR "SIMREPORTCHECK_HOST_INCLUDE_DIR (\"${SIMREPORTCHECK_HOST_INCLUDE_DIR}\") "
                                "must be a folder holding ${header}")
        endif()
    endforeach()
    foreach(variable SIMREPORTCHECK_HOST_ODB_LIBRARY SIMREPORTCHECK_HOST_TEXT_LIBRARY)
        if(NOT EXISTS "${${variable}}" OR IS_DIRECTORY "${${variable}}")
            message(FATAL_ERROR "${variable} (\"${${variable}}\") must name the host SDK's library file")
        endif()
    endforeach()

    add_library(simreportcheck_host_odb UNKNOWN IMPORTED)
    set_target_properties(simreportcheck_host_odb PROPERTIES
        IMPORTED_LOCATION "${SIMREPORTCHECK_HOST_ODB_LIBRARY}")
    add_library(simreportcheck_host_text UNKNOWN IMPORTED)
    set_target_properties(simreportcheck_host_text PROPERTIES
        IMPORTED_LOCATION "${SIMREPORTCHECK_HOST_TEXT_LIBRARY}")
    set(simreportcheck_host_libraries simreportcheck_host_odb simreportcheck_host_text)
else()
    message(FATAL_ERROR "SIMREPORTCHECK_HOST is \"${SIMREPORTCHECK_HOST}\": it must be standin, standin-msvc or sdk")
endif()

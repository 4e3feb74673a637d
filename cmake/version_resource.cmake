# Every DLL and exe of a Windows build carries a version resource: file and
# product version from the project version, the product name, a description
# of the file, and whose it is (company and copyright, edition.cmake). The
# library's says more: its description names its edition and ABI, and its
# comments give its SDK fingerprint.

# Descriptions by target; any other program is one of the tests.
set(simreportcheck_description_simreportcheck "${simreportcheck_file_description}")
set(simreportcheck_comments_simreportcheck "Host SDK fingerprint ${simreportcheck_host_sdk_fingerprint}")
set(simreportcheck_description_kxodb "Stand-in object database library of the host")
set(simreportcheck_description_kxtext "Stand-in text and list library of the host")
set(simreportcheck_description_simcheck "Checks a report database from the command line")

function(simreportcheck_add_version_resource target)
    get_target_property(type ${target} TYPE)
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    if(type STREQUAL "EXECUTABLE")
        set(rc_file_type VFT_APP)
        set(rc_file_name "${output_name}${CMAKE_EXECUTABLE_SUFFIX}")
    else()
        set(rc_file_type VFT_DLL)
        set(rc_file_name "${CMAKE_SHARED_LIBRARY_PREFIX}${output_name}${CMAKE_SHARED_LIBRARY_SUFFIX}")
    endif()
    set(rc_internal_name ${output_name})
    set(rc_description "Test program of ${PROJECT_NAME}")
    if(DEFINED simreportcheck_description_${target})
        set(rc_description "${simreportcheck_description_${target}}")
    endif()
    set(rc_comments "")
    if(DEFINED simreportcheck_comments_${target})
        set(rc_comments "\n            VALUE \"Comments\", \"${simreportcheck_comments_${target}}\"")
    endif()
    set(rc_version_commas
        "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")

    set(rc_file ${PROJECT_BINARY_DIR}/version_resources/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc_file} @ONLY)
    target_sources(${target} PRIVATE ${rc_file})
endfunction()

# Walks the targets of `directory` and of every folder below it.
function(simreportcheck_add_version_resources directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE" OR type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "MODULE_LIBRARY")
            simreportcheck_add_version_resource(${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        simreportcheck_add_version_resources(${subdirectory})
    endforeach()
endfunction()

# nlohmann-json is header-only, and Debian installs it for the build machine
# only. A cross build gets a package of its own in the build tree, whose
# include folder holds just nlohmann/, so that find_package(nlohmann_json)
# works anywhere in the project while the build machine's /usr/include stays
# off the cross compiler's include path.
find_path(SIMREPORTCHECK_NLOHMANN_JSON_DIR nlohmann/json.hpp
          PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(SIMREPORTCHECK_NLOHMANN_JSON_VERSION_FILE nlohmann_jsonConfigVersion.cmake
          PATHS /usr/share/cmake/nlohmann_json /usr/lib/cmake/nlohmann_json
                /usr/local/share/cmake/nlohmann_json
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SIMREPORTCHECK_NLOHMANN_JSON_DIR OR NOT SIMREPORTCHECK_NLOHMANN_JSON_VERSION_FILE)
    message(FATAL_ERROR "nlohmann-json not found: install the Debian package nlohmann-json3-dev")
endif()

set(nlohmann_json_cross ${CMAKE_BINARY_DIR}/nlohmann_json_cross)
file(MAKE_DIRECTORY ${nlohmann_json_cross}/include)
file(CREATE_LINK ${SIMREPORTCHECK_NLOHMANN_JSON_DIR}/nlohmann ${nlohmann_json_cross}/include/nlohmann
     SYMBOLIC)
configure_file(${SIMREPORTCHECK_NLOHMANN_JSON_VERSION_FILE}
               ${nlohmann_json_cross}/nlohmann_jsonConfigVersion.cmake COPYONLY)
file(WRITE ${nlohmann_json_cross}/nlohmann_jsonConfig.cmake
"if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES \"${nlohmann_json_cross}/include\")
endif()
")
set(nlohmann_json_DIR ${nlohmann_json_cross} CACHE PATH "nlohmann-json package for the cross build" FORCE)

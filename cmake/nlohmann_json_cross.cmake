# nlohmann-json is header-only, and Debian installs it for the build machine
# only. A cross build takes just its nlohmann/ folder, through a folder of
# the build tree, so that the build machine's /usr/include stays off the
# cross compiler's include path.
find_path(SIMREPORTCHECK_NLOHMANN_JSON_DIR nlohmann/json.hpp
          PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SIMREPORTCHECK_NLOHMANN_JSON_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install the Debian package nlohmann-json3-dev")
endif()

set(nlohmann_json_cross_include ${CMAKE_BINARY_DIR}/nlohmann_json_include)
file(MAKE_DIRECTORY ${nlohmann_json_cross_include})
file(CREATE_LINK ${SIMREPORTCHECK_NLOHMANN_JSON_DIR}/nlohmann ${nlohmann_json_cross_include}/nlohmann
     SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_json_cross_include})

# The latest heading of CHANGELOG.md must name the version that project()
# gives, so that a release cannot leave its changelog behind.
# cmake -DCHANGELOG=<CHANGELOG.md> -DVERSION=<x.y.z> -P changelog_version.cmake
file(STRINGS "${CHANGELOG}" headings REGEX "^## ")
if(NOT headings)
    message(FATAL_ERROR "${CHANGELOG} has no version heading such as \"## [${VERSION}]\"")
endif()
list(GET headings 0 latest)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT latest MATCHES "^## \\[${version_pattern}\\]( |$)")
    message(FATAL_ERROR "The latest heading of ${CHANGELOG} is \"${latest}\", but project() says version "
                        "${VERSION}: head the changes with \"## [${VERSION}]\", or change the version in "
                        "CMakeLists.txt")
endif()

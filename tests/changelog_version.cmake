# The latest heading of CHANGELOG.md must name the version that project()
# gives, so that a release cannot leave its changelog behind; every
# version's heading gives its day, and its changes are headed Added,
# Changed or Fixed.
# cmake -DCHANGELOG=<CHANGELOG.md> -DVERSION=<x.y.z> -P changelog_version.cmake
file(STRINGS "${CHANGELOG}" headings ENCODING UTF-8 REGEX "^## ")
if(NOT headings)
    message(FATAL_ERROR "${CHANGELOG} has no version heading such as \"## [${VERSION}] — YYYY-MM-DD\"")
endif()
foreach(heading IN LISTS headings)
    if(NOT heading MATCHES "^## \\[[0-9]+\\.[0-9]+\\.[0-9]+\\] — [0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]$")
        message(FATAL_ERROR "The heading \"${heading}\" of ${CHANGELOG} is not \"## [x.y.z] — YYYY-MM-DD\": "
                            "the version and the day it was made")
    endif()
endforeach()
list(GET headings 0 latest)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT latest MATCHES "^## \\[${version_pattern}\\] ")
    message(FATAL_ERROR "The latest heading of ${CHANGELOG} is \"${latest}\", but project() says version "
                        "${VERSION}: head the changes with \"## [${VERSION}] — YYYY-MM-DD\", or change the "
                        "version in CMakeLists.txt")
endif()
file(STRINGS "${CHANGELOG}" kinds ENCODING UTF-8 REGEX "^###")
foreach(kind IN LISTS kinds)
    if(NOT kind MATCHES "^### (Added|Changed|Fixed)$")
        message(FATAL_ERROR "The heading \"${kind}\" of ${CHANGELOG} is not one of \"### Added\", "
                            "\"### Changed\" and \"### Fixed\"")
    endif()
endforeach()

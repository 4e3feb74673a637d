# Run by `cmake --install` before it installs component `library` or
# `standin` (install.cmake): a prefix holds one edition. The library of one
# edition beside the package or the stand-in host libraries of the other
# would give a host the stand-in's class layouts with the SDK's libraries,
# or the reverse; so installing one over the other is refused, before
# anything of it is written.
set(package_dir "${simreportcheck_package_dir}")
if(NOT IS_ABSOLUTE "${package_dir}")
    set(package_dir "${CMAKE_INSTALL_PREFIX}/${package_dir}")
endif()
set(package_dir "$ENV{DESTDIR}${package_dir}")

set(installed "")
if(EXISTS "${package_dir}/simreportcheck-config.cmake")
    file(STRINGS "${package_dir}/simreportcheck-config.cmake" edition_line
         REGEX "^set\\(simreportcheck_HOST_EDITION \"[a-z]+\"\\)$")
    string(REGEX REPLACE ".*\"([a-z]+)\".*" "\\1" installed "${edition_line}")
endif()
if(simreportcheck_edition STREQUAL "sdk" AND EXISTS "${package_dir}/simreportcheck-standin-targets.cmake")
    set(installed standin)
endif()
set(name_sdk SDK)
set(name_standin stand-in)
if(installed AND NOT installed STREQUAL simreportcheck_edition)
    message(FATAL_ERROR
        "simreportcheck: ${package_dir} holds the ${name_${installed}} edition, and this is the "
        "${name_${simreportcheck_edition}} edition: one prefix holds one edition. Install into another prefix, "
        "or remove the ${name_${installed}} edition's files from this one first.")
endif()

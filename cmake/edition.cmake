# The edition of the library, named by the host headers it is built against:
# `standin`, on the stand-in headers of host/ (for trying and testing), or
# `sdk`, on a host application's SDK (the one a host ships). The installed
# package, the DLL's version resource and simcheck --version say which.
if(SIMREPORTCHECK_HOST STREQUAL "sdk")
    set(simreportcheck_host_edition sdk)
    set(simreportcheck_edition_text "SDK edition (built against the host SDK)")
else()
    set(simreportcheck_host_edition standin)
    set(simreportcheck_edition_text "stand-in edition (built against the stand-in host headers, for trying only)")
endif()
message(STATUS "simreportcheck ${PROJECT_VERSION}: ${simreportcheck_edition_text}")

# What a project that reaches a stand-in edition is told, by the package
# and when it adds this project, unless it sets
# SIMREPORTCHECK_ACCEPT_STANDIN_EDITION.
string(CONCAT simreportcheck_standin_warning
    "is the stand-in edition: built against the stand-in host headers of its own repository, it is for trying "
    "only and must not ship with a host, whose classes may be laid out otherwise. A host ships the SDK edition, "
    "built against its own SDK by an sdk* preset, or as a subproject with SIMREPORTCHECK_HOST set to sdk and the "
    "SIMREPORTCHECK_HOST_* variables. Set SIMREPORTCHECK_ACCEPT_STANDIN_EDITION to ON to use the stand-in edition "
    "without this warning.")
if(NOT PROJECT_IS_TOP_LEVEL AND simreportcheck_host_edition STREQUAL "standin"
   AND NOT SIMREPORTCHECK_ACCEPT_STANDIN_EDITION)
    message(WARNING "simreportcheck in ${PROJECT_SOURCE_DIR} ${simreportcheck_standin_warning}")
endif()

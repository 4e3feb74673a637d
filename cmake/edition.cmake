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

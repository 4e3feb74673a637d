# simreportcheck_tests_use_wine_server(): every test of the calling folder
# needs the Wine fixture (cmake/wine.cmake), whose set-up starts the one Wine
# server that all tests share; nothing where tests do not run under Wine.
# A folder defers a call to it (cmake_language(DEFER CALL ...)), as test
# properties can be set only from the folder that added the tests.
function(simreportcheck_tests_use_wine_server)
    if(NOT SIMREPORTCHECK_WINE_FIXTURE)
        return()
    endif()
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests wine.server.start wine.server.stop)
    foreach(test IN LISTS tests)
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${SIMREPORTCHECK_WINE_FIXTURE})
    endforeach()
endfunction()

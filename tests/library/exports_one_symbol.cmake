# The shared library defines and exports exactly one dynamic symbol, and it
# is CheckSimReport with the signature a host binds to.
#   cmake -DNM=nm -DCXXFILT=c++filt -DLIBRARY=libsimreportcheck.so -P exports_one_symbol.cmake
set(expected "CheckSimReport(unsigned int, char*, KX_SIMULATOR_TYPE, CkxString*, int&, KX_SIMULATOR_TYPE&)")

execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${LIBRARY}: ${errors}")
endif()

string(STRIP "${symbols}" symbols)
if(symbols STREQUAL "")
    message(FATAL_ERROR "${LIBRARY} defines no dynamic symbol at all")
endif()
string(REPLACE "\n" ";" lines "${symbols}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${LIBRARY} defines ${count} dynamic symbols, expected only CheckSimReport:\n${symbols}")
endif()

# "address type name"
string(REGEX MATCH "[^ ]+$" mangled "${symbols}")
execute_process(COMMAND "${CXXFILT}" "${mangled}"
                OUTPUT_VARIABLE demangled OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CXXFILT} failed on ${mangled}")
endif()
if(NOT demangled STREQUAL expected)
    message(FATAL_ERROR "the one exported symbol is\n  ${demangled}\nexpected\n  ${expected}")
endif()
message(STATUS "one export: ${demangled}")

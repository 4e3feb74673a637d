// The test SDK's guards hook into the stand-ins' operation check: in this
// build, through the instrumentation that the MSVC-ABI stand-in shares.
#ifndef TESTS_MSVC_SDK_FORWARD_INSTRUMENT_H
#define TESTS_MSVC_SDK_FORWARD_INSTRUMENT_H

#include "standin/instrument_core.h"

#endif

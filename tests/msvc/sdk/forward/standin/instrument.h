// The test SDK's guards hook into the stand-in's operation check: in this
// build, that of the MSVC-ABI stand-in.
#ifndef TESTS_MSVC_SDK_FORWARD_INSTRUMENT_H
#define TESTS_MSVC_SDK_FORWARD_INSTRUMENT_H

#include "standin/msvc/instrument.h"

namespace standin {
using msvcstandin::CheckAtEveryOperation;
}

#endif

// The stand-in's sources, built a second time as the test SDK's libraries,
// include the host headers by the stand-in's names: these are the SDK's.
#ifndef TEST_SDK_HOST_ODB_H
#define TEST_SDK_HOST_ODB_H

#include <kxodb/KxDatabase.h>

#include "host/text.h"

#define KXODB_API SDKODB_API

#endif

// The stand-in's sources, built a second time as the test SDK's libraries,
// include the host headers by the stand-in's names: these are the SDK's.
#ifndef TEST_SDK_HOST_TEXT_H
#define TEST_SDK_HOST_TEXT_H

#include <kxstr/KxStrings.h>

#define KXTEXT_API SDKTEXT_API

#endif

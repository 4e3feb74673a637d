// What CheckStreamWidth writes, learnt by running it on a stand-in
// check-info object, so that the catalogue quotes the library itself.
#ifndef TOOLS_CATALOGUE_STREAM_WIDTH_SAMPLE_H
#define TOOLS_CATALOGUE_STREAM_WIDTH_SAMPLE_H

#include <optional>
#include <string>

#include "standin/document_builder.h"

struct StreamWidthSample {
    int result = 0;
    std::string messages;
};

// CheckStreamWidth(limit, ...) on an object whose "STREAMS" is `streams`,
// or absent.
StreamWidthSample SampleStreamWidth(int limit, const std::optional<standin::Value>& streams);

#endif

/*
 * Registers a small in-memory database under a fixed number, runs CheckStreamWidth on a copy of
 * its one object, keeps the result and messages, and then removes the database again.
 */
#include "tools/catalogue/stream_width_sample.h"

#include "checkers/stream_width.h"
#include "host/odb.h"
#include "host/text.h"
#include "standin/database.h"

namespace {

constexpr unsigned int kSampleDatabase = 1;
constexpr const char* kSampleObject = "sample";

}  // namespace

StreamWidthSample SampleStreamWidth(int limit, const std::optional<standin::Value>& streams)
{
    standin::DocumentBuilder document;
    document.open = true;
    standin::CheckInfo& info = document.objects[kSampleObject];
    if (streams) {
        info.emplace("STREAMS", *streams);
    }
    standin::RegisterDatabase(kSampleDatabase, document.Build());

    StreamWidthSample sample;
    {
        // Handle, copy and text live in this block so that they are gone before the database is
        // forgotten.
        CkxODB database(kSampleDatabase, nullptr, 0);
        CkxGenericObject copy(*database.InstantiateObject(kSampleObject, 0, nullptr));
        CkxString messages;
        sample.result = CheckStreamWidth(limit, &copy, &messages);
        sample.messages.assign(messages.GetText(), messages.GetTextLength());
    }
    standin::ForgetDatabase(kSampleDatabase);
    return sample;
}

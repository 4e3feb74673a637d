#include "checkers/stream_width.h"

#include "host/odb.h"
#include "host/text.h"

#include <charconv>

namespace {

// A list longer than INT_MAX is still wider than any limit: compare the
// unsigned length without letting it wrap negative.
bool IsWider(unsigned int length, int maxStreams)
{
    return maxStreams < 0 || length > static_cast<unsigned int>(maxStreams);
}

// The limit's decimal text, appended. The one stack buffer of the library is
// here, in a function of its own with nothing to destroy, so that a stack
// cookie checks it on every toolchain: clang-cl emits no cookie check in a
// function with unwinding code, and inlined it would be in one.
[[gnu::noinline]] void AppendLimit(int maxStreams, CkxString* messages)
{
    char limit[126] = {};
    std::to_chars(limit, limit + sizeof limit - 1, maxStreams);
    *messages += limit;
}

}  // namespace

int CheckStreamWidth(int maxStreams, CkxGenericObject* info, CkxString* messages)
{
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    slot.Clear();
    if (info->GetValue("STREAMS", slot) == 0) {
        *messages += "No stream information found in report.\n";
        return 1;
    }
    // A single value stands for a single stream.
    if ((slot.IsText() != 0 || slot.IsNumber() != 0) && maxStreams >= 1) {
        return 0;
    }
    if (slot.IsList() == 0) {
        return 1;
    }
    CStrList streams = slot.List();
    if (!IsWider(streams.GetLength(), maxStreams)) {
        return 0;
    }
    *messages += "Width of stream report section greater than ";
    AppendLimit(maxStreams, messages);
    *messages += " streams.\n";
    return 1;
}

// The test SDK's guard words: every live guard is in one registry, and all
// of them are checked at every host operation (through the stand-in's
// operation check) and whenever a guard is released. A class's part of an
// object lies between its first guard and its last: when the last is
// filled, no active frame's return address may lie in between, as it does
// when a caller has made the object on its stack smaller than it is. Where
// the frames keep their return addresses is read when the object's first
// guard is filled, before the rest of a too large object can overwrite one
// of them and make the stack unreadable. A damaged guard, or such an
// object, stops the program at once, with a message and exit status 86:
// nothing that follows can be trusted.
#include <kxstr/KxGuard.h>

#include "standin/instrument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <unwind.h>
#endif

namespace {

// Every live guard fits: a call holds about ten objects with three each.
constexpr unsigned int kCapacity = 1024;
constexpr unsigned long long kSeed = 0x4b78204755415244ULL;

struct LiveGuard {
    const KxGuard* guard;
    const char* owner;
    bool firstOfObject;
};

LiveGuard live[kCapacity];
unsigned int liveCount = 0;
unsigned long long checks = 0;
// The guard filled last: the first of its class's part when the next one
// is that part's last.
LiveGuard lastFilled = {nullptr, nullptr, false};

// Bytes between the first and the last guard of a class's part, at most.
constexpr std::uintptr_t kLargestPart = 256;

// Frames deeper than this are the test program's own.
constexpr unsigned int kFrames = 64;

// The return address slots read when the object under construction filled
// its first guard.
struct FrameSnapshot {
    const KxGuard* firstGuard = nullptr;
    std::uintptr_t slots[kFrames] = {};
    unsigned int count = 0;
};
FrameSnapshot snapshot;

// Where the active frames keep their return addresses, innermost first.
#if defined(_WIN32)
unsigned int ReturnAddressSlots(std::uintptr_t* slots)
{
    CONTEXT context;
    RtlCaptureContext(&context);
    unsigned int count = 0;
    while (count < kFrames && context.Rip != 0) {
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (function == nullptr) {
            // A leaf function: its return address is on top of the stack.
            context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
        } else {
            void* handlerData = nullptr;
            DWORD64 establisher = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData, &establisher,
                             nullptr);
        }
        slots[count++] = static_cast<std::uintptr_t>(context.Rsp) - sizeof(void*);
    }
    return count;
}
#else
struct FrameWalk {
    std::uintptr_t* slots;
    unsigned int count;
};

_Unwind_Reason_Code NoteFrame(_Unwind_Context* context, void* data)
{
    auto* walk = static_cast<FrameWalk*>(data);
    if (walk->count == kFrames) {
        return _URC_END_OF_STACK;
    }
    const std::uintptr_t frameAddress = _Unwind_GetCFA(context);
    if (frameAddress != 0) {
        walk->slots[walk->count++] = frameAddress - sizeof(void*);
    }
    return _URC_NO_REASON;
}

unsigned int ReturnAddressSlots(std::uintptr_t* slots)
{
    FrameWalk walk{slots, 0};
    _Unwind_Backtrace(&NoteFrame, &walk);
    return walk.count;
}
#endif

unsigned long long WordAt(const void* address)
{
    return kSeed ^ static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address));
}

[[noreturn]] void Stop(const char* owner, const void* address, const char* what)
{
    std::fprintf(stderr, "test SDK: the guard word of a %s at %p %s\n", owner, address, what);
    std::fflush(stderr);
    std::_Exit(86);
}

// The part of an object from `first` to the end of `last` holds no return
// address of an active frame: those read at the object's first guard when
// `first` belongs to the object under construction, or else read now.
void ExpectNoReturnAddressWithin(const LiveGuard& first, const KxGuard& last)
{
    auto begin = reinterpret_cast<std::uintptr_t>(first.guard);
    const auto end = reinterpret_cast<std::uintptr_t>(&last) + sizeof last;
    const auto objectStart = reinterpret_cast<std::uintptr_t>(snapshot.firstGuard);
    std::uintptr_t ownSlots[kFrames];
    const std::uintptr_t* slots = ownSlots;
    unsigned int count = 0;
    if (snapshot.firstGuard != nullptr && objectStart <= begin && begin - objectStart < kLargestPart) {
        begin = objectStart;
        slots = snapshot.slots;
        count = snapshot.count;
    } else {
        count = ReturnAddressSlots(ownSlots);
    }
    for (unsigned int i = 0; i < count; ++i) {
        if (slots[i] >= begin && slots[i] < end) {
            Stop(first.owner, first.guard,
                 "begins an object that holds a return address: its caller made it smaller (with other headers?)");
        }
    }
}

unsigned int IndexOf(const KxGuard* guard)
{
    for (unsigned int i = 0; i < liveCount; ++i) {
        if (live[i].guard == guard) {
            return i;
        }
    }
    return kCapacity;
}

}  // namespace

class KxGuardRegistry {
public:
    static void CheckAll()
    {
        ++checks;
        for (unsigned int i = 0; i < liveCount; ++i) {
            if (live[i].guard->word_ != WordAt(live[i].guard)) {
                Stop(live[i].owner, live[i].guard, "is damaged");
            }
        }
    }

    static void Fill(KxGuard& guard, const char* owner, bool firstOfObject)
    {
        if (liveCount == kCapacity) {
            Stop(owner, &guard, "finds the registry full");
        }
        if (firstOfObject) {
            snapshot.firstGuard = &guard;
            snapshot.count = ReturnAddressSlots(snapshot.slots);
        }
        guard.word_ = WordAt(&guard);
        live[liveCount++] = {&guard, owner, firstOfObject};
        standin::CheckAtEveryOperation(&CheckAll);
        const auto at = reinterpret_cast<std::uintptr_t>(&guard);
        const auto last = reinterpret_cast<std::uintptr_t>(lastFilled.guard);
        if (lastFilled.guard != nullptr && last < at && at - last < kLargestPart &&
            std::strcmp(lastFilled.owner, owner) == 0) {
            ExpectNoReturnAddressWithin(lastFilled, guard);
        }
        lastFilled = {&guard, owner, firstOfObject};
    }

    static const LiveGuard& Of(const KxGuard& guard)
    {
        const unsigned int index = IndexOf(&guard);
        if (index == kCapacity) {
            Stop("object", &guard, "was copied from a guard the SDK never made");
        }
        return live[index];
    }

    static void Release(const KxGuard& guard)
    {
        CheckAll();
        const unsigned int index = IndexOf(&guard);
        if (index == kCapacity) {
            Stop("object", &guard, "is released but was never made here (an object copied byte for byte?)");
        }
        live[index] = live[--liveCount];
        if (lastFilled.guard == &guard) {
            lastFilled = {nullptr, nullptr, false};
        }
        if (snapshot.firstGuard == &guard) {
            snapshot.firstGuard = nullptr;
        }
    }
};

KxGuard::KxGuard(const char* owner) : word_(0)
{
    KxGuardRegistry::Fill(*this, owner, false);
}

KxGuard::KxGuard(const char* owner, FirstOfObject) : word_(0)
{
    KxGuardRegistry::Fill(*this, owner, true);
}

KxGuard::KxGuard(const KxGuard& other) : word_(0)
{
    const LiveGuard& original = KxGuardRegistry::Of(other);
    KxGuardRegistry::Fill(*this, original.owner, original.firstOfObject);
}

KxGuard::~KxGuard()
{
    KxGuardRegistry::Release(*this);
}

unsigned long long KxGuardChecks()
{
    return checks;
}

unsigned int KxLiveGuards()
{
    return liveCount;
}

// The test SDK's guard words: every live guard is in one registry, and all
// of them are checked at every host operation (through the stand-in's
// operation check) and whenever a guard is released. A damaged guard stops
// the program at once, with a message and exit status 86: nothing that
// follows a damaged object can be trusted.
#include <kxstr/KxGuard.h>

#include "standin/instrument.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Every live guard fits: a call holds about ten objects with three each.
constexpr unsigned int kCapacity = 1024;
constexpr unsigned long long kSeed = 0x4b78204755415244ULL;

struct LiveGuard {
    const KxGuard* guard;
    const char* owner;
};

LiveGuard live[kCapacity];
unsigned int liveCount = 0;
unsigned long long checks = 0;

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

    static void Fill(KxGuard& guard, const char* owner)
    {
        if (liveCount == kCapacity) {
            Stop(owner, &guard, "finds the registry full");
        }
        guard.word_ = WordAt(&guard);
        live[liveCount++] = {&guard, owner};
        standin::CheckAtEveryOperation(&CheckAll);
    }

    static const char* OwnerOf(const KxGuard& guard)
    {
        const unsigned int index = IndexOf(&guard);
        if (index == kCapacity) {
            Stop("object", &guard, "was copied from a guard the SDK never made");
        }
        return live[index].owner;
    }

    static void Release(const KxGuard& guard)
    {
        CheckAll();
        const unsigned int index = IndexOf(&guard);
        if (index == kCapacity) {
            Stop("object", &guard, "is released but was never made here (an object copied byte for byte?)");
        }
        live[index] = live[--liveCount];
    }
};

KxGuard::KxGuard(const char* owner) : word_(0)
{
    KxGuardRegistry::Fill(*this, owner);
}

KxGuard::KxGuard(const KxGuard& other) : word_(0)
{
    KxGuardRegistry::Fill(*this, KxGuardRegistry::OwnerOf(other));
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

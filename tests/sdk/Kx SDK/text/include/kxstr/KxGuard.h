// Guard words of the test SDK's objects. Each object carries some: its
// constructors fill them, every host operation checks every live guard of
// the program, and a guard's destructor checks them all again. An object
// laid out by a caller compiled against other headers (too small a buffer
// on its stack, say) has its guards or its neighbours' overwritten, and the
// next operation stops the program with a message naming the class. A
// guard's word depends on its own address, so a copy made byte for byte is
// caught as well. For one thread at a time.
#ifndef KXSTR_KXGUARD_H
#define KXSTR_KXGUARD_H

#if defined(_WIN32)
#  if defined(SDKTEXT_EXPORTS)
#    define SDKTEXT_API __declspec(dllexport)
#  else
#    define SDKTEXT_API __declspec(dllimport)
#  endif
#else
#  define SDKTEXT_API __attribute__((visibility("default")))
#endif

class SDKTEXT_API KxGuard {
public:
    // The guard that an object's construction fills first, before anything
    // of the object beyond its first words is written: where the caller's
    // frames keep their return addresses is noted then, while it is intact.
    struct FirstOfObject {};
    static constexpr FirstOfObject kFirstOfObject{};

    // `owner`, the class that holds the guard, must outlive it (a literal).
    explicit KxGuard(const char* owner);
    KxGuard(const char* owner, FirstOfObject);
    // A guard of its own, at its own address, for the same class.
    KxGuard(const KxGuard& other);
    ~KxGuard();
    // An object keeps its own guards when it is assigned to.
    KxGuard& operator=(const KxGuard&) { return *this; }

private:
    friend class KxGuardRegistry;
    unsigned long long word_;
};

// For the test SDK's own tests: how many checks of every live guard have
// been made since the program started, and how many guards live now.
SDKTEXT_API unsigned long long KxGuardChecks();
SDKTEXT_API unsigned int KxLiveGuards();

#endif

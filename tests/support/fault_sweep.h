// The fault sweep: every host operation of a call made to throw in turn.
// The host's exception must reach the caller as it was thrown, with every
// host object the call made released and no host operation after the one
// that threw; the database's own objects stay the database's. Free of the
// standard library, so that the native tests, the MSVC-ABI test program and
// a host project on the test SDK all sweep with it.
#ifndef TESTS_SUPPORT_FAULT_SWEEP_H
#define TESTS_SUPPORT_FAULT_SWEEP_H

#include "standin/instrument_core.h"

namespace faultsweep {

// What is left alive of each host class, by standin::HostClass.
inline constexpr const char* kLeftAlive[standin::kHostClassCount] = {
    "CkxODB left alive",    "CkxGenericObject left alive", "CkxSlot left alive",
    "CkxString left alive", "CStrList left alive",
};

// Something the sweep found wrong: `fault` is the operation made to throw
// (0 for none), `count` what was counted (objects left alive, operations
// after the fault, the operation that threw).
struct Finding {
    const char* what;
    unsigned long long fault;
    long long count;
};

// A case of the sweep supplies:
//   void Prepare()     what the call needs, made before counting starts
//   int Call()         the call, which makes the host operations swept
//   void Finish()      releases what Prepare made, and the database with
//                      what it handed out
//   unsigned long long ForeignReleases()   the database's own objects
//                      that someone else released, so far
//   void Found(const Finding&)   reports a finding
// `HostError` is what the stand-in's switch throws.
template <class HostError, class Case>
class Sweep {
public:
    explicit Sweep(Case& sweptCase) : case_(sweptCase) {}

    // The call once without a fault, then with each of its host operations
    // failing, then with the switch set one operation past its last. Answers
    // the number of operations swept.
    unsigned long long Run()
    {
        int cleanResult = 0;
        const unsigned long long operations = Attempt(0, false, cleanResult);
        for (unsigned long long fault = 1; fault <= operations; ++fault) {
            int ignored = 0;
            Attempt(fault, true, ignored);
        }
        int beyondResult = cleanResult;
        Attempt(operations + 1, false, beyondResult);
        if (beyondResult != cleanResult) {
            case_.Found({"the call answered otherwise with the switch set past its last operation", operations + 1,
                         beyondResult});
        }
        return operations;
    }

private:
    // One call with the switch set to `fault` (0: off), which must make it
    // throw when `mustThrow`. Answers the host operations that the call made.
    unsigned long long Attempt(unsigned long long fault, bool mustThrow, int& result)
    {
        // Counted from before Prepare to after Finish: what the call made and
        // what the database handed out to it are released by then.
        standin::ResetCounts();
        case_.Prepare();
        const unsigned long long released = case_.ForeignReleases();
        standin::ThrowAtOperation(fault);
        bool threw = false;
        try {
            result = case_.Call();
        } catch (const HostError& error) {
            threw = true;
            if (error.OperationNumber() != fault) {
                case_.Found({"another operation threw, or the host error changed on its way", fault,
                             static_cast<long long>(error.OperationNumber())});
            }
        } catch (...) {
            threw = true;
            case_.Found({"an exception of another type arrived", fault, 0});
        }
        const unsigned long long operations = standin::OperationsSoFar();
        standin::ThrowAtOperation(0);
        if (mustThrow && !threw) {
            case_.Found({"the host error did not reach the caller", fault, 0});
        }
        if (!mustThrow && threw) {
            case_.Found({"threw where no operation was made to", fault, 0});
        }
        if (mustThrow && operations != fault) {
            case_.Found({"host operations after the fault", fault, static_cast<long long>(operations - fault)});
        }
        case_.Finish();
        for (int i = 0; i < standin::kHostClassCount; ++i) {
            const standin::ObjectCounts counts = standin::CountsOf(static_cast<standin::HostClass>(i));
            if (counts.constructed != counts.destroyed) {
                case_.Found({kLeftAlive[i], fault, static_cast<long long>(counts.constructed - counts.destroyed)});
            }
        }
        if (case_.ForeignReleases() != released) {
            case_.Found({"the library released the database's own object", fault,
                         static_cast<long long>(case_.ForeignReleases() - released)});
        }
        return operations;
    }

    Case& case_;
};

}  // namespace faultsweep

#endif

// The test SDK's guard words in this ABI: every host operation checks them,
// and a guard overwritten as a caller with another layout would overwrite
// it stops the program at the next operation.
#include "tests/msvc/print.h"

#include <kxstr/KxStrings.h>

int main(int, char**)
{
    CkxString text("a text");
    const unsigned long long checks = KxGuardChecks();
    text += " and more";
    if (KxGuardChecks() == checks) {
        Print("a host operation checked no guard word\n");
        return 1;
    }
    // The last member is a guard word.
    auto* bytes = reinterpret_cast<unsigned char*>(&text);
    for (unsigned int i = sizeof text - sizeof(unsigned long long); i < sizeof text; ++i) {
        bytes[i] = 0x5a;
    }
    text += " and more";
    Print("the damaged guard word went unnoticed\n");
    return 1;
}

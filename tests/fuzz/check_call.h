// One call of CheckSimReport on a database held in memory, and what must
// hold after it whatever the database, the type and the text were.
#ifndef TESTS_FUZZ_CHECK_CALL_H
#define TESTS_FUZZ_CHECK_CALL_H

#include "tests/fuzz/check_case.h"

#include "standin/document.h"

#include <string>

namespace fuzzcase {

struct CheckCall {
    // The database the call sees; registered in memory under the call's
    // databaseId, which is what the call uses when `databaseName` is empty.
    standin::StoredDocumentPtr document;
    // A file holding `document`, or one that does not exist (then
    // `document` says not valid); empty for a null databaseName.
    std::string databaseName;
    int type = 0;
    bool hasMessages = false;
    std::string priorText;
    unsigned int throwAtOperation = 0;
};

// Makes the call and aborts with a message when an invariant is broken.
void RunCheckCall(const CheckCall& call);

// The call a decoded case describes.
CheckCall CallOf(const CheckCase& checkCase);

}  // namespace fuzzcase

#endif

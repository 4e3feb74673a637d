// Seeds for the CheckSimReport target: example databases turned into cases,
// and for every type value: every key present, every key absent, each key
// absent alone, each database state, each kind of "STREAMS" value, and no
// text object.
#ifndef TESTS_FUZZ_SEED_CASES_H
#define TESTS_FUZZ_SEED_CASES_H

#include "tests/fuzz/check_case.h"

#include "standin/stored_document.h"

#include <string>
#include <vector>

namespace fuzzcase {

// The case closest to calling `type` on `document`, with a text object that
// holds `priorText`. Only the keys of kCaseKeys and "STREAMS" carry over.
CheckCase CaseFromDocument(const standin::StoredDocument& document, int type, const std::string& word,
                           const std::string& priorText);

std::vector<CheckCase> BuiltInSeedCases();

}  // namespace fuzzcase

#endif

// What every library test shares: a clean stand-in host per test, ways to
// build check-info objects and database documents, and readers for the
// stand-in's record of host calls.
#ifndef TESTS_LIBRARY_STANDIN_FIXTURE_H
#define TESTS_LIBRARY_STANDIN_FIXTURE_H

#include "host/odb.h"
#include "host/text.h"
#include "standin/database.h"
#include "standin/document_builder.h"
#include "standin/instrument.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace librarytest {

// Every test starts with no databases, no recording and the fault switch off,
// and leaves it that way.
class StandinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A check-info object in which each of `keys` is present (as a number).
standin::CheckInfo Present(std::initializer_list<const char*> keys);
// `info` with `keys` taken out; a key it does not hold is a mistake in the test.
standin::CheckInfo Without(standin::CheckInfo info, const std::vector<std::string>& keys);
// A list of `count` stream names.
standin::Value Streams(int count);

// A valid database, closed until opened, holding the one object.
standin::DocumentBuilder DocumentWith(const std::string& objectName, const standin::CheckInfo& info);

std::string TextOf(const CkxString& text);

// `text` in double quotes, as JSON and a trace line write it (for texts
// without control characters).
std::string Quoted(const std::string& text);

// What reading `json` as a database document refuses, or "accepted".
std::string ProblemOf(const std::string& json);

// The keys looked up on check-info objects, in order, from the record.
std::vector<std::string> LookedUpKeys(const std::vector<standin::HostCall>& calls);
// The record narrowed to the operations whose names start with one of
// `prefixes`, each written as a trace line: "CkxODB::Open(0) -> 1".
std::vector<std::string> CallsMatching(const std::vector<standin::HostCall>& calls,
                                       std::initializer_list<const char*> prefixes);
bool Contains(const std::vector<standin::HostCall>& calls, const std::string& operation);

}  // namespace librarytest

#endif

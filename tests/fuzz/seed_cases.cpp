/*
 * Produces the cases a fuzzing run can start from, in two ways. One reduces an existing database
 * document to the nearest CheckCase, which loses whatever a case has no field for; the other
 * varies one well-filled case per type value, changing one aspect at a time. Both size keyPresent
 * to the full key list, as decoding does, so that a seed can equal the case read back from its
 * encoding.
 */
#include "tests/fuzz/seed_cases.h"

#include "tests/support/report_facts.h"

#include <algorithm>

namespace fuzzcase {
namespace {

// The object a checked report of this simulator word reads; empty for none.
std::string ObjectNameOf(const std::string& word)
{
    for (const reportfacts::CheckedReport& checked : reportfacts::CheckedReports()) {
        if (word == checked.facts->word) {
            return checked.facts->objectName;
        }
    }
    return "";
}

// A case holds a single state, so the first condition that matches hides the later ones: an
// invalid object in a database that is not ready gives ObjectInvalid. The null check has to come
// before the object's flags are read.
DatabaseState StateOf(const standin::StoredDocument& document, const standin::StoredDocument::Object* object)
{
    if (!document.valid) {
        return DatabaseState::Invalid;
    }
    if (object == nullptr) {
        return DatabaseState::ObjectMissing;
    }
    if (object->invalid) {
        return DatabaseState::ObjectInvalid;
    }
    if (object->unavailable) {
        return DatabaseState::ObjectUnavailable;
    }
    // Tested before `open`, because DocumentOf makes a NotReady database open as well; the other
    // way round, an open database that is not ready would turn into a ready one.
    if (!document.ready) {
        return DatabaseState::NotReady;
    }
    if (document.open) {
        return DatabaseState::AlreadyOpen;
    }
    return document.opens ? DatabaseState::ValidClosed : DatabaseState::OpenFails;
}

void TakeStreams(const standin::StoredDocument::StoredValue& streams, CheckCase& checkCase)
{
    using Kind = standin::StoredDocument::Kind;
    switch (streams.kind) {
    case Kind::Text:
        checkCase.streams = StreamsKind::Text;
        break;
    case Kind::Number:
        checkCase.streams = StreamsKind::Number;
        break;
    case Kind::Other:
        checkCase.streams = StreamsKind::Other;
        break;
    case Kind::List:
        // A list that reports more than it stores keeps only the reported length: 3 entries
        // reporting 1000 become a HugeList of 1000, and the entries are dropped.
        if (streams.reportedLength > streams.count) {
            checkCase.streams = StreamsKind::HugeList;
            checkCase.hugeLength = streams.reportedLength;
        } else {
            checkCase.streams = StreamsKind::List;
            // The length has one byte in the encoding, so 300 entries become 255; the cast alone
            // would leave 44.
            checkCase.listLength = static_cast<std::uint8_t>(std::min<std::uint32_t>(streams.count, 255));
        }
        break;
    }
}

}  // namespace

CheckCase CaseFromDocument(const standin::StoredDocument& document, int type, const std::string& word,
                           const std::string& priorText)
{
    const std::string objectName = ObjectNameOf(word);
    const standin::StoredDocument::Object* object = document.FindObject(objectName);
    CheckCase checkCase;
    checkCase.type = type;
    checkCase.hasMessages = true;
    checkCase.state = StateOf(document, object);
    checkCase.priorText = priorText;
    // Sized before the early return below, so a case without an object still has one entry per
    // key.
    checkCase.keyPresent.assign(kCaseKeys.size(), false);
    if (object == nullptr) {
        return checkCase;
    }
    for (std::size_t i = 0; i < kCaseKeys.size(); ++i) {
        checkCase.keyPresent[i] = document.FindValue(*object, kCaseKeys[i]) != nullptr;
    }
    if (const standin::StoredDocument::StoredValue* streams = document.FindValue(*object, reportfacts::kStreamsKey)) {
        TakeStreams(*streams, checkCase);
    }
    return checkCase;
}

// Each type value gives 18 cases plus one per key: the full and the empty one, 8 states, 6 streams
// kinds and 2 without a text object.
std::vector<CheckCase> BuiltInSeedCases()
{
    std::vector<CheckCase> cases;
    for (const int type : kTypeValues) {
        CheckCase full;
        full.type = type;
        full.hasMessages = true;
        full.streams = StreamsKind::List;
        full.listLength = 4;
        full.keyPresent.assign(kCaseKeys.size(), true);
        full.priorText = "Earlier line.\n";
        cases.push_back(full);

        // The check-info objects still exist here but hold nothing, unlike in the ObjectMissing
        // state, where there are none.
        CheckCase empty = full;
        empty.keyPresent.assign(kCaseKeys.size(), false);
        empty.streams = StreamsKind::Absent;
        cases.push_back(empty);

        for (std::size_t key = 0; key < kCaseKeys.size(); ++key) {
            CheckCase oneAbsent = full;
            oneAbsent.keyPresent[key] = false;
            cases.push_back(oneAbsent);
        }
        for (unsigned int state = 0; state < kDatabaseStateCount; ++state) {
            CheckCase withState = full;
            withState.state = static_cast<DatabaseState>(state);
            cases.push_back(withState);
        }
        for (unsigned int kind = 0; kind < kStreamsKindCount; ++kind) {
            CheckCase withStreams = full;
            withStreams.streams = static_cast<StreamsKind>(kind);
            withStreams.listLength = 6;
            // Both lengths are set for every kind, but DocumentOf reads only the one that belongs
            // to the kind. This is the largest length the four bytes can carry.
            withStreams.hugeLength = 0xFFFFFFFFu;
            cases.push_back(withStreams);
        }
        for (const bool namesMissingFile : {false, true}) {
            CheckCase noText = full;
            noText.hasMessages = false;
            noText.namesMissingFile = namesMissingFile;
            cases.push_back(noText);
        }
    }
    return cases;
}

}  // namespace fuzzcase

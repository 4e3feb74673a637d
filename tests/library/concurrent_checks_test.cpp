// Many threads checking at once share nothing: each thread runs thousands of
// checks of every type, on databases of its own (in memory and in a file) and
// on one ready database that every thread uses, and gets every answer, text
// and host call exactly as a single thread does. That they cannot share the
// library's own data is shown apart: it has none that is writable
// (nothing_writable.cmake).
#include "tests/library/report_objects.h"
#include "tests/library/standin_fixture.h"

#include "simreportcheck/check_sim_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace librarytest {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 40;
constexpr unsigned int kSharedDatabaseId = 1;
const int kTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1};

struct Outcome {
    int result = -1;
    int warnings = -1;
    int checkedType = -1;
    std::string messages;
    std::vector<std::string> trace;  // empty when not recorded

    bool operator==(const Outcome& other) const = default;
};

// A database a check is run on: registered under an id, or a file.
struct Target {
    unsigned int databaseId = 0;
    std::string path;  // empty: the registered database
};

Outcome Check(const Target& target, int type, bool recorded)
{
    Outcome outcome;
    const long long liveBefore = standin::LiveObjects();
    {
        CkxString messages("Earlier line.\n");
        std::string name = target.path;
        KX_SIMULATOR_TYPE checkedType = static_cast<KX_SIMULATOR_TYPE>(-1);
        if (recorded) {
            standin::StartRecording();
        }
        outcome.result = CheckSimReport(target.databaseId, name.empty() ? nullptr : name.data(),
                                        static_cast<KX_SIMULATOR_TYPE>(type), &messages, outcome.warnings, checkedType);
        if (recorded) {
            standin::StopRecording();
            for (const standin::HostCall& call : standin::RecordedCalls()) {
                outcome.trace.push_back(standin::TraceLine(call));
            }
        }
        outcome.checkedType = checkedType;
        outcome.messages = TextOf(messages);
    }
    if (standin::LiveObjects() != liveBefore) {
        outcome.result = -2;  // shows as a difference, from any thread
    }
    return outcome;
}

// The databases of thread `thread`: each thread's differ a little from the
// others', so that an answer taken from another thread's database shows.
std::vector<standin::DocumentBuilder> OwnDocuments(int thread)
{
    const auto changed = [](const std::function<void(standin::DocumentBuilder&)>& change) {
        standin::DocumentBuilder document = CompleteDatabase();
        change(document);
        return document;
    };
    const std::vector<std::string> varnoKeys = {"VAPOR KMX", "TEMP", "LIQUID MUMX", "BLOCK INFO"};
    const std::vector<std::string> tesvanKeys = {"STREAM SUMMARY", "COMPONENT DATA"};
    const std::string& varnoKey = varnoKeys[thread % varnoKeys.size()];
    const std::string& tesvanKey = tesvanKeys[thread % tesvanKeys.size()];
    return {
        CompleteDatabase(),
        changed([&](standin::DocumentBuilder& document) { document.objects[kVarnoObject].erase(varnoKey); }),
        changed([&](standin::DocumentBuilder& document) { document.objects[kTesvanObject].erase(tesvanKey); }),
        changed([&](standin::DocumentBuilder& document) { document.objects[kRundoObject].erase("FEED CHECK"); }),
        changed([&](standin::DocumentBuilder& document) { document.opens = thread % 2 == 0; }),
        changed([&](standin::DocumentBuilder& document) { document.valid = false; }),
        changed([&](standin::DocumentBuilder& document) { document.ready = false; }),
        changed([&](standin::DocumentBuilder& document) { document.objects.clear(); }),
    };
}

unsigned int OwnDatabaseId(int thread, std::size_t index)
{
    return 100u + static_cast<unsigned int>(thread) * 16u + static_cast<unsigned int>(index);
}

class ConcurrentChecksTest : public StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("simreportcheck-concurrent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(folder_);
        StandinTest::TearDown();
    }

    // Every target of `thread`: its own databases in memory, one of them also
    // as a file, and the shared one.
    std::vector<Target> TargetsOf(int thread) const
    {
        std::vector<Target> targets;
        for (std::size_t i = 0; i < OwnDocuments(thread).size(); ++i) {
            targets.push_back({OwnDatabaseId(thread, i), ""});
        }
        targets.push_back({0, (folder_ / ("thread-" + std::to_string(thread) + ".json")).string()});
        targets.push_back({kSharedDatabaseId, ""});
        return targets;
    }

    void RegisterOwn(int thread) const
    {
        const std::vector<standin::DocumentBuilder> documents = OwnDocuments(thread);
        for (std::size_t i = 0; i < documents.size(); ++i) {
            standin::RegisterDatabase(OwnDatabaseId(thread, i), documents[i].Build());
        }
    }

    void ForgetOwn(int thread) const
    {
        for (std::size_t i = 0; i < OwnDocuments(thread).size(); ++i) {
            standin::ForgetDatabase(OwnDatabaseId(thread, i));
        }
    }

    void WriteFileOf(int thread) const
    {
        std::ofstream file(TargetsOf(thread)[OwnDocuments(thread).size()].path, std::ios::binary);
        file << OwnDocuments(thread)[1].Json();
    }

    std::filesystem::path folder_;
};

TEST_F(ConcurrentChecksTest, ThreadsCheckingAtOnceAnswerAsOneThreadAlone)
{
    standin::DocumentBuilder shared = CompleteDatabase();
    shared.open = true;
    standin::RegisterDatabase(kSharedDatabaseId, shared.Build());

    // What one thread alone answers, every check recorded.
    std::vector<std::vector<Outcome>> expected(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        RegisterOwn(thread);
        WriteFileOf(thread);
        for (const Target& target : TargetsOf(thread)) {
            for (const int type : kTypes) {
                expected[thread].push_back(Check(target, type, true));
            }
        }
        ForgetOwn(thread);
    }

    // Half the threads record their calls, while the others do not.
    std::vector<int> differences(kThreads, 0);
    std::vector<int> checks(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            const bool recorded = thread % 2 == 0;
            RegisterOwn(thread);
            const std::vector<Target> targets = TargetsOf(thread);
            for (int round = 0; round < kRounds; ++round) {
                std::size_t next = 0;
                for (const Target& target : targets) {
                    for (const int type : kTypes) {
                        Outcome want = expected[thread][next++];
                        if (!recorded) {
                            want.trace.clear();
                        }
                        differences[thread] += Check(target, type, recorded) == want ? 0 : 1;
                        ++checks[thread];
                    }
                }
            }
            ForgetOwn(thread);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int thread = 0; thread < kThreads; ++thread) {
        SCOPED_TRACE("thread " + std::to_string(thread));
        EXPECT_EQ(differences[thread], 0);
        EXPECT_EQ(checks[thread], kRounds * static_cast<int>(expected[thread].size()));
    }
}

TEST_F(ConcurrentChecksTest, EachThreadsFaultSwitchFailsOnlyItsOwnOperation)
{
    standin::RegisterDatabase(kSharedDatabaseId, CompleteDatabase().Build());
    const Target shared{kSharedDatabaseId, ""};
    const Outcome alone = Check(shared, 1, true);

    // Thread t fails its own (t + 1)-th host operation once, then checks on;
    // every other check of every thread answers as before.
    std::vector<unsigned long long> thrownAt(kThreads, 0);
    std::vector<int> differences(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            const unsigned long long failing = static_cast<unsigned long long>(thread) + 1;
            for (int round = 0; round < kRounds; ++round) {
                if (round == kRounds / 2) {
                    standin::ThrowAtOperation(failing);
                    try {
                        Check(shared, 1, true);
                    } catch (const standin::HostError& error) {
                        thrownAt[thread] = error.OperationNumber();
                    }
                }
                differences[thread] += Check(shared, 1, true) == alone ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int thread = 0; thread < kThreads; ++thread) {
        SCOPED_TRACE("thread " + std::to_string(thread));
        EXPECT_EQ(thrownAt[thread], static_cast<unsigned long long>(thread) + 1);
        EXPECT_EQ(differences[thread], 0);
    }
}

}  // namespace
}  // namespace librarytest

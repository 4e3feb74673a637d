// A host application's check of reports through the installed library, on
// the test SDK: every example with each simulator type compared with what
// the stand-in edition answered, every host operation of every check made
// to fail in turn, and the SDK's guard words proven to catch damage.
// Usage: report_checker answers ANSWERS EXAMPLES_DIR
//        report_checker sweep ANSWERS EXAMPLES_DIR
//        report_checker damage
// ANSWERS: simcheck's output for each case, each after a line
// "== EXAMPLE TYPE" (write_answers.sh).

// The SDK's header first: it declares KX_SIMULATOR_TYPE, which the
// library's header then leaves to it.
#include <kxodb/KxDatabase.h>

#include <simreportcheck/check_sim_report.h>

#include "standin/instrument.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What checkedType holds before a call: a value that no call writes.
constexpr int kUnwritten = -77;

struct Case {
    std::string example;
    int type = 0;
    std::string expected;  // simcheck's output for it
};

unsigned int failures = 0;

void Fail(const Case& test, const std::string& what)
{
    ++failures;
    std::printf("FAIL %s, type %d: %s\n", test.example.c_str(), test.type, what.c_str());
}

bool ReadFile(const char* path, std::string& text)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) != 0) {
        text.append(buffer, got);
    }
    const bool read = std::ferror(file) == 0;
    std::fclose(file);
    return read;
}

// The cases of an answers file, in its order.
std::vector<Case> ReadCases(const char* path)
{
    std::string text;
    if (!ReadFile(path, text)) {
        std::fprintf(stderr, "report_checker: cannot read %s\n", path);
        std::exit(2);
    }
    std::vector<Case> cases;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (line.rfind("== ", 0) == 0) {
            const std::size_t blank = line.rfind(' ');
            cases.push_back({line.substr(3, blank - 3), std::atoi(line.c_str() + blank + 1), ""});
        } else if (!cases.empty()) {
            cases.back().expected += line;
            cases.back().expected += '\n';
        }
    }
    if (cases.empty()) {
        std::fprintf(stderr, "report_checker: %s holds no cases\n", path);
        std::exit(2);
    }
    return cases;
}

struct Answer {
    int result = 0;
    int warnings = 0;
    int checkedType = kUnwritten;
};

Answer Check(const std::string& database, int type, CkxString& messages)
{
    Answer answer;
    auto checkedType = static_cast<KX_SIMULATOR_TYPE>(kUnwritten);
    std::string name = database;
    answer.result =
        CheckSimReport(0, name.data(), static_cast<KX_SIMULATOR_TYPE>(type), &messages, answer.warnings, checkedType);
    answer.checkedType = static_cast<int>(checkedType);
    return answer;
}

// The answer as simcheck prints it.
std::string Printed(const Answer& answer, const CkxString& messages)
{
    std::string out = answer.result == 1 ? "pass\n" : "fail\n";
    out += "warnings: " + std::to_string(answer.warnings) + "\n";
    out += "checked type: " +
           (answer.checkedType == kUnwritten ? std::string("none") : std::to_string(answer.checkedType));
    out += "\n";
    out.append(messages.GetText(), messages.GetTextLength());
    return out;
}

void CompareAnswers(const std::vector<Case>& cases, const std::string& examples)
{
    for (const Case& test : cases) {
        CkxString messages;
        const Answer answer = Check(examples + "/" + test.example, test.type, messages);
        const std::string printed = Printed(answer, messages);
        if (printed != test.expected) {
            std::printf("--- the stand-in edition answered:\n%s--- this one:\n%s---\n", test.expected.c_str(),
                        printed.c_str());
            Fail(test, "answers differ");
        }
    }
    std::printf("%zu cases compared with the stand-in edition\n", cases.size());
}

// Every host operation of the case, one after the other, made to throw: the
// host error reaches the caller unchanged, everything the library made is
// released, and no host operation follows the one that threw. Answers the
// number of operations swept.
unsigned long long SweepFaults(const Case& test, const std::string& database)
{
    unsigned long long operations = 0;
    {
        CkxString messages;
        standin::ThrowAtOperation(0);
        static_cast<void>(Check(database, test.type, messages));
        operations = standin::OperationsSoFar();
    }
    for (unsigned long long fault = 1; fault <= operations; ++fault) {
        CkxString messages;
        standin::ResetCounts();
        standin::ThrowAtOperation(fault);
        try {
            static_cast<void>(Check(database, test.type, messages));
            Fail(test, "no host error at operation " + std::to_string(fault));
        } catch (const standin::HostError& error) {
            if (error.OperationNumber() != fault) {
                Fail(test,
                     "operation " + std::to_string(error.OperationNumber()) + " threw, not " + std::to_string(fault));
            }
        }
        if (standin::LiveObjects() != 0) {
            Fail(test, std::to_string(standin::LiveObjects()) + " host objects left alive after a fault at operation " +
                           std::to_string(fault));
        }
        if (standin::OperationsSoFar() != fault) {
            Fail(test, "host operations after the fault at operation " + std::to_string(fault));
        }
    }
    standin::ThrowAtOperation(0);
    return operations;
}

void SweepAll(const std::vector<Case>& cases, const std::string& examples)
{
    unsigned long long swept = 0;
    for (const Case& test : cases) {
        swept += SweepFaults(test, examples + "/" + test.example);
    }
    if (swept == 0) {
        ++failures;
        std::printf("FAIL the sweep made no host operation fail\n");
    }
    std::printf("%llu faults swept over %zu cases\n", swept, cases.size());
}

// The guards are alive: checked at the operations of the run, and every
// guarded object made has been released.
void ExpectGuardsChecked()
{
    if (KxGuardChecks() == 0) {
        ++failures;
        std::printf("FAIL the test SDK never checked its guard words\n");
    }
    if (KxLiveGuards() != 0) {
        ++failures;
        std::printf("FAIL %u guard words still alive: host objects were not released\n", KxLiveGuards());
    }
    std::printf("%llu checks of every guard word, none damaged\n", KxGuardChecks());
}

// A guard overwritten as a caller with another layout would: the next
// operation must stop the program.
int DamageAGuard()
{
    CkxString text("a text");
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&text);
    std::memset(bytes + sizeof text - sizeof(unsigned long long), 0x5a, sizeof(unsigned long long));
    text += " and more";
    std::printf("the damaged guard word went unnoticed\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "damage" && argc == 2) {
        return DamageAGuard();
    }
    if ((mode != "answers" && mode != "sweep") || argc != 4) {
        std::fprintf(stderr, "usage: report_checker answers|sweep ANSWERS EXAMPLES_DIR | report_checker damage\n");
        return 2;
    }
    const std::vector<Case> cases = ReadCases(argv[2]);
    if (mode == "answers") {
        CompareAnswers(cases, argv[3]);
    } else {
        SweepAll(cases, argv[3]);
    }
    ExpectGuardsChecked();
    if (failures != 0) {
        std::printf("%u failures\n", failures);
        return 1;
    }
    std::printf("all passed\n");
    return 0;
}

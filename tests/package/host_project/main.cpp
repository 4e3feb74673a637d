// Checks a report database through the installed library before importing
// it, as a host application does, and prints what the check answered.
// Usage: report_importer TYPE DATABASE

// The host's own header first: it may declare KX_SIMULATOR_TYPE, which the
// library's header then leaves to it.
#include HOST_HEADER

#include <simreportcheck/check_sim_report.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: report_importer TYPE DATABASE\n");
        return 2;
    }
    CkxString messages;
    int warnings = 0;
    // Not the type asked for: the line printed shows that the check wrote it.
    auto checkedType = static_cast<KX_SIMULATOR_TYPE>(0);
    const int result = CheckSimReport(0, argv[2], static_cast<KX_SIMULATOR_TYPE>(std::atoi(argv[1])), &messages,
                                      warnings, checkedType);
    std::printf("result %d, warnings %d, checked type %d\n%s", result, warnings, static_cast<int>(checkedType),
                messages.GetText());
    return 0;
}

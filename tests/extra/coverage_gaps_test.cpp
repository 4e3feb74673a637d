// Paths of the library that the other tests leave untried.
#include "checkers/report_checkers.h"

#include "host/odb.h"
#include "host/text.h"
#include "standin/database.h"
#include "standin/document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned int kDatabaseId = 71;

// Without a flag for it, a report from another simulator is still reported
// and still fatal.
TEST(RundoReportWithoutWrongTypeFlag, ReportsTheWrongSimulatorAndFails)
{
    standin::Document document;
    standin::CheckInfo& info = document.objects["__initial_rundo_report_check_info__"];
    for (const char* key :
         {"SPECIFICATION CHECK", "FEED CHECK", "COMPONENT MASS FRAC", "VAPOR CHECK", "VAPOR VISCOSITY",
          "LIGHT LIQUID CHECK", "LIGHT LIQUID VISCOSITY", "LIGHT LIQUID SURFACE TENSION", "HEAVY LIQUID CHECK",
          "HEAVY LIQUID VISCOSITY", "HEAVY LIQUID SURFACE TENSION"}) {
        info[key] = standin::Value::OfNumber(1.0);
    }
    info["STREAMS"] = standin::Value::OfList({"FEED", "TOP"});
    document.open = true;
    standin::RegisterDatabase(kDatabaseId, document);

    {
        CkxODB database(kDatabaseId, nullptr, 0);
        CkxString messages;
        int warnings = 1;
        EXPECT_EQ(CheckRundoReport(&database, &messages, &warnings, nullptr), 1);
        EXPECT_EQ(std::string(messages.GetText()), "Incorrect simulator type.\n");
        EXPECT_EQ(warnings, 0);
    }
    standin::ForgetDatabase(kDatabaseId);
}

}  // namespace

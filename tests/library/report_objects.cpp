/*
 * Turns each report's facts into a check-info object and gathers the objects into one document.
 * CompleteInfo does the work; the per-report functions only choose the facts, and CompleteDatabase
 * files each result under its object name from the header.
 */
#include "tests/library/report_objects.h"

#include "tests/library/standin_fixture.h"

namespace librarytest {

standin::CheckInfo CompleteInfo(const reportfacts::ReportFacts& report)
{
    standin::CheckInfo info;
    for (const reportfacts::KeyFact& fact : report.keys) {
        // A key flagged outOfComplete stays absent from the object.
        if (!fact.outOfComplete) {
            info[fact.key] = fact.completeText != nullptr ? standin::Value::OfText(fact.completeText)
                                                          : standin::Value::OfNumber(1.0);
        }
    }
    // Set after the loop, so the list replaces any value the loop gave this key; a limit of 0 adds
    // no list.
    if (report.streamLimit != 0) {
        info[reportfacts::kStreamsKey] = Streams(report.streamLimit);
    }
    return info;
}

standin::CheckInfo CompleteVarnoInfo()
{
    return CompleteInfo(reportfacts::kVarno);
}

standin::CheckInfo CompleteRundoInfo()
{
    return CompleteInfo(reportfacts::kRundo);
}

standin::CheckInfo CompletePelgoInfo()
{
    return CompleteInfo(reportfacts::kPelgo);
}

standin::CheckInfo CompleteTesvanInfo()
{
    return CompleteInfo(reportfacts::kTesvan);
}

standin::CheckInfo CompleteDorvikInfo()
{
    // The keys come from kDorvikItems, though the object's name comes from kDorvik.
    return CompleteInfo(reportfacts::kDorvikItems);
}

standin::DocumentBuilder CompleteDatabase()
{
    standin::DocumentBuilder document;
    document.objects[kVarnoObject] = CompleteVarnoInfo();
    document.objects[kRundoObject] = CompleteRundoInfo();
    document.objects[kPelgoObject] = CompletePelgoInfo();
    document.objects[kTesvanObject] = CompleteTesvanInfo();
    document.objects[kDorvikObject] = CompleteDorvikInfo();
    return document;
}

}  // namespace librarytest

// The check as a developer would write it by hand, without tables: a switch
// on the type and, per checker, a chain of ifs with its keys and effects
// written out. It makes the host calls of the library's check and tests
// every answer that the library tests, so the library's cost over it is what
// its tables and frame cost. The lines come from the report facts, each
// found by its key when this file is compiled.
#include "bench/baseline.h"

#include "tests/support/report_facts.h"

#include "host/odb.h"
#include "host/text.h"

#include <charconv>
#include <string_view>

namespace {

using reportfacts::kRundo;
using reportfacts::kTesvan;
using reportfacts::kVarno;

// The line that the absence of `key` writes; a key that the report's facts
// lack does not compile.
consteval const char* Line(const reportfacts::ReportFacts& report, std::string_view key)
{
    for (const reportfacts::KeyFact& fact : report.keys) {
        // Comparing through string_view matches the characters of the two keys, not their
        // addresses, so a literal written at the call finds the fact that holds the same text.
        if (key == fact.key) {
            return fact.message;
        }
    }
    // A throw reached while a consteval function is evaluated is not a constant expression, so a
    // key that matches no fact stops the build here and never becomes a run-time error.
    throw "the report's facts have no such key";
}

// Any nonzero answer from GetValue counts as present. The caller's slot is reused from one lookup
// to the next, so it is cleared first and each lookup starts without the previous answer.
bool Has(CkxGenericObject& info, CkxSlot& slot, const char* key)
{
    slot.Clear();
    return info.GetValue(key, slot) != 0;
}

// 0 when "STREAMS" is no wider than `limit`, 1 otherwise.
int StreamsFit(int limit, CkxGenericObject& info, CkxString& messages)
{
    // The width test uses a slot of its own, so the slot that the checkers pass to Has is left
    // alone.
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    slot.Clear();
    if (info.GetValue(reportfacts::kStreamsKey, slot) == 0) {
        messages += reportfacts::kStreamsRow.message;
        return 1;
    }
    // A single text or number has no list of streams to measure, so it passes whatever the limit
    // is.
    if (slot.IsText() != 0 || slot.IsNumber() != 0) {
        return 0;
    }
    // A value that is neither text, number nor list fails without adding a line; the caller learns
    // of it only through the return value.
    if (slot.IsList() == 0) {
        return 1;
    }
    CStrList streams = slot.List();
    // The limit itself still fits: with a limit of 5, a list of 5 streams returns 0, while a list
    // of 6 goes on to write "greater than 5 streams."
    if (streams.GetLength() <= static_cast<unsigned int>(limit)) {
        return 0;
    }
    // to_chars writes no terminator. The array starts zeroed and its last byte is kept out of the
    // range, so the digits always end in a null and can be appended as text.
    char decimal[126] = {};
    std::to_chars(decimal, decimal + sizeof decimal - 1, limit);
    messages += "Width of stream report section greater than ";
    messages += decimal;
    messages += " streams.\n";
    return 1;
}

// The vapor and liquid phases of the mixed substream: 1 when a hard row is
// absent.
int VarnoPhases(CkxGenericObject& info, CkxSlot& slot, CkxString& messages, int& warnings)
{
    int fatal = 0;
    // Nothing on the vapor side is fatal. A missing phase key gives one warning line, and its four
    // property keys are then not looked up.
    if (!Has(info, slot, "VAPOR PHASE")) {
        warnings = 1;
        messages += Line(kVarno, "VAPOR PHASE");
    } else {
        if (!Has(info, slot, "VAPOR MWMX")) {
            warnings = 1;
            messages += Line(kVarno, "VAPOR MWMX");
        }
        if (!Has(info, slot, "VAPOR CPMX")) {
            warnings = 1;
            messages += Line(kVarno, "VAPOR CPMX");
        }
        if (!Has(info, slot, "VAPOR KMX")) {
            warnings = 1;
            messages += Line(kVarno, "VAPOR KMX");
        }
        if (!Has(info, slot, "VAPOR MUMX")) {
            warnings = 1;
            messages += Line(kVarno, "VAPOR MUMX");
        }
    }
    // A missing liquid phase is fatal and ends the function, so the six liquid keys below add no
    // lines. Warnings already set by the vapor rows stay set.
    if (!Has(info, slot, "LIQUID PHASE")) {
        messages += Line(kVarno, "LIQUID PHASE");
        return 1;
    }
    // Of the liquid properties only this one is fatal; the absence of any of the others just
    // warns.
    if (!Has(info, slot, "LIQUID VOLFLMX")) {
        fatal = 1;
        messages += Line(kVarno, "LIQUID VOLFLMX");
    }
    if (!Has(info, slot, "LIQUID MWMX")) {
        warnings = 1;
        messages += Line(kVarno, "LIQUID MWMX");
    }
    if (!Has(info, slot, "LIQUID CPMX")) {
        warnings = 1;
        messages += Line(kVarno, "LIQUID CPMX");
    }
    if (!Has(info, slot, "LIQUID MUMX")) {
        warnings = 1;
        messages += Line(kVarno, "LIQUID MUMX");
    }
    if (!Has(info, slot, "LIQUID KMX")) {
        warnings = 1;
        messages += Line(kVarno, "LIQUID KMX");
    }
    if (!Has(info, slot, "LIQUID SIGMAMX")) {
        warnings = 1;
        messages += Line(kVarno, "LIQUID SIGMAMX");
    }
    return fatal;
}

// Returns 1 when the check fails and 0 when it passes, as the other checkers do. Warnings are
// reported apart from that, so a report can pass with warnings set to 1.
int CheckVarno(CkxODB& database, CkxString* messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    // The null test has to come before Empty. The text is emptied before the database is asked
    // anything, so a database that is not ready leaves an empty text and not the caller's old one.
    if (messages == nullptr) {
        return 1;
    }
    messages->Empty();
    if (database.IsReady() == 0 || database.ObjectExists(kVarno.objectName) == 0) {
        return 1;
    }
    CkxGenericObject* instance = database.InstantiateObject(kVarno.objectName, 0, nullptr);
    if (instance == nullptr) {
        return 1;
    }
    // The database keeps the object it hands out, so the pointer is not deleted here; the rows
    // read from this local copy.
    CkxGenericObject info(*instance);
    if (info.IsValid() == 0) {
        return 1;
    }
    int fatal = 0;
    if (!Has(info, slot, "FLOWSHEET SECTION")) {
        fatal = 1;
        *messages = Line(kVarno, "FLOWSHEET SECTION");
    }
    // The components key is looked up only when its section is present, so a missing section
    // yields one line, not two. Both cases only warn.
    if (!Has(info, slot, "PHYSICAL PROPERTIES SECTION")) {
        warnings = 1;
        *messages += Line(kVarno, "PHYSICAL PROPERTIES SECTION");
    } else if (!Has(info, slot, "PHYSICAL PROPERTIES COMPONENTS")) {
        warnings = 1;
        *messages += Line(kVarno, "PHYSICAL PROPERTIES COMPONENTS");
    }
    if (!Has(info, slot, "BLOCK INFO")) {
        fatal = 1;
        *messages += Line(kVarno, "BLOCK INFO");
    }
    if (StreamsFit(5, info, *messages) != 0) {
        fatal = 1;
    }
    // The six keys in the else branch depend on this one. If it is absent they are skipped, but
    // the walk still goes on to the mixed substream.
    if (!Has(info, slot, "TOTAL STREAM PROPERTIES")) {
        fatal = 1;
        *messages += Line(kVarno, "TOTAL STREAM PROPERTIES");
    } else {
        if (!Has(info, slot, "TOTAL MWMX")) {
            fatal = 1;
            *messages += Line(kVarno, "TOTAL MWMX");
        }
        if (!Has(info, slot, "TEMP")) {
            fatal = 1;
            *messages += Line(kVarno, "TEMP");
        }
        if (!Has(info, slot, "PRES")) {
            fatal = 1;
            *messages += Line(kVarno, "PRES");
        }
        if (!Has(info, slot, "MASSVFRA")) {
            fatal = 1;
            *messages += Line(kVarno, "MASSVFRA");
        }
        if (!Has(info, slot, "MASSSFRA")) {
            fatal = 1;
            *messages += Line(kVarno, "MASSSFRA");
        }
        if (!Has(info, slot, "TOTAL VOLFLMX")) {
            fatal = 1;
            *messages += Line(kVarno, "TOTAL VOLFLMX");
        }
    }
    // Without this key there are no phases to look at, so the check ends at once as fatal,
    // whatever the earlier rows found.
    if (!Has(info, slot, "MIXED SUBSTREAM PROPERTIES")) {
        *messages += Line(kVarno, "MIXED SUBSTREAM PROPERTIES");
        return 1;
    }
    if (VarnoPhases(info, slot, *messages, warnings) != 0) {
        fatal = 1;
    }
    return fatal;
}

// No check-info object is looked up: a ready database and a non-null text are enough to pass, and
// the text is left as it came.
int CheckDorvik(CkxODB& database, CkxString* messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if (database.IsReady() == 0 || messages == nullptr) {
        return 1;
    }
    return 0;
}

// The text is not emptied, so lines are added after whatever the caller had in it. wrongType is
// only ever set to 1 here, never to 0, so the caller must initialise it.
int CheckRundo(CkxODB& database, CkxString* messages, int& warnings, int& wrongType)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if (database.IsReady() == 0 || messages == nullptr || database.ObjectExists(kRundo.objectName) == 0) {
        return 1;
    }
    CkxGenericObject* instance = database.InstantiateObject(kRundo.objectName, 0, nullptr);
    if (instance == nullptr) {
        return 1;
    }
    CkxGenericObject info(*instance);
    if (info.IsValid() == 0) {
        return 1;
    }
    int fatal = 0;
    // Either version key will do; the second is looked up without a Clear.
    if (!Has(info, slot, "RUNDO BUILD NUMBER") && info.GetValue("RUNDO VERSION", slot) == 0) {
        // Reached only when both version keys are absent; the one line filed under the build
        // number stands for the pair.
        fatal = 1;
        wrongType = 1;
        *messages += Line(kRundo, "RUNDO BUILD NUMBER");
    }
    if (!Has(info, slot, "SPECIFICATION CHECK")) {
        fatal = 1;
        *messages += Line(kRundo, "SPECIFICATION CHECK");
    }
    if (StreamsFit(4, info, *messages) != 0) {
        fatal = 1;
    }
    // A missing feed check is fatal, but a missing mass fraction under it only adds its line and
    // sets neither flag. The vapor rows below work the same way.
    if (!Has(info, slot, "FEED CHECK")) {
        fatal = 1;
        *messages += Line(kRundo, "FEED CHECK");
    } else if (!Has(info, slot, "COMPONENT MASS FRAC")) {
        *messages += Line(kRundo, "COMPONENT MASS FRAC");
    }
    if (!Has(info, slot, "VAPOR CHECK")) {
        fatal = 1;
        *messages += Line(kRundo, "VAPOR CHECK");
    } else if (!Has(info, slot, "VAPOR VISCOSITY")) {
        *messages += Line(kRundo, "VAPOR VISCOSITY");
    }
    // Unlike the vapor viscosity, the viscosity and surface tension of both liquids are fatal when
    // absent.
    if (!Has(info, slot, "LIGHT LIQUID CHECK")) {
        fatal = 1;
        *messages += Line(kRundo, "LIGHT LIQUID CHECK");
    } else {
        if (!Has(info, slot, "LIGHT LIQUID VISCOSITY")) {
            fatal = 1;
            *messages += Line(kRundo, "LIGHT LIQUID VISCOSITY");
        }
        if (!Has(info, slot, "LIGHT LIQUID SURFACE TENSION")) {
            fatal = 1;
            *messages += Line(kRundo, "LIGHT LIQUID SURFACE TENSION");
        }
    }
    if (!Has(info, slot, "HEAVY LIQUID CHECK")) {
        fatal = 1;
        *messages += Line(kRundo, "HEAVY LIQUID CHECK");
    } else {
        if (!Has(info, slot, "HEAVY LIQUID VISCOSITY")) {
            fatal = 1;
            *messages += Line(kRundo, "HEAVY LIQUID VISCOSITY");
        }
        if (!Has(info, slot, "HEAVY LIQUID SURFACE TENSION")) {
            fatal = 1;
            *messages += Line(kRundo, "HEAVY LIQUID SURFACE TENSION");
        }
    }
    return fatal;
}

int CheckTesvan(CkxODB& database, CkxString* messages, int& warnings)
{
    warnings = 0;
    CkxSlot slot(nullptr, KX_SLOT_ANY);
    if (database.IsReady() == 0 || messages == nullptr || database.ObjectExists(kTesvan.objectName) == 0) {
        return 1;
    }
    CkxGenericObject* instance = database.InstantiateObject(kTesvan.objectName, 0, nullptr);
    if (instance == nullptr) {
        return 1;
    }
    CkxGenericObject info(*instance);
    if (info.IsValid() == 0) {
        return 1;
    }
    // This row assigns its line where the others append, so text the caller passed in is replaced.
    // It also ends the check, so the three keys below are not looked up.
    if (!Has(info, slot, "OUTPUT INDEX CHECK")) {
        *messages = Line(kTesvan, "OUTPUT INDEX CHECK");
        return 1;
    }
    int fatal = 0;
    if (!Has(info, slot, "COMPONENT DATA")) {
        warnings = 1;
        *messages += Line(kTesvan, "COMPONENT DATA");
    }
    if (!Has(info, slot, "WEIGHT RATES")) {
        warnings = 1;
        *messages += Line(kTesvan, "WEIGHT RATES");
    }
    // The one row here that sets both flags.
    if (!Has(info, slot, "STREAM SUMMARY")) {
        fatal = 1;
        warnings = 1;
        *messages += Line(kTesvan, "STREAM SUMMARY");
    }
    return fatal;
}

}  // namespace

// Returns 1 for a pass and 0 for a failure. warnings is written only by a checker that runs, so
// for the types without one, or with an invalid database, the caller's value stands.
int HandWrittenCheckSimReport(unsigned int databaseId, char* databaseName, KX_SIMULATOR_TYPE simulatorType,
                              CkxString* messages, int& warnings, KX_SIMULATOR_TYPE& checkedType)
{
    if (databaseName == nullptr && messages == nullptr) {
        return 0;
    }
    CkxODB database(databaseId, databaseName, 0);
    int ok = database.IsValid() != 0 ? 1 : 0;
    int opened = 0;
    // opened records whether this call did the opening, so a database that was already open is not
    // closed at the end. The result does not change ok; each checker asks IsReady itself.
    if (ok == 1 && database.IsOpen() == 0) {
        opened = database.Open(0);
    }
    int wrongType = 0;
    switch (static_cast<unsigned int>(simulatorType)) {
    case 0:
    case 2:
    case 6:
    case 7:
        // These types have no checker and pass even when the database is not valid, which
        // overrides the 0 set above.
        ok = 1;
        checkedType = simulatorType;
        break;
    case 1:
        if (ok == 1) {
            // The checkers return 1 for failure while ok is 1 for success, hence the inversion.
            ok = CheckVarno(database, messages, warnings) == 0 ? 1 : 0;
        }
        checkedType = simulatorType;
        break;
    case 3:
        if (ok == 1) {
            ok = CheckDorvik(database, messages, warnings) == 0 ? 1 : 0;
        }
        checkedType = simulatorType;
        break;
    case 4:
        if (ok == 1) {
            ok = CheckRundo(database, messages, warnings, wrongType) == 0 ? 1 : 0;
        }
        checkedType = simulatorType;
        break;
    case 5:
        if (ok == 1) {
            ok = CheckTesvan(database, messages, warnings) == 0 ? 1 : 0;
        }
        checkedType = simulatorType;
        break;
    // An unknown type fails and leaves checkedType as the caller set it.
    default:
        ok = 0;
        break;
    }
    // Every case leaves by break and not by return, so that this close is always reached.
    if (opened != 0) {
        database.Close(0);
    }
    return ok;
}

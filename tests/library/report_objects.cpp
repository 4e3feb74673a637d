#include "report_objects.h"

#include "standin_fixture.h"

namespace librarytest {

namespace {

standin::CheckInfo RundoBuildInfo()
{
    standin::CheckInfo info = Present({
        "SPECIFICATION CHECK",
        "FEED CHECK",
        "COMPONENT MASS FRAC",
        "VAPOR CHECK",
        "VAPOR VISCOSITY",
        "LIGHT LIQUID CHECK",
        "LIGHT LIQUID VISCOSITY",
        "LIGHT LIQUID SURFACE TENSION",
        "HEAVY LIQUID CHECK",
        "HEAVY LIQUID VISCOSITY",
        "HEAVY LIQUID SURFACE TENSION",
    });
    info["STREAMS"] = Streams(4);
    return info;
}

}  // namespace

standin::CheckInfo CompleteVarnoInfo()
{
    standin::CheckInfo info = Present({
        "FLOWSHEET SECTION",
        "PHYSICAL PROPERTIES SECTION",
        "PHYSICAL PROPERTIES COMPONENTS",
        "BLOCK INFO",
        "TOTAL STREAM PROPERTIES",
        "TOTAL MWMX",
        "TEMP",
        "PRES",
        "MASSVFRA",
        "MASSSFRA",
        "TOTAL VOLFLMX",
        "MIXED SUBSTREAM PROPERTIES",
        "VAPOR PHASE",
        "VAPOR MWMX",
        "VAPOR CPMX",
        "VAPOR KMX",
        "VAPOR MUMX",
        "LIQUID PHASE",
        "LIQUID VOLFLMX",
        "LIQUID MWMX",
        "LIQUID CPMX",
        "LIQUID MUMX",
        "LIQUID KMX",
        "LIQUID SIGMAMX",
    });
    info["STREAMS"] = Streams(5);
    return info;
}

standin::CheckInfo CompleteRundoInfo()
{
    standin::CheckInfo info = RundoBuildInfo();
    info["RUNDO BUILD NUMBER"] = standin::Value::OfText("7.1.2");
    return info;
}

standin::CheckInfo CompletePelgoInfo()
{
    standin::CheckInfo info = RundoBuildInfo();
    info["PELGO VERSION"] = standin::Value::OfText("3");
    return info;
}

standin::CheckInfo CompleteTesvanInfo()
{
    return Present({"OUTPUT INDEX CHECK", "COMPONENT DATA", "WEIGHT RATES", "STREAM SUMMARY"});
}

standin::CheckInfo CompleteDorvikInfo()
{
    standin::CheckInfo info =
        Present({"OVERALL CHECK", "COMPONENT NAME", "EQUIPMENT NAME", "DISTIL PRESENT", "MASS PROFILE"});
    info["STREAMS"] = Streams(5);
    info["FLOW UNITS"] = standin::Value::OfText("kg/h");
    return info;
}

standin::Document CompleteDatabase()
{
    standin::Document document;
    document.objects[kVarnoObject] = CompleteVarnoInfo();
    document.objects[kRundoObject] = CompleteRundoInfo();
    document.objects[kPelgoObject] = CompletePelgoInfo();
    document.objects[kTesvanObject] = CompleteTesvanInfo();
    document.objects[kDorvikObject] = CompleteDorvikInfo();
    return document;
}

}  // namespace librarytest

/*
 * Holds the permitted report lines and compares a given text with them, either as a whole line or
 * as the beginning of one. Both functions scan the same constant list and keep no other state, so
 * they can be called in any order. The texts are literals, which keeps the views valid for the
 * whole run.
 */
#include "fuzz/report_messages.h"

namespace fuzzcase {
namespace {

// Each entry ends in its newline and must match the checkers' text byte for byte, double spaces
// included. The stream limits are spelled out, so a checker with a new limit needs a new entry
// here.
constexpr std::string_view kMessages[] = {
    // stream width, with the limits of varno (5) and rundo (4)
    "No stream information found in report.\n",
    "Width of stream report section greater than 5 streams.\n",
    "Width of stream report section greater than 4 streams.\n",
    // varno
    "Flowsheet section missing from report.\n",
    "Physical property section missing from report.\n",
    "Component information missing from report.\n",
    "No equipment present in report.  Can not proceed.\n",
    "No information for total stream properties.\n",
    "Total molecular weight missing for streams.\n",
    "Total stream temperature missing.\n",
    "Total stream pressure missing.\n",
    "Total stream vapor mass fraction missing.\n",
    "Total stream solid mass fraction missing.\n",
    "Total volumetric flow missing.\n",
    "No mixed substream properties information.\n",
    "No vapor phase specific information present.\n",
    "Vapor phase molecular weight missing.\n",
    "Vapor specific heat capacity missing.  Value will be estimated.\n",
    "Vapor thermal conductivity missing.  Value will be estimated.\n",
    "Vapor viscosity missing.  Value will be estimated.\n",
    "No liquid phase specific information present.\n",
    "No liquid phase volumetric flow rate.\n",
    "Liquid phase molecular weight missing.\n",
    "Liquid specific heat capacity missing.  Value will be estimated.\n",
    "Liquid viscosity missing.  Value will be estimated.\n",
    "Liquid thermal conductivity missing.  Value will be estimated.\n",
    "Surface tension missing.  Value will be estimated.\n",
    // rundo
    "Incorrect simulator type.\n",
    "No stream feed properties.\n",
    "Component mass fractions missing for streams.\n",
    "No stream vapor properties.\n",
    "Vapor viscosity missing for streams.\n",
    "No stream light liquid properties.\n",
    "Light liquid viscosity missing for streams.\n",
    "Light liquid surface tension missing for streams.\n",
    "No stream heavy liquid properties.\n",
    "Heavy liquid viscosity missing for streams.\n",
    "Heavy liquid surface tension missing for streams.\n",
    // tesvan ("Component information missing from report.\n" is above)
    "Output Index missing from report.\n",
    "Component flowrate information missing from report.\n",
    "Stream information missing from report.\n",
};

}  // namespace

// The newline is part of the line: "Total stream pressure missing." without it is not accepted,
// nor are two messages joined together or an empty text.
bool IsReportMessage(std::string_view line)
{
    for (std::string_view message : kMessages) {
        if (line == message) {
            return true;
        }
    }
    return false;
}

// An empty text counts as a start, and so does a complete message. CheckStreamWidth appends its
// message in three parts, so a text cut off after "greater than " is accepted.
bool IsReportMessageStart(std::string_view text)
{
    for (std::string_view message : kMessages) {
        // The message is tested against the text, not the other way round; reversed, a full
        // message followed by stray characters would be accepted.
        if (message.starts_with(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace fuzzcase

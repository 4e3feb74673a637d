// The rundo report's table (simulator type 4), and the pelgo report's of the
// same build: the report must come from the right simulator, name its
// equipment, have at most four streams and every group of stream properties.
// Nothing warns.
#ifndef CHECKERS_RUNDO_REPORT_H
#define CHECKERS_RUNDO_REPORT_H

#include "checkers/report_rows.h"

namespace checks {

namespace rundo_rows {

inline constexpr const char* kWrongSimulator = "Incorrect simulator type.\n";

inline constexpr Row kFeed[] = {
    Notes("COMPONENT MASS FRAC", "Component mass fractions missing for streams.\n"),
};

inline constexpr Row kVapor[] = {
    Notes("VAPOR VISCOSITY", "Vapor viscosity missing for streams.\n"),
};

inline constexpr Row kLightLiquid[] = {
    Fatal("LIGHT LIQUID VISCOSITY", "Light liquid viscosity missing for streams.\n"),
    Fatal("LIGHT LIQUID SURFACE TENSION", "Light liquid surface tension missing for streams.\n"),
};

inline constexpr Row kHeavyLiquid[] = {
    Fatal("HEAVY LIQUID VISCOSITY", "Heavy liquid viscosity missing for streams.\n"),
    Fatal("HEAVY LIQUID SURFACE TENSION", "Heavy liquid surface tension missing for streams.\n"),
};

// Everything after the version row, the same for both simulators.
inline constexpr Row kBuild[] = {
    Fatal("SPECIFICATION CHECK", "No equipment present in report.  Can not proceed.\n"),
    StreamWidth(4),
    Fatal("FEED CHECK", "No stream feed properties.\n", kFeed),
    Fatal("VAPOR CHECK", "No stream vapor properties.\n", kVapor),
    Fatal("LIGHT LIQUID CHECK", "No stream light liquid properties.\n", kLightLiquid),
    Fatal("HEAVY LIQUID CHECK", "No stream heavy liquid properties.\n", kHeavyLiquid),
};

}  // namespace rundo_rows

inline constexpr Row kRundoRows[] = {
    WrongType("RUNDO BUILD NUMBER", "RUNDO VERSION", rundo_rows::kWrongSimulator),
    Group(rundo_rows::kBuild),
};

inline constexpr Row kPelgoRows[] = {
    WrongType("PELGO VERSION", rundo_rows::kWrongSimulator),
    Group(rundo_rows::kBuild),
};

}  // namespace checks

#endif

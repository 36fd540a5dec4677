/*
 * Ties the session's two reports to kResults and lets an outside source replace the program's
 * random generator.
 */
#include "dorv/session.h"

#include "dorv/profile.h"

namespace dorv {

Session::Session() : report(kResults, 0), forecastReport(kResults, 1) {}

void Session::Reset() {
    *this = Session{};
}

pc::RandomSource& Session::Random() {
    return draws != nullptr ? *draws : programRandom_;
}

}  // namespace dorv

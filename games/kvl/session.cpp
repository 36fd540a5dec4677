/*
 * Sends draws and clock seeding to the source in draws when one is set, else to the session's own
 * generator.
 */
#include "kvl/session.h"

#include "kvl/profile.h"

namespace kvl {

Session::Session() : report(kResults) {}

// Assigning a fresh Session also clears draws, so a source set earlier must be set again.
void Session::Reset() {
    *this = Session{};
}

pc::RandomSource& Session::Random() {
    return draws != nullptr ? *draws : programRandom_;
}

void Session::SeedFromClock() {
    Random().SeedFromClock();
}

}  // namespace kvl

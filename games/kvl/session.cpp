#include "kvl/session.h"

#include "clock.h"
#include "kvl/profile.h"

namespace kvl {

void GameSeedFromClock() {
    pc::srand(static_cast<uint32_t>(pc::time()));
}

Session::Session() : report(kResults) {}

void Session::Reset() {
    *this = Session{};
}

pc::RandomSource& Session::Random() {
    return draws != nullptr ? *draws : programRandom_;
}

void Session::SeedFromClock() const {
    if (clockSeed != nullptr) clockSeed();
}

}  // namespace kvl

// The profiles of the ten programs, for the tests that check a framework or shell routine with
// every program's record.
#pragma once
#include <array>

#include "control/profile.h"
#include "dorv/profile.h"
#include "firma/profile.h"
#include "klint/profile.h"
#include "kvl/profile.h"
#include "nelb/profile.h"
#include "qem/profile.h"
#include "tev/profile.h"
#include "yal/profile.h"
#include "zemb/profile.h"

namespace pctest {

inline const std::array<const shell::ResultsGame*, 9> GAME_RESULTS = {
    &zemb::kResults, &kvl::kResults, &dorv::kResults, &qem::kResults,  &klint::kResults,
    &tev::kResults,  &yal::kResults, &nelb::kResults, &firma::kResults};

inline const std::array<const shell::BlockChooserGame*, 9> GAME_BLOCK_CHOOSERS = {
    &zemb::kBlockChooser, &kvl::kBlockChooser,   &dorv::kBlockChooser,
    &qem::kBlockChooser,  &klint::kBlockChooser, &tev::kBlockChooser,
    &yal::kBlockChooser,  &nelb::kBlockChooser,  &firma::kBlockChooser};

}  // namespace pctest

// The competition game's profile.
#include "nelb/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"

namespace nelb {

extern constinit const ui::FrameworkSettings kFrameworkSettings =
    shell::MissingFileWindowsFramework("nelb", 45, 45, 40, {ui::KEY_F4, ui::KEY_F9});

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "КОНКУРЕНЦИЯ",
};

const tools::CalcSettings kCalcSettings{};

const tools::ChartGameSpec kChartSpec{
    .hasMarker = true,
    .marker = -1.0,
    .blockRule = tools::ChartBlockRule::ToNextEntrySkippingLaterOpenings,
    .bottom = {.fromScreenMaxY = true, .even = -68, .odd = -72, .perAlt = -100},
    .commonScale = tools::ChartCommonScale::Always,
    .maxSlots = 5,
};

extern constinit const shell::ResultsGame kResults = shell::ResultsRecord(
    "nelb", "nelb.rez", 18, 19, shell::ResultsRedBox(4), {5, 30, 10, 0x74, 0x1E}, {3, 30, 13, 0x4E, 0x1E});

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("nelb", 16, 0x31, 0x30, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x3E);

const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace nelb

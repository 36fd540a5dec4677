/*
 * Sets up the game's session and returns it to its starting values. The constructor ties the menu
 * position to the shell's chooser item and the report to this game's results record. Reset does
 * not touch draws, so a random source set there stays in use by Random.
 */
#include "zemb/session.h"

#include "yes_no.h"
#include "zemb/profile.h"

namespace zemb {

Session::Session() : hMenuItem(shell::chooserItem), report(kResults) {}

void Session::Reset() {
    gameMode = MODE_PLAY;
    password.fill('\0');
    programDir.clear();
    helpPath.clear();
    assignmentPath.clear();
    descriptionPath.clear();
    configDescriptionPath.clear();
    configMask.clear();

    configPath.fill('\0');
    configName.fill('\0');
    constructionConfigName.fill('\0');
    workConfigWritten = false;
    workConfigCurrent = false;
    config = EnterpriseConfig{};
    state = EnterpriseState{};
    playConfig = EnterpriseConfig{};

    turnsPlayed = 0;
    // Blocks count from 1, while turns and slots count from 0.
    currentBlock = 1;
    chosenBlock = 1;
    lastSlot = 0;
    blockTable.fill(0);
    HistoryTable = {};
    BlockMarketTable = {};

    vMenuItem = 0;
    hMenuItem = 0;
    exitGuard = 0;
    toConstruction = 0;
    marketMenuItems.fill(nullptr);
    defaultMarketItems.fill(nullptr);

    graphDriver = pc::VGA;
    graphMode = pc::VGAMED;
    seriesColors = SERIES_COLORS;
    graphSeriesList = {};
    graphSeries = {};
    graphCommon = {};
    commonScaleFlag = 0;
    graphXStep = 0;
    pieTurn = 1;
    dynamicsChart.Reset();

    // The report and the flag are reset together, because ResultsAppendBlock copies the flag into
    // the report's chosen before each append.
    report = shell::ResultsReport(kResults);
    resultsFileChosen = 0;

    description.Close();
    keptColumn = 1;
    keptRow = 1;
}

pc::RandomSource& Session::Random() {
    return draws != nullptr ? *draws : programRandom_;
}

}  // namespace zemb

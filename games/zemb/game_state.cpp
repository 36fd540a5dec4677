#include <cstring>

#include "graphics.h"
#include "help.h"
#include "program_paths.h"
#include "yes_no.h"
#include "zemb/game.h"
#include "zemb/model/config_file.h"
#include "zemb/topics.h"

namespace zemb {

int16_t gameMode = MODE_PLAY;
std::array<char, PASSWORD_LEN + 1> password{};
std::array<char, CONFIG_PATH_LEN + 1> configPath{};
std::array<char, CONFIG_NAME_LEN + 1> configName{};
std::array<char, CONFIG_NAME_LEN + 1> constructionConfigName{};
bool workConfigWritten = false;
bool workConfigCurrent = false;

int16_t turnsPlayed = 0;
int16_t currentBlock = 1;
int16_t chosenBlock = 1;
int16_t lastSlot = 0;
std::array<int16_t, BLOCK_TABLE_SIZE> blockTable{};

int16_t vMenuItem = 0;
int16_t& hMenuItem = shell::chooserItem;
int16_t exitGuard = 0;
int16_t resultsFileChosen = 0;
int16_t toConstruction = 0;

EnterpriseConfig config;
EnterpriseState state;
EnterpriseConfig playConfig;

std::array<HistorySlotRow, HISTORY_ROWS> HistoryTable{};
std::array<std::array<float, TURN_SLOTS>, MARKET_TABLE_ROWS> BlockMarketTable{};

int graphDriver = pc::VGA;
int graphMode = pc::VGAMED;
std::array<int16_t, 4> seriesColors = {10, 12, 1, 13};

std::string programDir;
std::string helpPath, assignmentPath, descriptionPath, configDescriptionPath, configMask;

namespace {

pc::ProgramRandom programRandom;

template <std::size_t N>
void CopyBounded(std::array<char, N>& to, const char* from) {
    to.fill('\0');
    if (from != nullptr) std::strncpy(to.data(), from, N - 1);
}

}  // namespace

pc::RandomSource& GameRandom() {
    return programRandom;
}

void GameSetPaths(const char* argv0) {
    programDir = shell::ProgramDirectoryOf(argv0);
    helpPath = programDir + "zemb.hlp";
    assignmentPath = programDir + "zemb.za";
    descriptionPath = programDir + "zemb.op";
    configDescriptionPath = programDir + "zemb.ofk";
    configMask = programDir + "*.fki";
}

void GameSetPassword(const char* argument) {
    CopyBounded(password, argument);
}

void GameResetConfiguration() {
    CopyBounded(configPath, WORK_CONFIG_FILE);
    CopyBounded(configName, BASE_VARIANT_NAME);
    CopyBounded(constructionConfigName, BASE_VARIANT_NAME);
    ConfigSetDefaults(config);
    playConfig = config;
    workConfigCurrent = false;
    turnsPlayed = 0;
    GameStartBlock(config, state, turnsPlayed);
    GameSetTopic(topic::START);
}

HelpTopicKey helpTopic;

void GameSetTopic(const char* key) {
    ui::HelpSetTopic(key);
}

const char* GameTopic() {
    return ui::currentTopicKey;
}

bool GameConfigWrite() {
    const bool workFile = std::strcmp(configPath.data(), WORK_CONFIG_FILE) == 0;
    if (workFile) playConfig = config;
    const ConfigResult r = ConfigWrite(configPath.data(), config);
    const bool written = r.status == ConfigStatus::ok;
    if (workFile) {
        workConfigCurrent = written;
        workConfigWritten = workConfigWritten || written;
    }
    if (!written) GameMessage(ConfigStatusText(r.status), 2000);
    return written;
}

void GameWorkConfigRead() {
    std::strcpy(configPath.data(), WORK_CONFIG_FILE);
    config = playConfig;
    if (workConfigCurrent) GameConfigRead();
}

bool GameConfigRead() {
    const ConfigResult r = ConfigRead(configPath.data(), config);
    if (r.status != ConfigStatus::ok) {
        GameMessage(ConfigStatusText(r.status), 2000);
        return false;
    }
    return true;
}

}  // namespace zemb

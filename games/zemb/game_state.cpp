/*
 * Keeps the session's file paths, names and configuration, and moves the configuration to and from
 * disk. The configuration of play exists twice, in the working file and in playConfig, and
 * workConfigCurrent tells whether the file matches the last attempt to write it. Reading it back
 * starts from the memory copy and consults the file only when that flag is set.
 */
#include <cstring>

#include "graphics.h"
#include "help.h"
#include "program_paths.h"
#include "yes_no.h"
#include "zemb/game.h"
#include "zemb/model/config_file.h"
#include "zemb/topics.h"

namespace zemb {

namespace {

template <std::size_t N>
void CopyBounded(std::array<char, N>& to, const char* from) {
    // Filling with zeros and copying at most N - 1 characters keeps the text terminated; a longer
    // one is cut and null gives an empty one.
    to.fill('\0');
    if (from != nullptr) std::strncpy(to.data(), from, N - 1);
}

}  // namespace

void GameSetPaths(Session& s, const char* argv0) {
    // The names are appended without a separator, so the directory must bring its own.
    s.programDir = shell::ProgramDirectoryOf(argv0);
    s.helpPath = s.programDir + "zemb.hlp";
    s.assignmentPath = s.programDir + "zemb.za";
    s.descriptionPath = s.programDir + "zemb.op";
    s.configDescriptionPath = s.programDir + "zemb.ofk";
    s.configMask = s.programDir + "*.fki";
}

void GameSetPassword(Session& s, const char* argument) {
    CopyBounded(s.password, argument);
}

void GameResetConfiguration(Session& s) {
    CopyBounded(s.configPath, WORK_CONFIG_FILE);
    CopyBounded(s.configName, BASE_VARIANT_NAME);
    CopyBounded(s.constructionConfigName, BASE_VARIANT_NAME);
    ConfigSetDefaults(s.config);
    s.playConfig = s.config;
    // A working file left by an earlier run is ignored until this run has written its own.
    s.workConfigCurrent = false;
    s.turnsPlayed = 0;
    GameStartBlock(s.config, s.state, s.turnsPlayed);
    GameSetTopic(topic::START);
}

HelpTopicKey helpTopic;

void GameSetTopic(const char* key) {
    ui::HelpSetTopic(key);
}

const char* GameTopic() {
    return ui::currentTopicKey;
}

bool GameConfigWrite(Session& s) {
    const bool workFile = std::strcmp(s.configPath.data(), WORK_CONFIG_FILE) == 0;
    if (workFile) s.playConfig = s.config;
    const ConfigResult r = ConfigWrite(s.configPath.data(), s.config);
    const bool written = r.status == ConfigStatus::ok;
    if (workFile) {
        s.workConfigCurrent = written;
        // Stays true once a write has succeeded, while workConfigCurrent follows the latest write:
        // success and then failure leaves true here and false there.
        s.workConfigWritten = s.workConfigWritten || written;
    }
    if (!written) GameMessage(ConfigStatusText(r.status), 2000);
    return written;
}

void GameWorkConfigRead(Session& s) {
    std::strcpy(s.configPath.data(), WORK_CONFIG_FILE);
    // Set first, so that a refused file still leaves the configuration of play in place.
    s.config = s.playConfig;
    if (s.workConfigCurrent) GameConfigRead(s);
}

bool GameConfigRead(Session& s) {
    const ConfigResult r = ConfigRead(s.configPath.data(), s.config);
    if (r.status != ConfigStatus::ok) {
        GameMessage(ConfigStatusText(r.status), 2000);
        return false;
    }
    return true;
}

}  // namespace zemb

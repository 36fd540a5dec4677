// The configuration of a new block, read from its file (made from the defaults when missing).
#include "files.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"

namespace kvl {
namespace {

// A file (not a directory) at path, as the DOS search for files with the read-only attribute finds it.
bool ConfigFileFound(const std::string& path) {
    pc::ffblk found;
    return pc::findfirst(path.c_str(), &found, pc::FA_RDONLY) == 0;
}

}  // namespace

void GameLoadConfiguration(Session& s) {
    KvlModelState& m = s.model;
    bool readable = true;
    if (!ConfigFileFound(m.configPath)) {
        ConfigSetDefaults(m.config);
        const ConfigResult written = ConfigWrite(m.configPath, m.config);
        if (written.status != ConfigStatus::ok) {
            GameShowConfigWriteFailure(m.configPath, written.status);
            readable = false;  // play goes on from the defaults in memory
        }
    }
    if (readable) {
        const ConfigResult read = ConfigRead(m.configPath, m.config);
        if (read.status != ConfigStatus::ok) GameShowConfigReadFailure(m.configPath, read.status);
    }
    ConfigApply(m.config, m.portfolio);
    s.configLoaded = 1;
    HistoryBuildRowNames(m.history, m.config);
}

}  // namespace kvl

// Configuration files (*.fki and the working copy "temp.tmp"): 21 text lines, code page 866.
#pragma once
#include "zemb/model/enterprise_config.h"

namespace zemb {

enum class ConfigStatus {
    ok,
    cannotOpen,  // missing file, no access, or not a regular file
    readError,
    truncated,    // fewer lines or values than the format has
    malformed,    // a value that is no number, extra values or lines, control characters
    badCount,     // enterprises, markets or credit kind outside their tables
    nameTooLong,  // a market name longer than its field
    outOfRange,   // a value the construction editors would refuse
    badName,      // writing: a market name with a blank or none at all
    writeError,   // writing: open, write, flush, close or rename failed
    diskFull,     // writing: no room on the disk
};

struct ConfigResult {
    ConfigStatus status = ConfigStatus::ok;
    int line = 0;  // the file line (1 to 21) at fault, 0 when none applies
};

// Message for a status (code page 866), for a message window.
const char* ConfigStatusText(ConfigStatus status);

// Writes the configuration to path (created or replaced); every step is checked, and a failed write
// leaves an existing file as it was.
ConfigResult ConfigWrite(const char* path, const EnterpriseConfig& config);

// Reads path. On any fault the configuration is left as it was and the fault is reported.
// Counts, names and every value the editors limit are checked; nothing else of the file is trusted.
ConfigResult ConfigRead(const char* path, EnterpriseConfig& config);

}  // namespace zemb

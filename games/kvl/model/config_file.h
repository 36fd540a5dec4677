// Configuration files (.ifk): five lines of values and eleven names ended by "#", code page 866, CR LF.
// Paths are DOS-style 866 names, as pc::fopen takes them (checked_file.h).
#pragma once
#include <cstdint>
#include <string>

#include "kvl/model/investment_config.h"

namespace kvl {

enum class ConfigStatus {
    ok,
    cannotOpen,  // missing, no access, or not a regular file
    readError,
    badValue,     // a value missing or not a number (NaN too), a line with more values, a file over 4 KB
    outOfRange,   // a value outside the editor's bounds
    badName,      // a name with a control character
    writeFailed,  // " Файл не может быть записан "
    diskFull,     // " Недостаточно места на диске."
};

struct ConfigResult {
    ConfigStatus status = ConfigStatus::ok;
    int16_t item = -1;       // the value (0 to 16) or the name (0 to 10) at fault; -1 when none
    bool namesRead = false;  // reading: the file held exactly eleven "#" and its names were taken
};

// The messages of a failed write, shown in window 8 (the disk-full one only for a full disk); play
// goes on from the record in memory.
extern const char CONFIG_WRITE_FAILED_TEXT[];  // " Файл не может быть записан "
extern const char CONFIG_DISK_FULL_TEXT[];     // " Недостаточно места на диске."
// What a refused file is refused for, to be shown under its name.
const char* ConfigStatusText(ConfigStatus status);

// The bytes of the file for a record.
std::string ConfigFormat(const InvestmentConfig& config);

// Writes the record to path (beside it first, then renamed over it).
ConfigResult ConfigWrite(const std::string& path, const InvestmentConfig& config);

// Reads path into the record. The file is taken only when its five value lines hold 3, 3, 3, 7 and 1
// numbers within the editor's bounds and no name has a control character; else the record stays as
// it was. The names
// are taken only when the file holds exactly eleven "#", else those in memory stay.
ConfigResult ConfigRead(const std::string& path, InvestmentConfig& config);

}  // namespace kvl

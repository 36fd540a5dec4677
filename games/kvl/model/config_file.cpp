/*
 * Turns an investment configuration into file text and back, and reports failures as a
 * ConfigResult. Reading loads the whole file, lets Parse walk it with a Reader, and replaces the
 * caller's record only if the result is ok. Writing formats the record in memory first and hands
 * the finished text over in one call. VALUES_PER_LINE drives both directions, so the two stay in
 * step when the layout changes.
 */
#include "kvl/model/config_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "checked_file.h"

namespace kvl {

const char CONFIG_WRITE_FAILED_TEXT[] = " Файл не может быть записан ";
const char CONFIG_DISK_FULL_TEXT[] = " Недостаточно места на диске.";

namespace {

constexpr std::size_t CONFIG_FILE_MAX = 4096;  // far above any configuration file
constexpr char NAME_END = '#';
constexpr const char* LINE_END = "\r\n";
// How many values each of the five value lines holds.
constexpr std::array<int, 5> VALUES_PER_LINE = {3, 3, 3, 7, 1};

// Builds a failed result; namesRead keeps its default of false.
ConfigResult Fault(ConfigStatus status, int item = -1) {
    ConfigResult r;
    r.status = status;
    r.item = static_cast<int16_t>(item);
    return r;
}

// Carriage return counts as blank, so the CR of a CR LF line end does not stick to the last
// number.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool IsControl(char c) {
    // Without the cast, Cyrillic bytes of 0x80 and up would be negative where char is signed and
    // would pass for control characters.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// Reads the file's text as the format lays it out: five lines of values, then the names.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The blank-separated tokens of the next line, which is taken with its line end.
    std::vector<std::string_view> LineTokens() {
        // A last line without a line end runs to the end of the text. Past the end the token list
        // is empty, which Parse reports as a missing value.
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::vector<std::string_view> tokens;
        std::size_t i = pos_;
        while (i < end) {
            while (i < end && IsBlank(text_[i])) ++i;
            const std::size_t start = i;
            while (i < end && !IsBlank(text_[i])) ++i;
            if (i > start) tokens.push_back(text_.substr(start, i - start));
        }
        pos_ = std::min(end + 1, text_.size());
        return tokens;
    }

    // The text up to the next "#", which is taken with the CR LF or LF after it.
    std::string_view Name() {
        // When no "#" is left, find gives npos and the minimum turns that into the end of the
        // text.
        const std::size_t end = std::min(text_.find(NAME_END, pos_), text_.size());
        const std::string_view name = text_.substr(pos_, end - pos_);
        pos_ = std::min(end + 1, text_.size());
        // Only a line break after the "#" is skipped. One inside a name stays part of it, and
        // Parse refuses the name for its control character.
        if (text_.substr(pos_, 2) == "\r\n") {
            pos_ += 2;
        } else if (text_.substr(pos_, 1) == "\n") {
            pos_ += 1;
        }
        return name;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A whole token read as a number; NaN and infinities are no numbers here.
bool Number(std::string_view token, double& value) {
    if (token.empty()) return false;
    // strtod needs a terminated string, which a view into the file text is not.
    const std::string copy(token);
    char* end = nullptr;
    value = std::strtod(copy.c_str(), &end);
    // The conversion must use up the whole token: "12x" stops after the 2 and is refused. 1e999
    // overflows to infinity and is refused too.
    return end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Writes into config as it goes, so a fault can leave it half filled; ConfigRead therefore passes
// a copy.
ConfigResult Parse(std::string_view text, InvestmentConfig& config) {
    Reader reader(text);
    // Index of the current line's first value: 0, 3, 6, 9 and 16 for the five lines.
    int first = 0;
    for (const int count : VALUES_PER_LINE) {
        const std::vector<std::string_view> tokens = reader.LineTokens();
        for (int k = 0; k < count; ++k) {
            const int index = first + k;
            double value = 0;
            if (k >= static_cast<int>(tokens.size()) || !Number(tokens[k], value)) {
                return Fault(ConfigStatus::badValue, index);
            }
            const ConfigBounds& b = CONFIG_BOUNDS[index];
            // Tested on the double, before the narrowing to float could round a value onto a
            // bound.
            if (value < b.low || value > b.high) return Fault(ConfigStatus::outOfRange, index);
            config.values[index] = static_cast<float>(value);
        }
        // Surplus numbers are charged to the line's last value: on the fourth line that is 9 + 7 -
        // 1 = 15.
        if (static_cast<int>(tokens.size()) > count) return Fault(ConfigStatus::badValue, first + count - 1);
        first += count;
    }

    ConfigResult result;
    // A wrong number of "#" is no fault: the result is ok with namesRead false, so the values are
    // taken and the names are kept.
    if (std::count(text.begin(), text.end(), NAME_END) != CONFIG_NAMES) return result;
    for (int n = 0; n < CONFIG_NAMES; ++n) {
        const std::string_view name = reader.Name();
        if (std::any_of(name.begin(), name.end(), IsControl)) return Fault(ConfigStatus::badName, n);
        InstitutionName& target = config.names[n];
        // Clearing first removes the tail of a longer earlier name; a new name beyond
        // CONFIG_NAME_LENGTH is cut.
        target.fill('\0');
        std::copy_n(name.begin(), std::min<std::size_t>(name.size(), CONFIG_NAME_LENGTH), target.begin());
    }
    result.namesRead = true;
    return result;
}

ConfigResult FromFileStatus(pc::FileStatus status) {
    switch (status) {
        case pc::FileStatus::ok:
            return {};
        case pc::FileStatus::cannotOpen:
            return Fault(ConfigStatus::cannotOpen);
        case pc::FileStatus::readError:
            return Fault(ConfigStatus::readError);
        case pc::FileStatus::tooLarge:
            // A file over the size limit is reported as damaged numbers, with no item named.
            return Fault(ConfigStatus::badValue);
        case pc::FileStatus::writeFailed:
            return Fault(ConfigStatus::writeFailed);
        case pc::FileStatus::diskFull:
            return Fault(ConfigStatus::diskFull);
    }
    return Fault(ConfigStatus::readError);
}

void AppendValue(std::string& out, float value) {
    char buffer[64];
    // Rounds to a whole number, so 12.7 is written as 13 and its fraction does not come back on
    // reading.
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    out += buffer;
}

}  // namespace

const char* ConfigStatusText(ConfigStatus status) {
    switch (status) {
        case ConfigStatus::ok:
            return "";
        case ConfigStatus::cannotOpen:
            return " Файл не открывается.";
        case ConfigStatus::readError:
            return " Ошибка чтения файла.";
        case ConfigStatus::badValue:
            return " Числа в файле испорчены.";
        case ConfigStatus::outOfRange:
            return " Число вне допустимых пределов.";
        case ConfigStatus::badName:
            return " Название испорчено.";
        case ConfigStatus::writeFailed:
            return CONFIG_WRITE_FAILED_TEXT;
        case ConfigStatus::diskFull:
            return CONFIG_DISK_FULL_TEXT;
    }
    return "";
}

std::string ConfigFormat(const InvestmentConfig& config) {
    std::string out;
    int index = 0;
    for (const int count : VALUES_PER_LINE) {
        for (int k = 0; k < count; ++k, ++index) {
            AppendValue(out, config.values[index]);
            out += k + 1 < count ? " " : LINE_END;
        }
    }
    for (int n = 0; n < CONFIG_NAMES; ++n) {
        const InstitutionName& name = config.names[n];
        // The search stops one short of the array's end, so a name without a zero byte is written
        // without its last byte and nothing beyond the array is read.
        out.append(name.data(), std::find(name.begin(), name.end() - 1, '\0') - name.begin());
        out += NAME_END;
        // The file ends right at the last "#", with no line end after it.
        if (n + 1 < CONFIG_NAMES) out += LINE_END;
    }
    return out;
}

ConfigResult ConfigWrite(const std::string& path, const InvestmentConfig& config) {
    return FromFileStatus(pc::FileReplace(path, ConfigFormat(config)));
}

ConfigResult ConfigRead(const std::string& path, InvestmentConfig& config) {
    std::string text;
    if (const pc::FileStatus status = pc::FileReadWhole(path, CONFIG_FILE_MAX, text);
        status != pc::FileStatus::ok) {
        return FromFileStatus(status);
    }
    // Starts from the current record, so names that Parse does not take are still there when the
    // copy is assigned back.
    InvestmentConfig read = config;
    const ConfigResult result = Parse(text, read);
    if (result.status == ConfigStatus::ok) config = read;
    return result;
}

}  // namespace kvl

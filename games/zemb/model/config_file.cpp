/*
 * Stores the enterprise configuration as 21 lines of blank-separated text and reads it back with
 * every value checked. ConfigWrite checks counts and names, builds the whole text in a Writer and
 * replaces the file in one step. ConfigRead loads the file, and Parse takes it line by line
 * through a Parser into a copy that reaches the caller only if all of it is valid. The line order
 * is fixed by position alone, so ConfigWrite and Parse must be changed together. Faults carry the
 * line number, or 0 when the file as a whole failed.
 */
#include "zemb/model/config_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "checked_file.h"

namespace zemb {
namespace {

// Must equal both the number of lines ConfigWrite ends and the last line number Parse takes.
constexpr int CONFIG_LINES = 21;
constexpr std::size_t CONFIG_FILE_MAX = 16384;  // far above any configuration file
// Longest number text that is converted; a longer one counts as malformed.
constexpr std::size_t TOKEN_MAX = 40;

// The result points into text and is valid only as long as text is.
std::string_view Trimmed(const char* text) {
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// --- writing ---

// The file's text, formatted in memory before it is written.
class Writer {
public:
    void Reals(const float* values, int count) {
        // Two decimals are kept, so a value read back can differ slightly from the one in memory;
        // the share check in Parse allows for this.
        for (int i = 0; i < count; ++i) Put(" %.2f", static_cast<double>(values[i]));
        End();
    }
    void Wholes(const int16_t* values, int count) {
        for (int i = 0; i < count; ++i) Put(" %d", static_cast<int>(values[i]));
        End();
    }
    template <typename... Args>
    void Put(const char* format, Args... args) {
        char piece[64];
        const int n = std::snprintf(piece, sizeof piece, format, args...);
        // snprintf returns the length the full text would have had, so a cut piece must be limited
        // to the 63 characters really in the buffer. A negative result adds nothing.
        if (n > 0) text_.append(piece, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof piece - 1));
    }
    void End() { text_ += '\n'; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// --- reading ---

ConfigResult Fault(ConfigStatus status, int line) {
    return ConfigResult{status, line};
}

// The carriage return counts as blank, so lines ending in CR LF don't leave it stuck to their last
// value.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Runs of blanks separate values and empty ones never arise: " 2   5" gives "2" and "5", a blank
// line gives none. The views point into the file's text.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

// The lines of the file with their values, checked as they are taken.
class Parser {
public:
    // Splits at line feeds without copying, so text must outlive the parser. A final line feed
    // adds no empty line: "a\nb\n" gives two lines, as does "a\nb".
    explicit Parser(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            lines_.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    // Checks the line count, stray characters and the lines after the last; 0 when all is well.
    ConfigResult CheckShape() const {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            for (char c : lines_[i]) {
                // Compared as unsigned: where char is signed, the bytes of Cyrillic names would be
                // negative and be taken for control characters.
                const auto u = static_cast<unsigned char>(c);
                if ((u < ' ' && !IsBlank(c)) || u == 0x7F) return Fault(ConfigStatus::malformed, Line(i));
            }
        }
        // Blank lines after the last one are accepted, any value there is not.
        for (std::size_t i = CONFIG_LINES; i < lines_.size(); ++i) {
            if (!Tokens(lines_[i]).empty()) return Fault(ConfigStatus::malformed, Line(i));
        }
        if (LastContentLine() < CONFIG_LINES) return Fault(ConfigStatus::truncated, LastContentLine() + 1);
        return {};
    }

    // Takes the values of a line (from 1); count values exactly.
    ConfigResult Take(int line, std::size_t count, std::vector<std::string_view>& out) const {
        // Indexes without a bounds test, so CheckShape must have succeeded and line must be from 1
        // to 21.
        out = Tokens(lines_[static_cast<std::size_t>(line - 1)]);
        if (out.size() > count) return Fault(ConfigStatus::malformed, line);
        if (out.size() < count) {
            // Too few values on the last filled line look like a file cut short; on an earlier
            // line they mean damage. After CheckShape the last filled line is 21.
            const bool atEnd = line == LastContentLine();
            return Fault(atEnd ? ConfigStatus::truncated : ConfigStatus::malformed, line);
        }
        return {};
    }

private:
    static int Line(std::size_t index) { return static_cast<int>(index) + 1; }
    // Number of the last line with a value among the first 21, or 0 if there is none; blank lines
    // in between don't stop the search.
    int LastContentLine() const {
        int last = 0;
        for (std::size_t i = 0; i < lines_.size() && i < CONFIG_LINES; ++i) {
            if (!Tokens(lines_[i]).empty()) last = Line(i);
        }
        return last;
    }
    std::vector<std::string_view> lines_;
};

// strtol and strtod need a terminated string, which a view into the file's text is not.
bool Copy(std::string_view token, char (&buffer)[TOKEN_MAX + 1]) {
    if (token.size() > TOKEN_MAX) return false;
    std::memcpy(buffer, token.data(), token.size());
    buffer[token.size()] = '\0';
    return true;
}

// A whole number in [low, high]; a number beyond 16 bits counts as out of range.
ConfigResult Whole(std::string_view token, int line, int low, int high, int16_t& out) {
    char buffer[TOKEN_MAX + 1];
    if (!Copy(token, buffer)) return Fault(ConfigStatus::malformed, line);
    // strtol sets errno only on failure, so an older ERANGE would otherwise be taken for its own.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(buffer, &end, 10);
    // The whole token must be used up: "12x" and "3.5" are malformed.
    if (end == buffer || *end != '\0') return Fault(ConfigStatus::malformed, line);
    // Tested as long, before narrowing: 70000 is refused here instead of turning into 4464. The
    // limits must themselves fit 16 bits.
    if (errno == ERANGE || value < low || value > high) return Fault(ConfigStatus::outOfRange, line);
    out = static_cast<int16_t>(value);
    return {};
}

// A real number in [low, high].
ConfigResult Real(std::string_view token, int line, double low, double high, float& out) {
    char buffer[TOKEN_MAX + 1];
    if (!Copy(token, buffer)) return Fault(ConfigStatus::malformed, line);
    char* end = nullptr;
    const double value = std::strtod(buffer, &end);
    // strtod also accepts "inf" and "nan", and gives infinity for a number like 1e400; these are
    // all malformed here, whereas Whole reports an overflow as out of range.
    if (end == buffer || *end != '\0' || !std::isfinite(value)) return Fault(ConfigStatus::malformed, line);
    if (value < low || value > high) return Fault(ConfigStatus::outOfRange, line);
    out = static_cast<float>(value);
    return {};
}

bool Failed(const ConfigResult& result) {
    return result.status != ConfigStatus::ok;
}

// The array's size sets how many values the line must have. On a fault the elements before it are
// already overwritten, which is why ConfigRead parses into a copy.
template <std::size_t N>
ConfigResult WholeLine(const Parser& parser, int line, int low, int high, std::array<int16_t, N>& out) {
    std::vector<std::string_view> tokens;
    if (const ConfigResult r = parser.Take(line, N, tokens); Failed(r)) return r;
    for (std::size_t i = 0; i < N; ++i)
        if (const ConfigResult r = Whole(tokens[i], line, low, high, out[i]); Failed(r)) return r;
    return {};
}

template <std::size_t N>
ConfigResult RealLine(const Parser& parser, int line, double low, double high, std::array<float, N>& out) {
    std::vector<std::string_view> tokens;
    if (const ConfigResult r = parser.Take(line, N, tokens); Failed(r)) return r;
    for (std::size_t i = 0; i < N; ++i)
        if (const ConfigResult r = Real(tokens[i], line, low, high, out[i]); Failed(r)) return r;
    return {};
}

// Fills c as it goes and stops at the first fault, leaving c partly changed. The checks that
// compare two lines run once both are read and name the later one.
ConfigResult Parse(std::string_view text, EnterpriseConfig& c) {
    const Parser parser(text);
    if (const ConfigResult r = parser.CheckShape(); Failed(r)) return r;
    std::vector<std::string_view> tokens;

    if (const ConfigResult r = parser.Take(1, 2, tokens); Failed(r)) return r;
    if (Whole(tokens[0], 1, 1, MAX_ENTERPRISES, c.enterprises).status != ConfigStatus::ok ||
        Whole(tokens[1], 1, 1, MAX_MARKETS, c.markets).status != ConfigStatus::ok) {
        return Fault(ConfigStatus::badCount, 1);
    }

    if (const ConfigResult r = parser.Take(2, static_cast<std::size_t>(c.markets), tokens); Failed(r))
        return r;
    for (int m = 0; m < c.markets; ++m) {
        const std::string_view name = tokens[static_cast<std::size_t>(m)];
        if (name.size() > MARKET_NAME_LEN) return Fault(ConfigStatus::nameTooLong, 2);
        MarketName& target = c.marketNames[static_cast<std::size_t>(m)];
        // Cleared first, so a short name doesn't keep the tail of a longer one that was there.
        target.fill('\0');
        std::memcpy(target.data(), name.data(), name.size());
    }

    if (const ConfigResult r = RealLine(parser, 3, 0, REAL_FIELD_MAX, c.demandShare1); Failed(r)) return r;
    if (const ConfigResult r = RealLine(parser, 4, 0, REAL_FIELD_MAX, c.demandShare2); Failed(r)) return r;
    // The editor adds the whole parts; values are written rounded to two decimals.
    for (int m = 0; m < MAX_MARKETS; ++m) {
        // Taking off half a hundredth undoes rounding up. Shares 60.996 and 40.2 have whole parts
        // adding to 100 but are written as 61.00 and 40.20; the subtraction gives 60 + 40 again,
        // where plain whole parts would give 101 and refuse the file.
        if (std::floor(c.demandShare1[m] - 0.005) + std::floor(c.demandShare2[m] - 0.005) > 100) {
            return Fault(ConfigStatus::outOfRange, 4);
        }
    }
    if (const ConfigResult r = WholeLine(parser, 5, 0, 100, c.moneyShare1); Failed(r)) return r;
    if (const ConfigResult r = WholeLine(parser, 6, 0, 100, c.moneyShare2); Failed(r)) return r;
    for (int m = 0; m < MAX_MARKETS; ++m) {
        // Whole percentages need no such allowance; the two may add up to exactly 100.
        if (c.moneyShare1[m] + c.moneyShare2[m] > 100) return Fault(ConfigStatus::outOfRange, 6);
    }
    if (const ConfigResult r = WholeLine(parser, 7, MAX_DEMAND_MIN, MAX_DEMAND_MAX, c.maxDemand); Failed(r))
        return r;
    if (const ConfigResult r = WholeLine(parser, 8, 0, DEMAND_LEVEL_MAX, c.initLevel); Failed(r)) return r;
    if (const ConfigResult r = WholeLine(parser, 9, 0, DEMAND_LEVEL_MAX, c.finalLevel); Failed(r)) return r;
    // Negative starts are accepted; only the upper limit is narrower than the type.
    if (const ConfigResult r = WholeLine(parser, 10, INT16_MIN, STAB_START_MAX, c.stabStart); Failed(r))
        return r;
    if (const ConfigResult r = WholeLine(parser, 11, 0, STAB_DURATION_MAX, c.stabDuration); Failed(r))
        return r;
    // The dynamics editor is left only when every market in play has a start or a level of 100 %.
    for (int m = 0; m < c.markets; ++m) {
        // A start of 0 with level 80 is refused, with level 100 accepted. Markets out of play are
        // not tested.
        if (c.stabStart[m] == 0 && c.initLevel[m] != 100) return Fault(ConfigStatus::outOfRange, 10);
    }
    if (const ConfigResult r = RealLine(parser, 12, 0, REAL_FIELD_MAX, c.distance); Failed(r)) return r;
    if (const ConfigResult r = RealLine(parser, 13, 0, REAL_FIELD_MAX, c.transportCost); Failed(r)) return r;
    if (const ConfigResult r = RealLine(parser, 14, 0, REAL_FIELD_MAX, c.moneySupply); Failed(r)) return r;
    if (const ConfigResult r = WholeLine(parser, 15, 0, WHOLE_FIELD_MAX, c.creditRate); Failed(r)) return r;

    // Whole and real values share this line, so its tokens are converted one by one.
    if (const ConfigResult r = parser.Take(16, 3, tokens); Failed(r)) return r;
    if (const ConfigResult r = Whole(tokens[0], 16, 0, WHOLE_FIELD_MAX, c.depositRate); Failed(r)) return r;
    if (const ConfigResult r = Whole(tokens[1], 16, 0, WHOLE_FIELD_MAX, c.inflation); Failed(r)) return r;
    if (const ConfigResult r = Real(tokens[2], 16, 0, PROFIT_TAX_MAX, c.profitTax); Failed(r)) return r;

    if (const ConfigResult r = parser.Take(17, 4, tokens); Failed(r)) return r;
    if (const ConfigResult r = Real(tokens[0], 17, 0, REAL_FIELD_MAX, c.initialCredit); Failed(r)) return r;
    if (const ConfigResult r = Real(tokens[1], 17, 0, REAL_FIELD_MAX, c.initialDeposit); Failed(r)) return r;
    if (const ConfigResult r = Real(tokens[2], 17, 0, REAL_FIELD_MAX, c.initialWorkingCapital); Failed(r))
        return r;
    const ConfigResult kind = Whole(tokens[3], 17, 0, CREDIT_KINDS - 1, c.creditKind);
    if (kind.status == ConfigStatus::outOfRange) return Fault(ConfigStatus::badCount, 17);
    if (const ConfigResult r = kind; Failed(r)) return r;

    // From here on most lines hold one value per good instead of one per market.
    if (const ConfigResult r = RealLine(parser, 18, FIXED_CAPITAL_MIN, FIXED_CAPITAL_MAX, c.fixedCapital);
        Failed(r))
        return r;
    if (const ConfigResult r = RealLine(parser, 19, DEPRECIATION_MIN, DEPRECIATION_MAX, c.depreciation);
        Failed(r))
        return r;
    if (const ConfigResult r = RealLine(parser, 20, 0, REAL_FIELD_MAX, c.stock); Failed(r)) return r;
    if (const ConfigResult r = RealLine(parser, 21, UNIT_COST_MIN, UNIT_COST_MAX, c.unitCost); Failed(r))
        return r;
    return {};
}

}  // namespace

const char* ConfigStatusText(ConfigStatus status) {
    // Without a default case a compiler can warn when a new status has no text; the return after
    // the switch serves values outside the enumeration.
    switch (status) {
        case ConfigStatus::ok:
            return "";
        case ConfigStatus::cannotOpen:
            return "   Не могу открыть файл конфигурации";
        case ConfigStatus::readError:
            return "   Ошибка чтения файла конфигурации";
        case ConfigStatus::truncated:
            return "   Файл конфигурации неполон";
        case ConfigStatus::malformed:
            return "   Файл конфигурации испорчен";
        case ConfigStatus::badCount:
            return " Рынки, конкуренты или вид кредита неверны";
        case ConfigStatus::nameTooLong:
            return "  Название рынка длиннее 10 знаков";
        case ConfigStatus::outOfRange:
            return "  Значение вне допустимых пределов";
        case ConfigStatus::badName:
            return "  Название рынка пусто или с пробелом";
        case ConfigStatus::writeError:
            return "  Файл конфигурации не может быть записан";
        case ConfigStatus::diskFull:
            return " Недостаточно места на диске.";
    }
    return "";
}

ConfigResult ConfigWrite(const char* path, const EnterpriseConfig& c) {
    // Checked before any text is built, so a refused configuration leaves the existing file
    // untouched.
    if (c.enterprises < 1 || c.enterprises > MAX_ENTERPRISES || c.markets < 1 || c.markets > MAX_MARKETS ||
        c.creditKind < 0 || c.creditKind >= CREDIT_KINDS) {
        return Fault(ConfigStatus::badCount, 1);
    }
    for (int m = 0; m < c.markets; ++m) {
        MarketName name = c.marketNames[m];
        // Works on a copy whose last character is forced to be the terminator, so a name filling
        // the whole array can't be read past its end.
        name.back() = '\0';
        const std::string trimmed(Trimmed(name.data()));
        if (!ConfigMarketNameValid(trimmed.c_str())) return Fault(ConfigStatus::badName, 2);
    }

    Writer w;
    w.Put(" %d %d", static_cast<int>(c.enterprises), static_cast<int>(c.markets));
    w.End();
    for (int m = 0; m < c.markets; ++m) {
        MarketName name = c.marketNames[m];
        name.back() = '\0';
        // Written with its outer blanks, which Tokens drops on reading.
        w.Put(" %s", name.data());
    }
    w.End();
    // Every line from here has to keep the place and the number of values Parse expects.
    w.Reals(c.demandShare1.data(), MAX_MARKETS);
    w.Reals(c.demandShare2.data(), MAX_MARKETS);
    w.Wholes(c.moneyShare1.data(), MAX_MARKETS);
    w.Wholes(c.moneyShare2.data(), MAX_MARKETS);
    w.Wholes(c.maxDemand.data(), MAX_MARKETS);
    w.Wholes(c.initLevel.data(), MAX_MARKETS);
    w.Wholes(c.finalLevel.data(), MAX_MARKETS);
    w.Wholes(c.stabStart.data(), MAX_MARKETS);
    w.Wholes(c.stabDuration.data(), MAX_MARKETS);
    w.Reals(c.distance.data(), MAX_MARKETS);
    w.Reals(c.transportCost.data(), MAX_MARKETS);
    w.Reals(c.moneySupply.data(), MAX_MARKETS);
    // One rate per credit kind, not per market.
    w.Wholes(c.creditRate.data(), CREDIT_KINDS);
    w.Put(" %d %d %.2f", static_cast<int>(c.depositRate), static_cast<int>(c.inflation),
          static_cast<double>(c.profitTax));
    w.End();
    w.Put(" %.2f %.2f %.2f %d", static_cast<double>(c.initialCredit), static_cast<double>(c.initialDeposit),
          static_cast<double>(c.initialWorkingCapital), static_cast<int>(c.creditKind));
    w.End();
    w.Reals(c.fixedCapital.data(), GOODS);
    w.Reals(c.depreciation.data(), GOODS);
    w.Reals(c.stock.data(), GOODS);
    w.Reals(c.unitCost.data(), GOODS);

    // Written beside the old file and renamed over it: a failed write keeps the old one.
    switch (pc::FileReplace(path == nullptr ? "" : path, w.Text())) {
        case pc::FileStatus::ok:
            return {};
        case pc::FileStatus::diskFull:
            return Fault(ConfigStatus::diskFull, 0);
        default:
            return Fault(ConfigStatus::writeError, 0);
    }
}

ConfigResult ConfigRead(const char* path, EnterpriseConfig& config) {
    std::string text;
    switch (pc::FileReadWhole(path == nullptr ? "" : path, CONFIG_FILE_MAX, text)) {
        case pc::FileStatus::ok:
            break;
        case pc::FileStatus::tooLarge:
            // A file over the size limit is refused as malformed without being parsed.
            return Fault(ConfigStatus::malformed, 0);
        case pc::FileStatus::readError:
            return Fault(ConfigStatus::readError, 0);
        default:
            return Fault(ConfigStatus::cannotOpen, 0);
    }
    // Starts from the caller's values, so the names of markets beyond the file's count keep what
    // they held.
    EnterpriseConfig read = config;
    const ConfigResult result = Parse(text, read);
    // On a fault the caller's configuration stays exactly as it was.
    if (result.status == ConfigStatus::ok) config = read;
    return result;
}

}  // namespace zemb

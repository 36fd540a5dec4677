// Configuration files of the enterprise game: the format, the round trip and malformed files.
#include "zemb/model/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"

namespace {

using namespace zemb;

// The base variant as the format writes it.
const std::string BASE_FILE =
    " 1 5\n"
    " "
    "  Поволжье"
    " "
    "  Урал    "
    " "
    "Зап.Сибирь"
    " "
    "Дал.Восток"
    " "
    "  Центр   "
    "\n"
    " 10.00 10.00 10.00 10.00 50.00\n"
    " 65.00 65.00 65.00 65.00 20.00\n"
    " 30 30 30 30 30\n"
    " 40 40 40 40 40\n"
    " 200 150 500 300 600\n"
    " 10 30 20 10 20\n"
    " 10 30 20 5 40\n"
    " 3 3 3 3 3\n"
    " 10 30 70 40 20\n"
    " 1.00 0.50 2.00 4.00 3.00\n"
    " 2.70 2.70 2.70 3.30 3.70\n"
    " 20000.00 15000.00 50000.00 30000.00 60000.00\n"
    " 50 30 20\n"
    " 20 7 32.00\n"
    " 0.00 0.00 50000.00 2\n"
    " 5200.00 7410.00 15240.00\n"
    " 2.00 3.00 1.50\n"
    " 0.00 0.00 0.00\n"
    " 71.30 64.10 83.70\n";

// Gives each test a fresh directory. Names taken through Path are deleted afterwards; whatever a
// test creates by another way it must remove itself, because rmdir succeeds only on an empty
// directory.
class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array and not a pointer to a literal, since mkdtemp replaces the XXXXXX in
        // place.
        char pattern[] = "/tmp/zemb_config_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // One name may be listed several times, as the case loops rewrite the same file; the
        // second remove then fails and its result is ignored. For a symbolic link, remove deletes
        // the link and not its target.
        for (const std::string& file : files_) std::remove(file.c_str());
        rmdir(dir_.c_str());
    }
    // Only registers the name for TearDown and creates nothing, so a test can hand the path to
    // ConfigWrite, mkfifo or symlink while it is still free.
    std::string Path(const char* name) {
        files_.push_back(dir_ + "/" + name);
        return files_.back();
    }
    // Mode "wb" empties an existing file, so a loop can use one name for all its cases. The length
    // comes from the string and not from a terminator, which lets the zero byte case reach the
    // disk whole.
    std::string WriteText(const char* name, const std::string& text) {
        const std::string path = Path(name);
        FILE* f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return path;
    }
    // Binary mode keeps line ends as they are. A file that cannot be opened gives the same empty
    // string as an empty file, so a comparison with "" accepts both.
    static std::string ReadText(const std::string& path) {
        std::string text;
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr) return text;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
        return text;
    }

    std::string dir_;
    std::vector<std::string> files_;
};

// The base file with line n (from 1) replaced.
std::string WithLine(int n, const std::string& line) {
    std::string text = BASE_FILE;
    std::size_t start = 0;
    // Each pass moves start just behind one newline: n = 1 makes no pass and stays at 0, n = 3
    // makes two. Keep n within the 21 lines, because once find runs out of newlines, npos + 1
    // wraps to 0.
    for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start);
    // The range stops before the newline, so the replacement text must not bring its own:
    // WithLine(1, " 5 5") replaces bytes 0 to 3 and keeps the line end.
    return text.replace(start, end - start, line);
}

// Changes the first match only, in its own copy of the text. The pattern has to occur: with npos
// as position, replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

std::string FirstLines(int n) {
    std::size_t end = 0;
    for (int i = 0; i < n; ++i) end = BASE_FILE.find('\n', end) + 1;
    return BASE_FILE.substr(0, end);
}

// Compares what the file stores; capBase, which also shapes the start values, is not among it.
// Real numbers are compared exactly, so test values must survive being written with two decimals.
void ExpectSameFileFields(const EnterpriseConfig& a, const EnterpriseConfig& b) {
    EXPECT_EQ(a.enterprises, b.enterprises);
    EXPECT_EQ(a.markets, b.markets);
    // Runs over MAX_MARKETS and not over the markets in play, so a reader that touched an unused
    // name would be noticed. The comparison as C strings ignores bytes behind the terminator.
    for (int m = 0; m < MAX_MARKETS; ++m) EXPECT_STREQ(a.marketNames[m].data(), b.marketNames[m].data()) << m;
    EXPECT_EQ(a.demandShare1, b.demandShare1);
    EXPECT_EQ(a.demandShare2, b.demandShare2);
    EXPECT_EQ(a.moneyShare1, b.moneyShare1);
    EXPECT_EQ(a.moneyShare2, b.moneyShare2);
    EXPECT_EQ(a.maxDemand, b.maxDemand);
    EXPECT_EQ(a.initLevel, b.initLevel);
    EXPECT_EQ(a.finalLevel, b.finalLevel);
    EXPECT_EQ(a.stabStart, b.stabStart);
    EXPECT_EQ(a.stabDuration, b.stabDuration);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.transportCost, b.transportCost);
    EXPECT_EQ(a.moneySupply, b.moneySupply);
    EXPECT_EQ(a.creditRate, b.creditRate);
    EXPECT_EQ(a.depositRate, b.depositRate);
    EXPECT_EQ(a.inflation, b.inflation);
    EXPECT_EQ(a.profitTax, b.profitTax);
    EXPECT_EQ(a.initialCredit, b.initialCredit);
    EXPECT_EQ(a.initialDeposit, b.initialDeposit);
    EXPECT_EQ(a.initialWorkingCapital, b.initialWorkingCapital);
    EXPECT_EQ(a.creditKind, b.creditKind);
    EXPECT_EQ(a.fixedCapital, b.fixedCapital);
    EXPECT_EQ(a.depreciation, b.depreciation);
    EXPECT_EQ(a.stock, b.stock);
    EXPECT_EQ(a.unitCost, b.unitCost);
}

void SetName(MarketName& name, const char* text) {
    // Clearing first keeps the tail of a longer old name from showing behind a shorter new one.
    name.fill('\0');
    // Stops at MARKET_NAME_LEN, so a longer text is cut without notice; the too long names are
    // therefore tested through file text and not through this helper.
    for (std::size_t i = 0; text[i] != '\0' && i < MARKET_NAME_LEN; ++i) name[i] = text[i];
}

TEST_F(ConfigFileTest, BaseVariantIsWrittenInTheFormat) {
    EnterpriseConfig c;
    ConfigSetDefaults(c);
    const std::string path = Path("base.fki");
    ASSERT_EQ(ConfigWrite(path.c_str(), c).status, ConfigStatus::ok);
    // The padding blanks in the expected text are part of the stored default names; the unpadded
    // names in RoundTripAtTheLimits come out without them.
    EXPECT_EQ(ReadText(path), BASE_FILE);

    // Names are read as words: "  Урал    " comes back as "Урал".
    EnterpriseConfig read;
    ASSERT_EQ(ConfigRead(path.c_str(), read).status, ConfigStatus::ok);
    EXPECT_STREQ(read.marketNames[1].data(), "Урал");
    EXPECT_STREQ(read.marketNames[2].data(), "Зап.Сибирь");
    EXPECT_EQ(read.unitCost, c.unitCost);
}

// Puts values on both ends of the accepted ranges, such as levels 0 and 300 or depreciation 1 and
// 20. MalformedFilesAreRefused holds the neighbours just outside, so a changed bound should be
// changed in both tests.
TEST_F(ConfigFileTest, RoundTripAtTheLimits) {
    EnterpriseConfig c;
    c.enterprises = 4;
    c.markets = 3;
    SetName(c.marketNames[0], "Север");
    SetName(c.marketNames[1], "Юг");
    SetName(c.marketNames[2], "Запад-1234");
    // With demandShare2 this reaches the sum of 100 exactly in the third market (0 + 100), while
    // the money shares add up to 100 in every market. No value has more than two decimals; a third
    // one would be lost in the file.
    c.demandShare1 = {12.5f, 20, 0, 33.33f, 50};
    c.demandShare2 = {40, 60.25f, 100, 33.33f, 20};
    c.moneyShare1 = {10, 20, 30, 40, 50};
    c.moneyShare2 = {90, 70, 50, 30, 10};
    c.maxDemand = {10, 9999, 500, 1234, 600};
    c.initLevel = {0, 300, 100, 10, 20};
    c.finalLevel = {300, 0, 50, 5, 40};
    c.stabStart = {-4, 12, 0, 3, 3};  // start 0 with 100 % is allowed
    c.stabDuration = {0, 100, 50, 40, 20};
    c.distance = {0, 9999999, 1.25f, 4, 3};
    c.transportCost = {0.01f, 2.7f, 3, 3.3f, 3.7f};
    // 9999999 is the largest amount accepted here. It lies below 2^24, so even a float holds it
    // exactly and the comparison after reading can be strict.
    c.moneySupply = {0, 15000.5f, 9999999, 30000, 60000};
    c.creditRate = {0, 99, 32767};
    c.depositRate = 5;
    c.inflation = 0;
    c.profitTax = 100;
    c.initialCredit = 1234.56f;
    c.initialDeposit = 100;
    c.initialWorkingCapital = 9999999;
    c.creditKind = CREDIT_MEDIUM;
    c.fixedCapital = {1000, 100000, 15240};
    c.depreciation = {1, 20, 1.5f};
    c.stock = {0, 12.75f, 9999999};
    c.unitCost = {1, 10000, 83.7f};

    const std::string path = Path("limits.fki");
    ASSERT_EQ(ConfigWrite(path.c_str(), c).status, ConfigStatus::ok);
    // Three names on line 2, five values on every market line.
    const std::string text = ReadText(path);
    // The leading newline and the closing one pin the whole line, so a fourth name would break the
    // match.
    EXPECT_NE(text.find("\n Север Юг Запад-1234\n"), std::string::npos);
    EXPECT_NE(text.find("\n 10 9999 500 1234 600\n"), std::string::npos);

    EnterpriseConfig read;
    ASSERT_EQ(ConfigRead(path.c_str(), read).status, ConfigStatus::ok);
    // The names of the markets out of play are not in the file and stay.
    SetName(c.marketNames[3], "Дал.Восток");
    // The object read into began with the base names, and only three were replaced. The fifth
    // therefore still has its padding, unlike a name that came through the reader.
    SetName(c.marketNames[4], "  Центр   ");
    ExpectSameFileFields(read, c);

    // Start values derived from it: capacity 1000 / 5200 * 20 = 3.846, production cut to 3;
    // 3 / 3 markets = 1 a market; 100000 / 7410 * 31 = 418.4 leaves 30.
    EnterpriseState s;
    GameStartBlock(read, s, 1);
    // Capacity keeps its fraction; only the production plan below is cut to a whole number.
    EXPECT_NEAR(s.cap[0][0], 1000.0 / 5200 * 20, 1e-4);
    EXPECT_EQ(s.prodPlan[0][0], 3);
    EXPECT_EQ(s.salesPlan[0][0][2], 1);
    EXPECT_EQ(s.prodPlan[0][1], 30);
    // 30 whole units shared among the 3 markets in play give 10 each.
    EXPECT_EQ(s.salesPlan[0][1][0], 10);
    EXPECT_EQ(s.creditTake[CREDIT_MEDIUM], 1234.56f);
    EXPECT_EQ(s.earliestRepayTurn, 1 + 3);
    EXPECT_EQ(s.workCap[1], 9999999);
    // 100000 / 31 is about 3225.81, where neighbouring floats are some 0.0002 apart, so the
    // tolerance is wider than for the capacity.
    EXPECT_NEAR(s.staff[1], 100000.0 / 31, 1e-2);
}

TEST_F(ConfigFileTest, CapacityFromFixedCapital) {
    // 10400 for good 1 (base 5200) gives capacity 40; fixed capital 1000 for good 3 gives
    // 1000 / 15240 * 50 = 3.28: production 3, sales plan 3 / 5 = 0.6, made 0.
    EnterpriseConfig c;
    c.fixedCapital = {10400, 7410, 1000};
    EnterpriseState s;
    GameStartBlock(c, s, 1);
    EXPECT_FLOAT_EQ(s.cap[0][0], 40);
    // Capacity is only an upper bound: doubling it to 40 leaves the production plan at 20.
    EXPECT_EQ(s.prodPlan[0][0], 20);
    EXPECT_EQ(s.prodPlan[0][2], 3);
    // The share 0.6 is cut to 0 although 3 units are planned, so the sales plans need not add up
    // to the production.
    EXPECT_EQ(s.salesPlan[0][2][0], 0);
    // A production below 1 after the cut becomes 0: capacity 5200 / 208000 * 20 = 0.5.
    c.capBase[0] = 208000;
    c.fixedCapital[0] = 5200;
    // Uses the same state again, so the block start has to overwrite the 40 and the 20 left by the
    // first call.
    GameStartBlock(c, s, 1);
    EXPECT_FLOAT_EQ(s.cap[0][0], 0.5f);
    EXPECT_EQ(s.prodPlan[0][0], 0);
    EXPECT_EQ(s.salesPlan[0][0][0], 0);
}

// Each case spoils the base file and names the status and line expected. Truncated means the file
// ends too early, malformed that the text does not parse, and outOfRange that a number parses but
// is not allowed.
TEST_F(ConfigFileTest, MalformedFilesAreRefused) {
    struct Case {
        const char* name;
        std::string text;
        ConfigStatus status;
        int line;
    };
    std::string controlChar = WithLine(3, " 10.00 10.00 10.00 10.00 50.00");
    controlChar[controlChar.find("50.00")] = '\x01';
    std::string nulByte = BASE_FILE;
    nulByte[2] = '\0';
    const Case cases[] = {
        {"empty file", "", ConfigStatus::truncated, 1},
        {"ten lines", FirstLines(10), ConfigStatus::truncated, 11},
        {"last value cut off", BASE_FILE.substr(0, BASE_FILE.size() - 7), ConfigStatus::truncated, 21},
        {"value missing in a line", WithLine(7, " 200 150 500 300"), ConfigStatus::malformed, 7},
        {"value too many", WithLine(7, " 200 150 500 300 600 7"), ConfigStatus::malformed, 7},
        {"not a number", WithLine(7, " 200 150 abc 300 600"), ConfigStatus::malformed, 7},
        {"real in a whole-number line", WithLine(5, " 30 30 3.5 30 30"), ConfigStatus::malformed, 5},
        {"not a real number", WithLine(12, " 1.00 nan 2.00 4.00 3.00"), ConfigStatus::malformed, 12},
        {"infinite", WithLine(14, " 1e999 15000 50000 30000 60000"), ConfigStatus::malformed, 14},
        {"number without end", WithLine(13, std::string(" 2.7") + std::string(60, '0') + " 2.7 2.7 3.3 3.7"),
         ConfigStatus::malformed, 13},
        {"control character", controlChar, ConfigStatus::malformed, 3},
        {"zero byte", nulByte, ConfigStatus::malformed, 1},
        {"more lines", BASE_FILE + " 1\n", ConfigStatus::malformed, 22},
        {"five enterprises", WithLine(1, " 5 5"), ConfigStatus::badCount, 1},
        {"no enterprise", WithLine(1, " 0 5"), ConfigStatus::badCount, 1},
        {"six markets", WithLine(1, " 1 6"), ConfigStatus::badCount, 1},
        {"no market", WithLine(1, " 1 0"), ConfigStatus::badCount, 1},
        {"credit kind 3", WithLine(17, " 0.00 0.00 50000.00 3"), ConfigStatus::badCount, 17},
        {"credit kind -1", WithLine(17, " 0.00 0.00 50000.00 -1"), ConfigStatus::badCount, 17},
        {"name of eleven", WithLine(2, " Поволжье123 Урал Зап.Сибирь Дал.Восток Центр"),
         ConfigStatus::nameTooLong, 2},
        {"name with a blank", WithLine(2, " Поволжье Урал Зап. Сибирь Дал.Восток Центр"),
         ConfigStatus::malformed, 2},
        {"name missing", WithLine(2, " Поволжье Урал Зап.Сибирь Дал.Восток"), ConfigStatus::malformed, 2},
        {"demand shares 50 and 60", WithLine(4, " 65.00 65.00 65.00 65.00 60.00"), ConfigStatus::outOfRange,
         4},
        {"negative demand share", WithLine(3, " 10.00 -1.00 10.00 10.00 50.00"), ConfigStatus::outOfRange, 3},
        {"money shares over 100", WithLine(6, " 40 40 71 40 40"), ConfigStatus::outOfRange, 6},
        {"maximum demand 9", WithLine(7, " 200 9 500 300 600"), ConfigStatus::outOfRange, 7},
        {"maximum demand 10000", WithLine(7, " 200 150 500 300 10000"), ConfigStatus::outOfRange, 7},
        {"beyond 16 bits", WithLine(7, " 200 150 500 70000 600"), ConfigStatus::outOfRange, 7},
        {"initial level 301", WithLine(8, " 10 30 301 10 20"), ConfigStatus::outOfRange, 8},
        {"final level -1", WithLine(9, " 10 30 20 -1 40"), ConfigStatus::outOfRange, 9},
        {"stabilisation after turn 12", WithLine(10, " 3 13 3 3 3"), ConfigStatus::outOfRange, 10},
        {"start 0 below 100 %", WithLine(10, " 3 3 0 3 3"), ConfigStatus::outOfRange, 10},
        {"duration 101", WithLine(11, " 10 30 101 40 20"), ConfigStatus::outOfRange, 11},
        {"negative distance", WithLine(12, " 1.00 0.50 -2.00 4.00 3.00"), ConfigStatus::outOfRange, 12},
        {"money supply beyond a field", WithLine(14, " 20000 15000 10000000 30000 60000"),
         ConfigStatus::outOfRange, 14},
        {"negative credit rate", WithLine(15, " 50 -30 20"), ConfigStatus::outOfRange, 15},
        {"profit tax 100.01", WithLine(16, " 20 7 100.01"), ConfigStatus::outOfRange, 16},
        {"negative working capital", WithLine(17, " 0.00 0.00 -5.00 2"), ConfigStatus::outOfRange, 17},
        {"fixed capital 999", WithLine(18, " 999.00 7410.00 15240.00"), ConfigStatus::outOfRange, 18},
        {"fixed capital 100001", WithLine(18, " 5200.00 100001.00 15240.00"), ConfigStatus::outOfRange, 18},
        {"depreciation 0.5", WithLine(19, " 2.00 0.50 1.50"), ConfigStatus::outOfRange, 19},
        {"depreciation 21", WithLine(19, " 2.00 3.00 21.00"), ConfigStatus::outOfRange, 19},
        {"negative stock", WithLine(20, " 0.00 -1.00 0.00"), ConfigStatus::outOfRange, 20},
        {"unit cost 0.99", WithLine(21, " 0.99 64.10 83.70"), ConfigStatus::outOfRange, 21},
        {"unit cost 10001", WithLine(21, " 71.30 10001.00 83.70"), ConfigStatus::outOfRange, 21},
        {"far too long", BASE_FILE + std::string(20000, ' '), ConfigStatus::malformed, 0},
    };
    EnterpriseConfig before;
    before.markets = 2;
    before.profitTax = 55;
    SetName(before.marketNames[0], "Прежний");
    for (const Case& k : cases) {
        const std::string path = WriteText("bad.fki", k.text);
        // A new copy for each case, so that damage done by one does not show up in the next.
        EnterpriseConfig c = before;
        const ConfigResult r = ConfigRead(path.c_str(), c);
        EXPECT_EQ(r.status, k.status) << k.name;
        EXPECT_EQ(r.line, k.line) << k.name;
        EXPECT_NE(ConfigStatusText(r.status)[0], '\0') << k.name;
        ExpectSameFileFields(c, before);
    }

    EnterpriseConfig c = before;
    // Built without Path because the file is never created and needs no removal.
    const std::string missing = dir_ + "/none.fki";
    EXPECT_EQ(ConfigRead(missing.c_str(), c).status, ConfigStatus::cannotOpen);
    ExpectSameFileFields(c, before);
}

TEST_F(ConfigFileTest, AcceptedVariants) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Puts a carriage return before each newline, which makes the same 21 lines in DOS form.
    std::string crlf;
    for (char ch : BASE_FILE) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    const Case cases[] = {
        {"DOS line ends", crlf},
        {"no newline at the end", BASE_FILE.substr(0, BASE_FILE.size() - 1)},
        {"blank lines after the last", BASE_FILE + "\n  \n"},
        {"tabs and several blanks", WithLine(7, "\t200  150 500\t300 600")},
        {"negative stabilisation start", WithLine(10, " 3 -7 3 3 3")},
        {"start 0 at 100 %", Replaced(WithLine(8, " 10 30 100 10 20"), "\n 3 3 3 3 3\n", "\n 3 3 0 3 3\n")},
        {"shares whose whole parts add to 99",
         Replaced(WithLine(3, " 10.00 10.00 35.99 10.00 50.00"), " 65.00 65.00 65.00", " 65.00 65.00 64.99")},
    };
    for (const Case& k : cases) {
        const std::string path = WriteText("ok.fki", k.text);
        EnterpriseConfig c;
        // Any count but 5 will do; it shows that the 5 checked below came from the file.
        c.markets = 1;
        const ConfigResult r = ConfigRead(path.c_str(), c);
        EXPECT_EQ(r.status, ConfigStatus::ok) << k.name << " line " << r.line;
        EXPECT_EQ(c.markets, 5) << k.name;
        EXPECT_EQ(c.maxDemand[3], 300) << k.name;
    }
}

TEST_F(ConfigFileTest, WritesAreChecked) {
    EnterpriseConfig c;
    // The parent directory does not exist, so no file can be created at this path.
    const std::string noDir = dir_ + "/missing/x.fki";
    EXPECT_EQ(ConfigWrite(noDir.c_str(), c).status, ConfigStatus::writeError);
    // On Linux each write to /dev/full fails for lack of space; systems without the device skip
    // the check.
    if (access("/dev/full", W_OK) == 0) {
        EXPECT_EQ(ConfigWrite("/dev/full", c).status, ConfigStatus::writeError);
    }

    // A name the reader could not take back is not written.
    const std::string path = Path("names.fki");
    SetName(c.marketNames[1], "Юг Запад");
    EXPECT_EQ(ConfigWrite(path.c_str(), c).status, ConfigStatus::badName);
    SetName(c.marketNames[1], "   ");
    EXPECT_EQ(ConfigWrite(path.c_str(), c).status, ConfigStatus::badName);
    // Holds whether the refused writes made no file or an empty one, as ReadText gives "" for
    // both.
    EXPECT_EQ(ReadText(path), "");
    // Out of play it does not matter.
    c.markets = 1;
    // With one market in play only the first name is checked and written; the blank second name
    // stays in the configuration.
    EXPECT_EQ(ConfigWrite(path.c_str(), c).status, ConfigStatus::ok);
}

// A write that fails leaves the instructor's file byte for byte, and nothing beside it.
TEST_F(ConfigFileTest, AFailedWriteKeepsTheOldFile) {
    struct Case {
        const char* name;
        // Permission bits do not stop the superuser, so under root these cases would see the write
        // succeed.
        bool needsNonRoot;                           // the superuser writes anyway
        std::function<void(const std::string&)> on;  // the failure, made for a file
        // Undoes the failure; a directory left at 0555 would keep TearDown from deleting the files
        // in it.
        std::function<void(const std::string&)> off;
    };
    // Deliberately not a valid configuration and with a DOS line end, so that any rewriting or
    // conversion of the old bytes shows in the comparison.
    const std::string old = "an older configuration\r\n" + BASE_FILE.substr(0, 40);
    // The case without functions takes the size limit branch in the loop. The read-only file must
    // be refused even though its directory would allow replacing it by a rename.
    const Case cases[] = {
        {"a write that fails part way", false, nullptr, nullptr},
        {"a read-only file", true, [](const std::string& f) { chmod(f.c_str(), 0444); },
         [](const std::string& f) { chmod(f.c_str(), 0644); }},
        {"a directory that takes no new file", true,
         [this](const std::string&) { chmod(dir_.c_str(), 0555); },
         [this](const std::string&) { chmod(dir_.c_str(), 0755); }},
    };
    for (const Case& k : cases) {
        if (k.needsNonRoot && geteuid() == 0) continue;
        // Must come before the failure is switched on, since the file itself could not be written
        // afterwards.
        const std::string path = WriteText("old.fki", old);
        EnterpriseConfig c;
        ConfigResult r;
        if (k.on == nullptr) {
            // The limit object lives only to the end of this block, so the checks below and the
            // next case run after it is gone.
            const pctest::FileSizeLimit limit(64);
            r = ConfigWrite(path.c_str(), c);
        } else {
            k.on(path);
            r = ConfigWrite(path.c_str(), c);
            k.off(path);
        }
        EXPECT_EQ(r.status, ConfigStatus::writeError) << k.name;
        EXPECT_EQ(ReadText(path), old) << k.name;
        // The iterator leaves out "." and "..", so 1 means the old file alone; a leftover
        // temporary file would make it 2.
        const auto entries = std::distance(std::filesystem::directory_iterator(dir_), {});
        EXPECT_EQ(entries, 1) << k.name << ": nothing is left beside it";
    }
    // Without the failure the file is replaced whole.
    const std::string path = Path("old.fki");
    ASSERT_EQ(ConfigWrite(path.c_str(), EnterpriseConfig{}).status, ConfigStatus::ok);
    // Equality with the whole text also shows that no byte of the old content is left at the end.
    EXPECT_EQ(ReadText(path), BASE_FILE);
}

// Only regular files are read and replaced; nothing waits on a FIFO or reads a device for ever.
TEST_F(ConfigFileTest, SpecialFilesAreRefused) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader without a
    // check would hang the test here.
    const std::string fifo = Path("pipe.fki");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Reached through a link, so the kind of the target has to be checked; reading /dev/zero never
    // comes to an end.
    const std::string zero = Path("zero.fki");
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    // Not registered with Path; the test removes it itself at the end.
    const std::string sub = dir_ + "/dir.fki";
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    const std::string big = WriteText("big.fki", BASE_FILE + std::string(20000, ' '));
    struct Case {
        std::string path;
        ConfigStatus read, write;
    };
    // The oversized file shows that the two checks differ: it is refused for reading by its
    // length, but being a regular file it may be replaced.
    const Case cases[] = {
        {fifo, ConfigStatus::cannotOpen, ConfigStatus::writeError},
        {zero, ConfigStatus::cannotOpen, ConfigStatus::writeError},
        {sub, ConfigStatus::cannotOpen, ConfigStatus::writeError},
        {big, ConfigStatus::malformed, ConfigStatus::ok},
    };
    for (const Case& k : cases) {
        EnterpriseConfig c;
        c.markets = 2;
        // Reading has to come before writing, because the write turns the oversized file into a
        // good configuration that would then be accepted.
        EXPECT_EQ(ConfigRead(k.path.c_str(), c).status, k.read) << k.path;
        EXPECT_EQ(c.markets, 2) << k.path;
        EXPECT_EQ(ConfigWrite(k.path.c_str(), c).status, k.write) << k.path;
    }
    // Needed before TearDown, whose rmdir fails while the directory still has an entry.
    rmdir(sub.c_str());
}

// Needs no directory, as both functions judge the text of a name only.
TEST(ConfigNames, MarketAndFileNames) {
    struct Case {
        const char* name;
        bool market, file;
    };
    // A market name has 1 to 10 characters without blanks or tabs: "Поволжье12" passes and
    // "Поволжье123" does not. A file name is limited to 8 and also refuses characters such as '/',
    // ':' and '*'. "Урал " fails here although ConfigWrite accepts the padded base names, so this
    // check is stricter about outer blanks than the writer.
    const Case cases[] = {
        {"Урал", true, true},       {"Зап.Сибирь", true, false}, {"Зап. Сиб", false, false},
        {"", false, false},         {"Поволжье12", true, false}, {"Поволжье123", false, false},
        {"игра_2", true, true},     {"game-1", true, true},      {"a/b", true, false},
        {"c:x", true, false},       {"*.fki", true, false},      {"12345678", true, true},
        {"123456789", true, false}, {"tab\tx", false, false},    {"Урал ", false, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(ConfigMarketNameValid(k.name), k.market) << k.name;
        EXPECT_EQ(ConfigFileNameValid(k.name), k.file) << k.name;
    }
}

}  // namespace

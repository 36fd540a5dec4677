// Configuration files of the investment game: the layout, the round trip, checked writes and the
// files that are refused.
#include "kvl/model/config_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "kvl/model/model_state.h"
#include "work_dir.h"

namespace {

using namespace kvl;

// The defaults and the built-in names, as the format lays them out.
const std::string DEFAULT_FILE =
    "50000 10000 5000\r\n"
    "100 10 10\r\n"
    "200 15 20\r\n"
    "0 0 0 0 0 0 50\r\n"
    "2000\r\n"
    "СТРЕЛЕЦ#\r\n"
    "АНДРОМЕДА#\r\n"
    "БЛИЗНЕЦЫ#\r\n"
    "АВТОМАЗ#\r\n"
    "МЕТАЛЛУРГ#\r\n"
    "ЭЛЕКТРОН#\r\n"
    "КОМБАНК#\r\n"
    "СОЦБАНК#\r\n"
    "МОЙБАНК#\r\n"
    "ТВОЙБАНК#\r\n"
    "НАШБАНК#";

// The five value lines alone, seventeen numbers in all: indices 0 to 2, 3 to 5, 6 to 8, 9 to 15
// and 16. The lines start at bytes 0, 18, 29, 40 and 56, CR LF included, and the cases below cut
// the string at these offsets, so a change of one digit count here shifts them.
const std::string VALUES =
    "50000 10000 5000\r\n"
    "100 10 10\r\n"
    "200 15 20\r\n"
    "0 0 0 0 0 0 50\r\n"
    "2000\r\n";

// The record under test is filled by each test itself; the fixture adds only the helpers and the
// directory.
class InvestmentConfigFile : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the calling test, and is allowed here because
    // the function returns void.
    static void Write(const std::string& name, const std::string& text) {
        // Binary mode, so that CR LF, lone LF and NUL reach the file exactly as the case spells
        // them.
        FILE* f = std::fopen(name.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        // Buffered bytes may be written only at the close, so its result counts as part of the
        // write.
        ASSERT_EQ(std::fclose(f), 0);
    }
    // Returns a marker instead of failing, which lets a test expect that a file does not exist.
    static std::string Read(const std::string& name) {
        std::string text;
        FILE* f = std::fopen(name.c_str(), "rb");
        if (f == nullptr) return "(missing)";
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
        return text;
    }
    // A record unlike the defaults, to see that a refused file leaves it alone.
    static InvestmentConfig Marked() {
        // One above each lower bound: the dollar rate, for example, becomes 11, where the default
        // is 2000. A value that a read changed therefore shows up.
        InvestmentConfig c;
        for (int i = 0; i < CONFIG_VALUES; ++i) c.values[i] = CONFIG_BOUNDS[i].low + 1;
        for (int n = 0; n < CONFIG_NAMES; ++n) ConfigSetName(c, n, "X");
        return c;
    }
    static void ExpectSame(const InvestmentConfig& a, const InvestmentConfig& b) {
        EXPECT_EQ(a.values, b.values);
        EXPECT_EQ(a.names, b.names);
    }
    // The test framework builds a new fixture for each test, so this member is constructed before
    // the test body and destroyed after it. The tests use bare relative file names throughout.
    pctest::ScopedWorkDir dir_;
};

TEST_F(InvestmentConfigFile, WritesTheLayoutByteForByte) {
    InvestmentConfig c;
    // Sets the values only; the eleven names in the expected text come from the constructor of the
    // record.
    ConfigSetDefaults(c);
    EXPECT_EQ(ConfigWrite("base.ifk", c).status, ConfigStatus::ok);
    EXPECT_EQ(Read("base.ifk"), DEFAULT_FILE);
    EXPECT_EQ(Read("base.ifk.new"), "(missing)") << "nothing is left beside it";
}

TEST_F(InvestmentConfigFile, RoundTripGivesWholeNumbersAndTheNames) {
    InvestmentConfig c;
    c.values[CONFIG_CURRENT_ACCOUNT] = 1234.6f;  // "%.0f": 1235
    c.values[CONFIG_DOLLAR_RATE] = 10.4f;        // 10
    // 99.5 is exact in binary, so this is a true tie between 99 and 100, and 100 is the even one.
    c.values[CONFIG_FUND_HOLDINGS + 2] = 99.5f;  // 100 (round half to even)
    ConfigSetName(c, 0, "ОРИОН");
    // The last name becomes a line holding just "#". It still counts towards the eleven marks, so
    // the names are taken on reading.
    ConfigSetName(c, NAME_BANKS + 4, "");
    ConfigSetName(c, NAME_BANKS, "ПРОМБАНК 10");  // 11 characters: cut to 10
    ASSERT_EQ(ConfigWrite("a.ifk", c).status, ConfigStatus::ok);

    // Starts from the marked record, so the expected values can only have come from the file; the
    // bond holding of 50 was never set above and is the default.
    InvestmentConfig back = Marked();
    const ConfigResult r = ConfigRead("a.ifk", back);
    EXPECT_EQ(r.status, ConfigStatus::ok);
    EXPECT_TRUE(r.namesRead);
    EXPECT_EQ(back.values[CONFIG_CURRENT_ACCOUNT], 1235);
    EXPECT_EQ(back.values[CONFIG_DOLLAR_RATE], 10);
    EXPECT_EQ(back.values[CONFIG_FUND_HOLDINGS + 2], 100);
    EXPECT_EQ(back.values[CONFIG_BOND_HOLDING], 50);
    EXPECT_STREQ(ConfigName(back, 0), "ОРИОН");
    EXPECT_STREQ(ConfigName(back, 1), "АНДРОМЕДА");
    // The blank inside the name survives: a name runs up to its "#", not to the first space.
    EXPECT_STREQ(ConfigName(back, NAME_BANKS), "ПРОМБАНК 1");
    EXPECT_STREQ(ConfigName(back, NAME_BANKS + 4), "");
}

// The defaults leave the names alone.
TEST_F(InvestmentConfigFile, DefaultsKeepTheNames) {
    InvestmentConfig c = Marked();
    ConfigSetDefaults(c);
    EXPECT_EQ(c.values, CONFIG_DEFAULTS);
    EXPECT_STREQ(ConfigName(c, 3), "X");
}

// A replaced file holds the new content whole; through a link its target is replaced and the link stays.
TEST_F(InvestmentConfigFile, ReplacesAnExistingFile) {
    Write("base.ifk", "old");
    // An unusual mode, so that a replacement created with common default permissions would be
    // noticed below.
    ASSERT_EQ(::chmod("base.ifk", 0640), 0);
    InvestmentConfig c;
    ASSERT_EQ(ConfigWrite("base.ifk", c).status, ConfigStatus::ok);
    EXPECT_EQ(Read("base.ifk"), DEFAULT_FILE);
    struct stat st {};
    ASSERT_EQ(::stat("base.ifk", &st), 0);
    // The mask drops the file type bits and keeps the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the permissions stay";

    Write("real.ifk", "old");
    ASSERT_EQ(::symlink("real.ifk", "link.ifk"), 0);
    ASSERT_EQ(ConfigWrite("link.ifk", c).status, ConfigStatus::ok);
    EXPECT_EQ(Read("real.ifk"), DEFAULT_FILE);
    // lstat looks at the link itself; stat would follow it and report a regular file even if the
    // link were intact.
    ASSERT_EQ(::lstat("link.ifk", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(InvestmentConfigFile, FailedWritesAreReported) {
    InvestmentConfig c;
    EXPECT_EQ(ConfigWrite("no-such-dir/base.ifk", c).status, ConfigStatus::writeFailed);
    ASSERT_EQ(::mkdir("dir.ifk", 0755), 0);
    EXPECT_EQ(ConfigWrite("dir.ifk", c).status, ConfigStatus::writeFailed) << "a directory is not replaced";
    // The full disk is checked only through its text; no write here provokes it.
    EXPECT_STREQ(ConfigStatusText(ConfigStatus::writeFailed), CONFIG_WRITE_FAILED_TEXT);
    EXPECT_STREQ(ConfigStatusText(ConfigStatus::diskFull), CONFIG_DISK_FULL_TEXT);
    EXPECT_STREQ(CONFIG_WRITE_FAILED_TEXT, " Файл не может быть записан ");
    EXPECT_STREQ(CONFIG_DISK_FULL_TEXT, " Недостаточно места на диске.");

    if (::geteuid() != 0) {  // the superuser writes anywhere
        Write("locked.ifk", "old");
        // Renaming a new file over this one would need rights on the directory only, so the case
        // pins down that the mode of the file itself is respected.
        ASSERT_EQ(::chmod("locked.ifk", 0444), 0);
        EXPECT_EQ(ConfigWrite("locked.ifk", c).status, ConfigStatus::writeFailed);
        EXPECT_EQ(Read("locked.ifk"), "old");
    }
}

TEST_F(InvestmentConfigFile, RefusedFilesLeaveTheRecord) {
    struct Case {
        const char* what;
        std::string text;
        ConfigStatus status;
        // Index of the value or name where reading stopped, counted from 0 in its own group; -1
        // when the file as a whole is refused.
        int item;
    };
    const std::string names = DEFAULT_FILE.substr(VALUES.size());
    const Case cases[] = {
        {"empty", "", ConfigStatus::badValue, 0},
        {"16 values", "50000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n",
         ConfigStatus::badValue, 16},
        {"a word", "50000 abc 5000\r\n" + VALUES.substr(18) + names, ConfigStatus::badValue, 1},
        {"NaN", "nan 10000 5000\r\n" + VALUES.substr(18) + names, ConfigStatus::badValue, 0},
        {"infinity", "inf 10000 5000\r\n" + VALUES.substr(18) + names, ConfigStatus::badValue, 0},
        {"number with a tail", "50000 10000 5000x\r\n" + VALUES.substr(18) + names, ConfigStatus::badValue,
         2},
        {"too large", "500001 10000 5000\r\n" + VALUES.substr(18) + names, ConfigStatus::outOfRange, 0},
        {"negative", VALUES.substr(0, 18) + "-1 10 10\r\n" + VALUES.substr(29) + names,
         ConfigStatus::outOfRange, 3},
        {"DM above 1000", VALUES.substr(0, 29) + "1001 15 20\r\n" + VALUES.substr(40) + names,
         ConfigStatus::outOfRange, 6},
        {"dollar rate below 10", VALUES.substr(0, 56) + "9\r\n" + names, ConfigStatus::outOfRange, 16},
        {"a value too many", VALUES.substr(0, 56) + "2000 7\r\n" + names, ConfigStatus::badValue, 16},
        {"a value too many on line 1", "50000 10000 5000 1\r\n" + VALUES.substr(18) + names,
         ConfigStatus::badValue, 2},
        {"a value missing on line 4", VALUES.substr(0, 40) + "0 0 0 0 0 50\r\n" + VALUES.substr(56) + names,
         ConfigStatus::badValue, 15},
        {"all values on one line", "50000 10000 5000 100 10 10 200 15 20 0 0 0 0 0 0 50 2000\r\n" + names,
         ConfigStatus::badValue, 2},
        {"a tab in a name", VALUES + "СТРЕ\tЛЕЦ#" + names.substr(names.find('#') + 1), ConfigStatus::badName,
         0},
        {"a NUL in a name", VALUES + names.substr(0, 11) + std::string(1, '\0') + names.substr(11),
         ConfigStatus::badName, 1},
        {"a stray CR", VALUES + names.substr(0, 10) + "\r" + names.substr(10), ConfigStatus::badName, 1},
        {"over 4 KB", VALUES + names + std::string(5000, ' '), ConfigStatus::badValue, -1},
    };
    for (const Case& c : cases) {
        // Names the case in failures, including those raised inside ExpectSame, whose own lines
        // are the same for every case.
        SCOPED_TRACE(c.what);
        Write("bad.ifk", c.text);
        const InvestmentConfig before = Marked();
        InvestmentConfig config = before;
        const ConfigResult r = ConfigRead("bad.ifk", config);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.item, c.item);
        // Even a file whose values are all good but whose names are bad must change nothing, so
        // values may not be stored before the names are checked.
        ExpectSame(config, before);
    }
}

TEST_F(InvestmentConfigFile, OnlyRegularFilesAreRead) {
    InvestmentConfig config = Marked();
    EXPECT_EQ(ConfigRead("missing.ifk", config).status, ConfigStatus::cannotOpen);
    ASSERT_EQ(::mkdir("dir.ifk", 0755), 0);
    EXPECT_EQ(ConfigRead("dir.ifk", config).status, ConfigStatus::cannotOpen);
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here; a
    // plain blocking open would hang the test.
    ASSERT_EQ(::mkfifo("pipe.ifk", 0644), 0);
    EXPECT_EQ(ConfigRead("pipe.ifk", config).status, ConfigStatus::cannotOpen) << "and without waiting";
    ExpectSame(config, Marked());
}

// Names end at "#", followed by CR LF, a lone LF or nothing; any other count of "#" keeps the
// names in memory while the values are taken.
TEST_F(InvestmentConfigFile, NamesAndTheirLineEnds) {
    struct Case {
        const char* what;
        std::string names;
        bool namesRead;
        const char* first;
        const char* last;
    };
    // Eleven "#" are needed. In the case of ten the last name lacks its mark; in the case of
    // twelve one name is extra. Both leave "X" in place, yet the status stays ok.
    const Case cases[] = {
        {"CR LF", DEFAULT_FILE.substr(VALUES.size()), true, "СТРЕЛЕЦ", "НАШБАНК"},
        {"CR LF after the last", DEFAULT_FILE.substr(VALUES.size()) + "\r\n", true, "СТРЕЛЕЦ", "НАШБАНК"},
        {"LF only", "А#\nБ#\nВ#\nГ#\nД#\nЕ#\nЖ#\nЗ#\nИ#\nК#\nЛ#\n", true, "А", "Л"},
        {"long names cut", "ОЧЕНЬДЛИННОЕИМЯ#\r\nБ#\r\nВ#\r\nГ#\r\nД#\r\nЕ#\r\nЖ#\r\nЗ#\r\nИ#\r\nК#\r\nЛ#",
         true, "ОЧЕНЬДЛИНН", "Л"},
        {"ten #", "А#\r\nБ#\r\nВ#\r\nГ#\r\nД#\r\nЕ#\r\nЖ#\r\nЗ#\r\nИ#\r\nК", false, "X", "X"},
        {"twelve #", DEFAULT_FILE.substr(VALUES.size()) + "\r\nЛИШНИЙ#", false, "X", "X"},
        {"no names", "", false, "X", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("n.ifk", VALUES + c.names);
        InvestmentConfig config = Marked();
        const ConfigResult r = ConfigRead("n.ifk", config);
        EXPECT_EQ(r.status, ConfigStatus::ok);
        EXPECT_EQ(r.namesRead, c.namesRead);
        // The marked record differs from the defaults, so equality shows that the values were
        // taken, also where the names were not.
        EXPECT_EQ(config.values, CONFIG_DEFAULTS);
        EXPECT_STREQ(ConfigName(config, 0), c.first);
        EXPECT_STREQ(ConfigName(config, CONFIG_NAMES - 1), c.last);
    }
}

// A refused file leaves configuration and path; a taken one becomes the configuration file, and the
// row captions take its names.
TEST_F(InvestmentConfigFile, LoadTakesThePathOnlyWithTheFile) {
    KvlModelState m;
    m.configPath = "base.ifk";
    // A single unreadable value is enough to have the file refused at its first item.
    Write("bad.ifk", "nan");
    const InvestmentConfig before = m.config;
    EXPECT_EQ(ConfigLoad(m, "bad.ifk").status, ConfigStatus::badValue);
    EXPECT_EQ(m.configPath, "base.ifk");
    ExpectSame(m.config, before);

    InvestmentConfig other;
    other.values[CONFIG_DEPOSIT] = 777;
    ConfigSetName(other, NAME_BANKS + 2, "ЗЕЛБАНК");
    ASSERT_EQ(ConfigWrite("other.ifk", other).status, ConfigStatus::ok);
    EXPECT_EQ(ConfigLoad(m, "other.ifk").status, ConfigStatus::ok);
    EXPECT_EQ(m.configPath, "other.ifk");
    EXPECT_EQ(m.config.values[CONFIG_DEPOSIT], 777);
    // Each bank has three rows: sum, due turn, rate. Bank 2 starts 3 x 2 = 6 rows in, and 1 more
    // is its due turn. The test never rebuilds the captions itself, so the load must have done it.
    EXPECT_STREQ(HistoryRowName(m.history, HISTORY_ROW_BANKS + 3 * 2 + 1), "Срок выпл.ЗЕЛБАНК");
}

}  // namespace

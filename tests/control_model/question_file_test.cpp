/*
 * Tests the reader of question files from the inside out. The unscrambling of single integers
 * comes first, at the values where the quotient changes. Then whole files are parsed from memory
 * into one bank, well formed, cut short or malformed, and last the same reader is run on files on
 * disk. A refused file must leave an empty bank, while a single unusable question merely loses its
 * key.
 */
#include "question_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "fixtures.h"

namespace {

using control::QuestionBank;
using control::QuestionFileStatus;

// `index` is the question's number from 0; the count does not depend on it and leaves it at 0.
struct UnscrambleCase {
    int16_t stored;
    int index;
    int16_t expected;
};

TEST(Unscramble, CountAtTheNoiseBoundaries) {
    // count = stored / 373
    const UnscrambleCase cases[] = {{0, 0, 0},   {372, 0, 0},    {373, 0, 1},    {745, 0, 1},
                                    {746, 0, 2}, {26110, 0, 70}, {26482, 0, 70}, {26483, 0, 71},
                                    {-1, 0, 0},  {-373, 0, -1}};
    for (const auto& c : cases) EXPECT_EQ(control::TestUnscrambleCount(c.stored), c.expected) << c.stored;
}

TEST(Unscramble, OptionAtTheNoiseBoundaries) {
    // option = stored / ((i + 1)^2 + 41); outside 1..5 it is 0
    const UnscrambleCase cases[] = {
        {41, 0, 0},     {42, 0, 1},     {83, 0, 1},     {84, 0, 2},     {251, 0, 5},    {252, 0, 0},
        {-42, 0, 0},    {149, 2, 2},    {150, 2, 3},    {199, 2, 3},    {4940, 69, 0},  {4941, 69, 1},
        {24704, 69, 4}, {24705, 69, 5}, {29645, 69, 5}, {29646, 69, 0}, {32767, 69, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(control::TestUnscrambleOption(c.stored, c.index), c.expected)
            << c.stored << " at " << c.index;
    }
}

TEST(Unscramble, ThresholdsAtTheNoiseBoundaries) {
    // packed = stored / 29, then its hundreds, tens and units
    struct Case {
        int16_t stored;
        int16_t t1, t2, t3;
    };
    // 28275 / 29 = 975, and 28303 is the last value with that quotient; 28274 falls to 974, which
    // changes the units alone. The hundreds are not cut to one digit: 31175 / 29 = 1075 gives 10 7
    // 5.
    const Case cases[] = {{28275, 9, 7, 5}, {28303, 9, 7, 5},  {28274, 9, 7, 4}, {25056, 8, 6, 4},
                          {25055, 8, 6, 3}, {31175, 10, 7, 5}, {28, 0, 0, 0}};
    for (const auto& c : cases) {
        auto t = control::TestUnscrambleThresholds(c.stored);
        EXPECT_EQ(t.excellent, c.t1) << c.stored;
        EXPECT_EQ(t.good, c.t2) << c.stored;
        EXPECT_EQ(t.satisfactory, c.t3) << c.stored;
    }
}

class QuestionFileTest : public ::testing::Test {
protected:
    // A new bank for each test, since the framework builds the fixture anew each time.
    std::unique_ptr<QuestionBank> bank = std::make_unique<QuestionBank>();
    // Parses from memory into the shared bank. The status must be looked at before the bank's
    // contents mean anything.
    QuestionFileStatus Parse(const std::string& content) {
        return control::TestParseQuestionFile(content, *bank);
    }
    // Returns a std::string so that EXPECT_EQ compares the text and not the addresses.
    std::string Line(int q, int j) const { return control::TestQuestionLine(*bank, q, j); }
};

TEST_F(QuestionFileTest, ReadsTheWellFormedFile) {
    ASSERT_EQ(Parse(fixtures::ThreeQuestions()), QuestionFileStatus::LOADED);
    EXPECT_EQ(bank->count, 3);
    // 104 / 42 = 2, the noise of 20 being lost in the division; in the same way 89 / 45 = 1 and
    // 150 / 50 = 3.
    EXPECT_EQ(bank->correctOption[0], 2);
    EXPECT_EQ(bank->correctOption[1], 1);
    EXPECT_EQ(bank->correctOption[2], 3);
    EXPECT_EQ(bank->thresholds.excellent, 9);
    EXPECT_EQ(bank->thresholds.good, 7);
    EXPECT_EQ(bank->thresholds.satisfactory, 5);
    EXPECT_EQ(Line(0, 0), "");
    EXPECT_EQ(Line(0, 1), "Первый вопрос");
    EXPECT_EQ(Line(0, 9), "три");
    EXPECT_EQ(Line(1, 1), "Второй вопрос");
    EXPECT_EQ(Line(2, 13), "E");
    EXPECT_EQ(control::TestOptionCount(*bank, 0), 3);
    EXPECT_EQ(control::TestOptionCount(*bank, 1), 2);
    EXPECT_EQ(control::TestOptionCount(*bank, 2), 5);
}

TEST_F(QuestionFileTest, RestOfTheThresholdsLineIsTheFirstLine) {
    auto lines = fixtures::ThreeQuestionLines();
    // The text directly follows 28278 on the same line. Its leading blank must survive, so the
    // reader may not skip blanks after the last integer.
    lines[0] = " begins here";
    ASSERT_EQ(Parse(fixtures::File({"1119", "104", "89", "150", "28278"}, lines)),
              QuestionFileStatus::LOADED);
    EXPECT_EQ(Line(0, 0), " begins here");
    EXPECT_EQ(Line(0, 1), "Первый вопрос");
}

TEST_F(QuestionFileTest, CrLfLineEndsReadAsLf) {
    ASSERT_EQ(Parse(fixtures::ThreeQuestions("\r\n")), QuestionFileStatus::LOADED);
    EXPECT_EQ(Line(0, 1), "Первый вопрос");
    // The blank second line of option 1. A carriage return left in place would make it, and the
    // first lines of absent options, non-empty, and the option count would then be wrong.
    EXPECT_EQ(Line(0, 6), "");
    EXPECT_EQ(Line(2, 13), "E");
    EXPECT_EQ(control::TestOptionCount(*bank, 0), 3);
    EXPECT_EQ(bank->correctOption[2], 3);
}

TEST_F(QuestionFileTest, LongLinesAreCutAndShiftNothing) {
    auto lines = fixtures::ThreeQuestionLines();
    // The 'b' is the 60th character and the last one kept. The rest of the line must be skipped up
    // to its line end, or it would be read as further lines and shift the blocks behind it.
    lines[1] = std::string(59, 'a') + "bc" + std::string(200, 'x');
    lines[5] = std::string(61, 'o');
    ASSERT_EQ(Parse(fixtures::File({"1119", "104", "89", "150", "28278"}, lines, "\r\n")),
              QuestionFileStatus::LOADED);
    EXPECT_EQ(Line(0, 1), std::string(59, 'a') + "b");
    EXPECT_EQ(Line(0, 5), std::string(60, 'o'));
    // The next option and the following questions are still in their places after two overlong
    // lines.
    EXPECT_EQ(Line(0, 7), "два");
    EXPECT_EQ(Line(1, 1), "Второй вопрос");
    EXPECT_EQ(Line(2, 13), "E");
}

TEST_F(QuestionFileTest, LastLineWithoutLineEnd) {
    auto lines = fixtures::ThreeQuestionLines();
    lines.back() = "end";
    std::string file = fixtures::File({"1119", "104", "89", "150", "28278"}, lines);
    // Takes off the final line feed, so the text ends with "end" itself.
    file.pop_back();
    ASSERT_EQ(Parse(file), QuestionFileStatus::LOADED);
    EXPECT_EQ(Line(2, 14), "end");
}

// Lines missing at the end of the file, as an editor strips trailing empty lines, read as empty
// lines; a file that ends before the last question's text is refused.
TEST_F(QuestionFileTest, LinesMissingAtTheEndReadAsEmpty) {
    const auto lines = fixtures::ThreeQuestionLines();  // 45 lines; question 2's text from line 30
    struct Case {
        std::size_t kept;  // lines of the file
        QuestionFileStatus status;
        int16_t key2;  // question 2's key as read
    };
    const Case cases[] = {
        {45, QuestionFileStatus::LOADED, 3}, {44, QuestionFileStatus::LOADED, 3},
        {40, QuestionFileStatus::LOADED, 3}, {39, QuestionFileStatus::LOADED, 0},  // option 3 missing
        {32, QuestionFileStatus::LOADED, 0}, {30, QuestionFileStatus::SHORT, 0},
        {16, QuestionFileStatus::SHORT, 0},  {1, QuestionFileStatus::SHORT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        const std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<long>(c.kept));
        std::string file = fixtures::File({"1119", "104", "89", "150", "28278"}, kept);
        // The last kept line must count even without a line end.
        if (c.kept < lines.size() && file.back() == '\n') file.pop_back();  // the last line without its end
        ASSERT_EQ(Parse(file), c.status);
        EXPECT_EQ(bank->correctOption[2], c.key2);
        // A refused file leaves an empty bank, so the checks below do not apply.
        if (c.status != QuestionFileStatus::LOADED) continue;
        EXPECT_EQ(bank->count, 3);
        EXPECT_EQ(bank->correctOption[0], 2);
        // The loaded cases keep at least 32 lines, so the missing ones lie in question 2, and j -
        // 30 is the line within its block.
        for (std::size_t j = c.kept; j < lines.size(); ++j)
            EXPECT_EQ(Line(2, static_cast<int>(j) - 30), "") << j;
    }
}

TEST_F(QuestionFileTest, UnusableQuestionsGetNoKey) {
    auto lines = fixtures::ThreeQuestionLines();
    // Question 0 keeps its key in the file, 104 / 42 = 2, but no option for it to name.
    for (int j = 5; j < 15; ++j) lines[j] = "";  // question 0 without options
    // question 1: key 3 (3 x 45 = 135) of two options; question 2: key 5 (250) of five
    ASSERT_EQ(Parse(fixtures::File({"1119", "104", "135", "250", "28278"}, lines)),
              QuestionFileStatus::LOADED);
    EXPECT_EQ(bank->correctOption[0], 0);
    EXPECT_EQ(bank->correctOption[1], 0);
    EXPECT_EQ(bank->correctOption[2], 5);
    EXPECT_FALSE(control::TestQuestionUsable(*bank, 0));
    EXPECT_FALSE(control::TestQuestionUsable(*bank, 1));
    EXPECT_TRUE(control::TestQuestionUsable(*bank, 2));
}

TEST_F(QuestionFileTest, EmptyOptionEndsTheOptions) {
    auto lines = fixtures::ThreeQuestionLines();
    // The texts of options 4 and 5 stay in the file. Counting stops at the first empty option, so
    // they do not raise the count.
    lines[30 + 9] = "";  // question 2: option 3 empty, options 4 and 5 behind it are absent too
    ASSERT_EQ(Parse(fixtures::File({"1119", "104", "89", "150", "28278"}, lines)),
              QuestionFileStatus::LOADED);
    EXPECT_EQ(control::TestOptionCount(*bank, 2), 2);
    EXPECT_EQ(bank->correctOption[2], 0);  // its key 3 points at the empty option
}

TEST_F(QuestionFileTest, MalformedFilesAreRefused) {
    auto lines = fixtures::ThreeQuestionLines();
    // 1050 lines, the full table of 70 questions, used for the largest valid file after the
    // refused ones.
    std::vector<std::string> seventy;
    for (int i = 0; i < 70 * 15; ++i) seventy.push_back("x");
    struct Case {
        const char* what;
        std::string file;
    };
    // The count is checked against 70 before anything is stored by it: 71 and 87 are refused. The
    // numeric cases stand one step beyond 16 bits, 32768 and -32769, or far beyond, where a plain
    // conversion could overflow. "no lines" has its integers complete and fails for want of text.
    const Case cases[] = {
        {"empty file", ""},
        {"blanks only", " \n\r\n "},
        {"count 71 (71 x 373 = 26483)", fixtures::File({"26483", "104", "89", "150", "28278"}, lines)},
        {"count 87 (32767 / 373)", fixtures::File({"32767", "104", "89", "150", "28278"}, lines)},
        {"count 70 without its lines", fixtures::File({"26110", "104", "89", "150", "28278"}, lines)},
        {"no lines", "1119 104 89 150 28278"},
        {"keys short", "1119 104 89"},
        {"no thresholds", "1119 104 89 150\n"},
        {"letters for the count", fixtures::File({"abc", "104", "89", "150", "28278"}, lines)},
        {"letters for a key", fixtures::File({"1119", "104", "x9", "150", "28278"}, lines)},
        {"a sign alone", fixtures::File({"1119", "104", "-", "150", "28278"}, lines)},
        {"a key beyond 16 bits", fixtures::File({"1119", "104", "32768", "150", "28278"}, lines)},
        {"a count far beyond 16 bits",
         fixtures::File({"99999999999999999999", "104", "89", "150", "28278"}, lines)},
        {"thresholds beyond 16 bits", fixtures::File({"1119", "104", "89", "150", "-32769"}, lines)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.file), QuestionFileStatus::SHORT) << c.what;
        // A refusal leaves nothing half read: no count, no text and no key.
        EXPECT_EQ(bank->count, 0) << c.what;
        EXPECT_EQ(Line(0, 1), "") << c.what;
        EXPECT_EQ(bank->correctOption[0], 0) << c.what;
    }
    // 70 questions with all their lines are the most a file may hold; lines after them are not read.
    std::vector<std::string> keys = {"26110"};
    // Storing the divisor itself gives key 1, from 42 for the first question to 4941 for the last.
    for (int i = 0; i < 70; ++i) keys.push_back(std::to_string((i + 1) * (i + 1) + 41));
    keys.push_back("28275");
    // The 1051st line, one more than the table has room for.
    seventy.push_back("beyond the table");
    // The first "x" directly follows the thresholds, as 28275x, so the integer must end at the
    // letter for the file to load.
    ASSERT_EQ(Parse(fixtures::File(keys, seventy)), QuestionFileStatus::LOADED);
    EXPECT_EQ(bank->count, 70);
    EXPECT_EQ(bank->correctOption[69], 1);
    // The last line of the last block, number 1049 of the table counted from 0.
    EXPECT_EQ(Line(69, 14), "x");
}

TEST_F(QuestionFileTest, NegativeCountReadsNoQuestion) {
    // -400 / 373 = -1. No key is read for it, so the next integer is already the thresholds, and
    // the count is brought to 0.
    ASSERT_EQ(Parse("-400 28275\n"), QuestionFileStatus::LOADED);
    EXPECT_EQ(bank->count, 0);
}

TEST_F(QuestionFileTest, BankIsClearedBeforeEachRead) {
    // The larger file goes first, so anything not cleared would show up behind the shorter second
    // one.
    ASSERT_EQ(Parse(fixtures::ThreeQuestions()), QuestionFileStatus::LOADED);
    // two questions: 2 x 373 = 746; keys 1 (42) and 2 (90)
    auto lines = fixtures::Question("Другой", {"a", "b"});
    auto second = fixtures::Question("Еще", {"c", "d"});
    lines.insert(lines.end(), second.begin(), second.end());
    ASSERT_EQ(Parse(fixtures::File({"746", "42", "90", "25056"}, lines)), QuestionFileStatus::LOADED);
    EXPECT_EQ(bank->count, 2);
    EXPECT_EQ(Line(0, 1), "Другой");
    EXPECT_EQ(Line(0, 9), "");  // was "три"
    EXPECT_EQ(Line(2, 1), "");  // was "Третий вопрос"
    EXPECT_EQ(bank->correctOption[2], 0);
    // 25056 / 29 = 864, so the thresholds are replaced as well.
    EXPECT_EQ(bank->thresholds.excellent, 8);
}

class QuestionFileOnDiskTest : public QuestionFileTest {
protected:
    // The process number keeps test programs running at the same time apart. Tests in one process
    // share the name, which is why TearDown removes the file.
    std::string path = ::testing::TempDir() + "control_model_" + std::to_string(::getpid()) + ".con";
    void TearDown() override { std::remove(path.c_str()); }
    // A failed assertion returns from this helper but does not stop the test that called it.
    void Write(const std::string& content) {
        // Binary mode keeps the line ends as given, which the CR LF case relies on.
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(content.data(), 1, content.size(), f), content.size());
        // Buffered data may not reach the disk until the close, so its result counts as part of
        // the write.
        ASSERT_EQ(std::fclose(f), 0);
    }
};

TEST_F(QuestionFileOnDiskTest, LoadsMissingShortAndWellFormedFiles) {
    // Must come before the first Write, while no file of this name exists.
    EXPECT_EQ(control::TestLoadQuestionFile(path.c_str(), *bank), QuestionFileStatus::MISSING);
    Write(fixtures::ThreeQuestions("\r\n"));
    ASSERT_EQ(control::TestLoadQuestionFile(path.c_str(), *bank), QuestionFileStatus::LOADED);
    EXPECT_EQ(bank->count, 3);
    EXPECT_EQ(Line(1, 1), "Второй вопрос");
    // The count says three questions but one key follows, so the file is refused and the bank
    // loaded before it is cleared.
    Write("1119 104\n");
    EXPECT_EQ(control::TestLoadQuestionFile(path.c_str(), *bank), QuestionFileStatus::SHORT);
    EXPECT_EQ(bank->count, 0);
    // a file beyond the reader's limit is refused, whatever it begins with
    Write(fixtures::ThreeQuestions() + std::string(control::QUESTION_FILE_MAX_BYTES, '\n'));
    EXPECT_EQ(control::TestLoadQuestionFile(path.c_str(), *bank), QuestionFileStatus::SHORT);
}

// Only a regular file is read: in its place a FIFO is not waited on, a device not read for ever, and
// both are told as a missing file.
TEST_F(QuestionFileOnDiskTest, SpecialFilesReadAsMissing) {
    const std::string dir = path + ".d";
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    // Nobody writes to this FIFO, so a plain open for reading would block and hang the test.
    ASSERT_EQ(::mkfifo((dir + "/pipe.con").c_str(), 0644), 0);
    // A link is used because its target is what must be examined: /dev/zero delivers bytes without
    // end.
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.con").c_str()), 0);
    ASSERT_EQ(::mkdir((dir + "/sub.con").c_str(), 0755), 0);
    for (const char* name : {"pipe.con", "zero.con", "sub.con"}) {
        EXPECT_EQ(control::TestLoadQuestionFile((dir + "/" + name).c_str(), *bank),
                  QuestionFileStatus::MISSING)
            << name;
        EXPECT_EQ(bank->count, 0);
    }
    // TearDown removes the file at `path`, not this directory. The link itself is deleted, not the
    // device it points to.
    std::filesystem::remove_all(dir);
}

}  // namespace

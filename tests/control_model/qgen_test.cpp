// The question file generator: its source checks and the file it writes. (UTF-8 source.)
#include <gtest/gtest.h>

#include <string>

#include "question_file.h"
#include "question_source.h"
#include "question_writer.h"

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// A valid source of n questions, each with option 2 right. `extra` goes behind them, and the
// thresholds line is exactly 17 characters with its line end, so substr(17) leaves the questions
// alone.
std::string Questions(int n, const std::string& extra = "") {
    std::string s = "thresholds 9 7 5\n";
    for (int i = 0; i < n; ++i) s += "? Вопрос " + std::to_string(i) + "\n- нет\n+ да\n";
    return s + extra;
}

TEST(QgenSource, ReadsQuestionsOptionsAndContinuations) {
    qgen::QuestionSource source;
    std::string error;
    const std::string text =
        "# comment\n\nthresholds 8 6 4\n"
        "? Первая строка\n  вторая строка\n- один\n  его вторая строка\n+ два\n- три\n" +
        Questions(9).substr(17);
    ASSERT_TRUE(qgen::SourceParse(text, "t", source, error)) << error;
    // One question written out plus nine generated ones reach the minimum of 10, so the source is
    // not refused for its length.
    ASSERT_EQ(source.questions.size(), 10u);
    const auto& q = source.questions[0];
    EXPECT_EQ(q.line, 4);
    ASSERT_EQ(q.text.size(), 2u);
    EXPECT_EQ(q.text[1], "\xA2\xE2\xAE\xE0\xA0\xEF \xE1\xE2\xE0\xAE\xAA\xA0");  // "вторая строка" in 866
    ASSERT_EQ(q.options.size(), 3u);
    EXPECT_EQ(q.options[0].size(), 2u);
    EXPECT_EQ(q.right, 2);
    EXPECT_EQ(source.thresholds.excellent, 8);
    EXPECT_EQ(source.thresholds.satisfactory, 4);
}

TEST(QgenSource, RefusesBadSources) {
    const std::string sixty(60, 'x');
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // A bad question is mostly appended to ten good ones, so that the minimum count cannot be the
    // cause of the refusal. Where the fault must come first or concerns the thresholds, substr(17)
    // removes the usual first line. The zero byte case passes an explicit length, since a plain
    // literal would end at that byte.
    const Case cases[] = {
        {"61 characters", Questions(10, "? " + sixty + "y\n- a\n+ b\n"), "longer than 60"},
        {"61 Cyrillic letters", Questions(10, "? " + Repeat("ж", 61) + "\n- a\n+ b\n"), "longer than 60"},
        {"a zero byte", Questions(10, std::string("? a\0b\n- a\n+ b\n", 13)), "code page"},
        {"a dash without a code", Questions(10, "? a \u2014 b\n- a\n+ b\n"), "code page"},
        {"guillemets", Questions(10, "? \u00aba\u00bb\n- a\n+ b\n"), "code page"},
        {"a tab", Questions(10, "? a\tb\n- a\n+ b\n"), "code page"},
        {"no right option", Questions(10, "? q\n- a\n- b\n"), "no right option"},
        {"two right options", Questions(10, "? q\n+ a\n+ b\n"), "second right"},
        {"one option", Questions(10, "? q\n+ a\n"), "at least two"},
        {"six options", Questions(10, "? q\n+ a\n- b\n- c\n- d\n- e\n- f\n"), "at most 5 options"},
        {"five text lines", Questions(10, "? 1\n  2\n  3\n  4\n  5\n+ a\n- b\n"), "at most 4 lines"},
        {"three option lines", Questions(10, "? q\n+ a\n  b\n  c\n- d\n"), "at most two lines"},
        {"an option first", "thresholds 9 7 5\n- a\n" + Questions(10).substr(17), "before any question"},
        {"a continuation first", "thresholds 9 7 5\n  a\n" + Questions(10).substr(17), "without a question"},
        {"no thresholds", Questions(10).substr(17), "no thresholds"},
        {"thresholds twice", Questions(10, "thresholds 9 7 5\n"), "once"},
        {"thresholds rising", "thresholds 5 7 9\n" + Questions(10).substr(17), "must fall"},
        {"thresholds above the test", "thresholds 11 7 5\n" + Questions(10).substr(17), "must fall"},
        {"two thresholds", "thresholds 9 7\n" + Questions(10).substr(17), "three numbers"},
        {"nine questions", Questions(9), "fewer than 10"},
        {"71 questions", Questions(71), "at most 70 questions"},
        {"an unknown line", Questions(10, "* a\n"), "a line starts with"},
        {"a marker without a blank", Questions(10, "?q\n"), "a line starts with"},
    };
    for (const auto& c : cases) {
        qgen::QuestionSource source;
        std::string error;
        EXPECT_FALSE(qgen::SourceParse(c.text, "t", source, error)) << c.what;
        // The message is checked too: a source refused for some other reason would otherwise pass
        // as a success.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(QgenSource, SixtyCyrillicCharactersFit) {
    // 60 letters are 120 bytes in UTF-8, so this passes only if the limit counts characters and
    // not source bytes. It is tried on a question and on an option.
    const std::string line = Repeat("ж", 60);
    qgen::QuestionSource source;
    std::string error;
    EXPECT_TRUE(qgen::SourceParse(Questions(10, "? " + line + "\n- a\n+ " + line + "\n"), "t", source, error))
        << error;
}

TEST(QgenWriter, ScrambledValuesStayBelowTheNextValue) {
    // Many seeds are tried because the noise varies the stored value within its step. The largest
    // values matter most, as they must still fit 16 bits: 70 x 373 = 26110, and key 5 of question
    // 70 is 5 x 4941 = 24705.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        qgen::Noise noise(seed);
        int16_t stored = 0;
        ASSERT_TRUE(qgen::ScrambleCount(70, noise, stored));
        EXPECT_EQ(control::TestUnscrambleCount(stored), 70);
        // The index counts from 0: 69 is the last question a file may hold, with the divisor 70 x
        // 70 + 41 = 4941.
        ASSERT_TRUE(qgen::ScrambleOption(5, 69, noise, stored));
        EXPECT_EQ(control::TestUnscrambleOption(stored, 69), 5);
        ASSERT_TRUE(qgen::ScrambleOption(1, 0, noise, stored));
        EXPECT_EQ(control::TestUnscrambleOption(stored, 0), 1);
        // Packed as 10 x 100 + 9 x 10 + 9 = 1099. 1099 x 29 = 31871, and even with the largest
        // noise, 28, the result 31899 stays below 32767.
        ASSERT_TRUE(qgen::ScrambleThresholds({10, 9, 9}, noise, stored));
        auto t = control::TestUnscrambleThresholds(stored);
        // Packs the three numbers again, so one comparison covers them all.
        EXPECT_EQ(t.excellent * 100 + t.good * 10 + t.satisfactory, 1099);
    }
}

TEST(QgenWriter, WritesAFileTheReaderTakesAndTheCheckCatchesChanges) {
    qgen::QuestionSource source;
    std::string error, file;
    // 70 questions is the largest count accepted, so the build and the check run over the full
    // table.
    ASSERT_TRUE(qgen::SourceParse(Questions(70), "t", source, error)) << error;
    ASSERT_TRUE(qgen::QuestionFileBuild(source, 7, file, error)) << error;
    EXPECT_TRUE(qgen::QuestionFileCheck(file, source, error)) << error;

    source.questions[69].right = 1;  // the file still says 2
    EXPECT_FALSE(qgen::QuestionFileCheck(file, source, error));
    // The message counts questions from 1, so index 69 is reported as question 70.
    EXPECT_NE(error.find("question 70"), std::string::npos) << error;
    // The key is put back first, so that the changed option text is the one difference left for
    // the next check.
    source.questions[69].right = 2;
    source.questions[3].options[1][0] = "x";
    EXPECT_FALSE(qgen::QuestionFileCheck(file, source, error));
    EXPECT_FALSE(qgen::QuestionFileCheck(file.substr(0, file.size() - 2), source, error));
}

}  // namespace

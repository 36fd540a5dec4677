// Thousands of mutated question files: the reader must neither crash nor step past its tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "answer_options.h"
#include "fixtures.h"
#include "grade.h"
#include "question_draw.h"
#include "question_file.h"
#include "random.h"

namespace {

using control::QuestionBank;

// A fixed generator of its own, so the mutations are the same on every run.
class Mutator {
public:
    // The seed must not be 0: shifts and exclusive ors would keep the state at 0 for good.
    explicit Mutator(uint32_t seed) : state_(seed) {}
    // Gives a number from 0 to limit - 1. A limit of 0 returns 0 instead of dividing by it, though
    // the state still moves on.
    uint32_t Next(uint32_t limit) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return limit == 0 ? 0 : state_ % limit;
    }
    char Byte() {
        static const char interesting[] = {'\n', '\r', ' ',  '\t',   '-',    '+',
                                           '0',  '9',  '\0', '\x1A', '\xFF', '\x80'};
        // Half of the bytes come from those that mean something to the reader, such as line ends,
        // signs and digits. The array has no terminator, so sizeof counts just its 12 entries.
        if (Next(2) == 0) return interesting[Next(sizeof interesting)];
        return static_cast<char>(Next(256));
    }
    std::string Number() {
        // Values at the reader's limits: 26110 and 26483 are the counts 70 and 71, 252 and 29646
        // the first values past key 5 for questions 0 and 69.
        static const char* numbers[] = {"0",     "-1",   "32767", "-32768", "32768", "26110", "26483",
                                        "99999", "4941", "29646", "252",    "373",   "-373",  "000000000001"};
        return numbers[Next(sizeof numbers / sizeof numbers[0])];
    }
    // Makes one to six edits, each on the result of the one before.
    void Mutate(std::string& s) {
        uint32_t edits = 1 + Next(6);
        for (uint32_t e = 0; e < edits; ++e) {
            // `pos` may equal the size, which insert, erase and substr accept as the end of the
            // string; a larger value would make them throw.
            uint32_t pos = Next(static_cast<uint32_t>(s.size()) + 1);
            switch (Next(8)) {
                case 0:  // overwrite a byte
                    // The end is no byte to overwrite, so the position is wrapped into the string,
                    // and an empty string is left alone.
                    if (!s.empty()) s[pos % s.size()] = Byte();
                    break;
                case 1:  // insert bytes
                    s.insert(pos, 1 + Next(4), Byte());
                    break;
                case 2:  // delete a run
                    s.erase(pos, 1 + Next(40));
                    break;
                case 3:  // cut the file
                    s.resize(pos);
                    break;
                case 4:  // a number where a number may be read
                    s.insert(pos, Number() + (Next(2) ? "\n" : " "));
                    break;
                case 5: {  // repeat a run
                    uint32_t len = Next(200);
                    // substr stops at the end of the string, so a run near the end is just
                    // shorter.
                    std::string run = s.substr(pos, len);
                    s.insert(pos, run);
                    break;
                }
                case 6:  // a long line
                    s.insert(pos, std::string(50 + Next(100), 'W'));
                    break;
                default:  // replace the leading count
                    // Drops one to five leading characters. For "1119" four remove exactly the
                    // count, fewer leave digits stuck to the new number, and five take its line
                    // end too. The minimum keeps substr inside a short string.
                    s = Number() + s.substr(std::min<std::size_t>(s.size(), 1 + Next(5)));
                    break;
            }
        }
    }

private:
    uint32_t state_;
};

// Checks what must hold for a bank after any input, then uses it as a test run would: draw, move
// the highlight, grade. A failed assertion leaves this function but not its caller, which has to
// ask for it.
void CheckBank(QuestionBank& bank, control::QuestionFileStatus status) {
    ASSERT_NE(status, control::QuestionFileStatus::MISSING);
    ASSERT_GE(bank.count, 0);
    ASSERT_LE(bank.count, control::QUESTION_SLOTS);
    if (status == control::QuestionFileStatus::SHORT) {
        ASSERT_EQ(bank.count, 0);
    }
    for (int line = 0; line < control::BANK_LINES; ++line) {
        const auto& text = bank.lines[line];
        // The terminator must lie within the line's own LINE_WIDTH + 1 bytes, or reading the text
        // would run on into the next line.
        ASSERT_NE(std::memchr(text.data(), '\0', control::LINE_WIDTH + 1), nullptr) << line;
        if (line >= bank.count * control::LINES_PER_QUESTION) {
            ASSERT_EQ(text[0], '\0') << line;
        }
    }
    for (int q = 0; q < control::QUESTION_SLOTS; ++q) {
        int key = bank.correctOption[q];
        if (q >= bank.count) {
            ASSERT_EQ(key, 0);
            continue;
        }
        ASSERT_GE(key, 0);
        // A key is 0 or names an option that is present.
        ASSERT_LE(key, control::TestOptionCount(bank, q));
    }
    int usable = control::TestCountUsable(bank);
    control::QuestionChoice chosen{};
    // Seeding from the bank itself makes the draw depend on this file alone and not on the
    // mutations before it.
    pc::srand(static_cast<uint32_t>(usable) * 7919u);
    bool drawn = control::TestDrawQuestions(bank, chosen);
    // The draw must succeed exactly when there are enough usable questions.
    ASSERT_EQ(drawn, usable >= control::QUESTIONS_PER_TEST);
    if (!drawn) return;
    std::set<int> seen;
    for (int q : chosen) {
        ASSERT_TRUE(control::TestQuestionUsable(bank, q));
        // insert reports false for a question already drawn.
        ASSERT_TRUE(seen.insert(q).second);
        int n = 0;
        for (int step = 0; step < 7; ++step) {
            // Steps 2 and 5 go up, the other five down. With two options the highlight runs 1, 0,
            // 1, 0, 1, 0, 1, so it wraps in both directions.
            n = control::TestStepOption(bank, q, n, step % 3 == 2);
            ASSERT_GE(n, 0);
            ASSERT_LT(n, control::TestOptionCount(bank, q));
        }
    }
    // The result is not looked at: the call must merely cope with whatever thresholds the mutated
    // file gave.
    control::TestGrade(static_cast<int>(seen.size()), bank.thresholds);
}

TEST(QuestionFileMutation, MutatedFilesNeverBreakTheReader) {
    const std::vector<std::string> seeds = {fixtures::ThreeQuestions(), fixtures::ThreeQuestions("\r\n"),
                                            fixtures::TwelveQuestions()};
    auto bank = std::make_unique<QuestionBank>();
    Mutator mutator(20240611u);
    int loaded = 0, refused = 0, drawable = 0;
    for (int i = 0; i < 20000; ++i) {
        // Each round starts from an untouched seed, so damage does not pile up over the rounds.
        std::string text = seeds[i % seeds.size()];
        mutator.Mutate(text);
        // an exact-size heap copy, so a read past the end is caught by the address sanitizer
        std::vector<char> exact(text.begin(), text.end());
        auto status = control::TestParseQuestionFile(std::string_view(exact.data(), exact.size()), *bank);
        (status == control::QuestionFileStatus::LOADED ? loaded : refused)++;
        if (status == control::QuestionFileStatus::LOADED && control::TestCountUsable(*bank) >= 10)
            ++drawable;
        CheckBank(*bank, status);
        // Stops at the first broken bank and names the round, which is enough to repeat it, since
        // the mutator's seed is fixed.
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "mutation " << i;
            return;
        }
    }
    // the mutations reach both sides of the reader
    EXPECT_GT(loaded, 1000);
    EXPECT_GT(refused, 1000);
    // Without enough drawable banks the second half of CheckBank would hardly run, and the test
    // would still pass.
    EXPECT_GT(drawable, 100);
}

}  // namespace

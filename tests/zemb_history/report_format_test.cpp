// The text of a block in the results report, byte for byte.
#include "zemb/play/report_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "history_fixture.h"
#include "zemb/game.h"
#include "zemb/screens.h"

namespace zhtest {
namespace {

// A number right-aligned in 8 columns (wider numbers keep all their digits).
std::string Field(long n) {
    std::string digits = std::to_string(n);
    return digits.size() >= 8 ? digits : std::string(8 - digits.size(), ' ') + digits;
}

class ReportFormatTest : public HistoryTest {
protected:
    // Turn k (from 1) of the block in slot first + k - 1: even rows row x 100 + k + 0.25, odd rows
    // -(row x 100 + k) - 0.75; printed as row x 100 + k and -(row x 100 + k + 1).
    void FillBlock(int firstSlot, int turns) {
        for (int row = 0; row < 58; ++row) {
            for (int k = 1; k <= turns; ++k) {
                const float base = static_cast<float>(row * 100 + k);
                session.HistoryTable[row][firstSlot + k - 1] = row % 2 == 0 ? base + 0.25f : -base - 0.75f;
            }
        }
    }
    static long Printed(int row, int k) { return row % 2 == 0 ? row * 100L + k : -(row * 100L + k + 1); }

    static std::string Header(const char* configName, int block) {
        return "\n------------------------------------------------------------------\n"
               " файл конфигурации: " +
               std::string(configName) +
               "\n                     Результаты игры в блоке  N: " + std::to_string(block) + " \n\n";
    }
    static std::string Group(int from, int to) {
        std::string s = "\n  номера партий:\t";
        for (int k = from; k <= to; ++k) s += Field(k);
        s += "\n";
        for (int row = 0; row < 58; ++row) {
            s += "\n";
            s += zemb::HISTORY_CAPTIONS[static_cast<std::size_t>(row)];
            for (int k = from; k <= to; ++k) s += Field(Printed(row, k));
        }
        return s + "\n\n";
    }
};

TEST_F(ReportFormatTest, SevenTurnsGiveTwoGroups) {
    Blocks({7});
    FillBlock(1, 7);
    const std::string text = zemb::ResultsFormatBlock(session, 1);
    EXPECT_EQ(text, Header("базовый вариант", 1) + Group(1, 5) + Group(6, 7));
    // The first lines literally.
    const std::string start =
        "\n------------------------------------------------------------------\n"
        " файл конфигурации: базовый вариант\n"
        "                     Результаты игры в блоке  N: 1 \n\n"
        "\n  номера партий:\t       1       2       3       4       5\n"
        "\n производство т1               1       2       3       4       5"
        "\n производство т2            -102    -103    -104    -105    -106"
        "\n производство т3             201     202     203     204     205";
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_NE(text.find("\n запасы на складах т3      -5707   -5708\n\n"), std::string::npos);
}

TEST_F(ReportFormatTest, LaterBlockAndItsConfigurationName) {
    // Block 1: slots 0-3; block 2: opening in slot 4, turns 1-12 in slots 5-16.
    Blocks({3, 12});
    FillBlock(5, 12);
    std::strcpy(session.configName.data(), "kurs2.fki");
    EXPECT_EQ(zemb::ResultsFormatBlock(session, 2),
              Header("kurs2.fki", 2) + Group(1, 5) + Group(6, 10) + Group(11, 12));
}

TEST_F(ReportFormatTest, WideAndZeroValues) {
    Blocks({1});
    session.HistoryTable[40][1] = 123456792.0f;
    session.HistoryTable[36][1] = -1234567.0f;
    const std::string text = zemb::ResultsFormatBlock(session, 1);
    EXPECT_NE(text.find("\n основные фонды (всего) 123456792\n"), std::string::npos);
    EXPECT_NE(text.find("\n прибыль                -1234567\n"), std::string::npos);
    EXPECT_NE(text.find("\n налог                         0\n"), std::string::npos);
}

// Each row of the report carries the caption the history table shows for that indicator.
TEST_F(ReportFormatTest, RowsCarryTheHistoryTablesCaptions) {
    Blocks({2});
    FillBlock(1, 2);
    // The table's three pages: rows 0-19, 20-39, 40-57 from screen row 3, captions from column 2.
    Script({K(pc::keyword::PGDN), K(pc::keyword::PGDN), K(pc::keyword::ESC)});
    zemb::HistoryShowTable(session);
    std::vector<std::string> shown;
    for (int page = 0; page < 3; ++page) {
        const Cells& screen = frontEnd->waits.at(static_cast<std::size_t>(page));
        for (int line = 0; line < (page < 2 ? 20 : 18); ++line)
            shown.push_back(pctest::TrimEnd(Row(screen, 3 + line, 2, 26)));
    }
    ASSERT_EQ(shown.size(), 58u);
    // The report's rows: the caption, then a field of 8 for each of the two turns.
    const std::string text = zemb::ResultsFormatBlock(session, 1);
    std::size_t at = text.find("\n  номера партий:");
    ASSERT_NE(at, std::string::npos);
    at = text.find('\n', at + 1) + 1;
    for (int row = 0; row < 58; ++row) {
        ASSERT_EQ(text[at], '\n') << row;
        const std::size_t end = text.find('\n', at + 1);
        const std::string line = text.substr(at + 1, end - at - 1);
        ASSERT_GT(line.size(), 16u) << row;
        EXPECT_EQ(pctest::TrimEnd(line.substr(0, line.size() - 16)), shown[static_cast<std::size_t>(row)])
            << "row " << row;
        EXPECT_EQ(line.substr(line.size() - 16), Field(Printed(row, 1)) + Field(Printed(row, 2))) << row;
        at = end;
    }
}

TEST_F(ReportFormatTest, ABlockWithoutTurnsHasItsHeaderOnly) {
    Blocks({2, 0});
    EXPECT_EQ(zemb::ResultsFormatBlock(session, 2), Header("базовый вариант", 2));
}

}  // namespace
}  // namespace zhtest

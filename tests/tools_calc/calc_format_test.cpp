// The display text of values and the arithmetic of R op E.
#include <gtest/gtest.h>

#include <vector>

#include "calc.h"

namespace {

// A value and the exact text expected for it, without the padding of the display.
struct FormatCase {
    double value;
    const char* text;
};

// The text has at most 14 characters after the sign, and the excess is cut off, not rounded. 1.0 /
// 3 keeps "0." and twelve digits; 1234567890123.5 is cut to "1234567890123." and then loses its
// bare point. Very small values can therefore show only zeros.
const std::vector<FormatCase> kFormatCases = {
    {0, "0"},
    {-0.0, "0"},
    {5, "5"},
    {-5, "-5"},
    {2.5, "2.5"},
    {1.0 / 3, "0.333333333333"},
    {-1.0 / 3, "-0.333333333333"},  // 14 characters after the sign
    {99999999999999.0, "99999999999999"},
    {1234567890123.5, "1234567890123"},  // a point in the 14th place goes too
    {123456789012.25, "123456789012.2"},
    {0.0001, "0.0001"},    // %.14g keeps this plain
    {0.00001, "0.00001"},  // 1e-05 written out
    {1.25e-05, "0.0000125"},
    {-1.25e-05, "-0.0000125"},
    {3.5e-10, "0.00000000035"},
    {1.0 / 3000000, "0.000000333333"},
    {7.8886090522101e-31, "0.000000000000"},
};

class CalcFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CalcFormatTest, Text) {
    EXPECT_EQ(tools::CalcFormatValue(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, CalcFormatTest, ::testing::ValuesIn(kFormatCases));

// One operation on R and E. On an error r must keep its old value, so those rows repeat r as the
// result.
struct OperationCase {
    double r;
    double e;
    int16_t op;
    int16_t error;
    double result;  // R afterwards (unchanged on an error)
};

using namespace tools;

// Rows stand in pairs around each limit. 9999999 * 9999999 has 14 digits and fits, while 99999999
// * 9999999 has 15 and overflows. Division turns results below 1e-12 into 0, but a power keeps
// them, as 0.5 to the 100th shows. A negative base is refused even with a whole exponent, and zero
// to a negative power gives 0 without an error.
const std::vector<OperationCase> kOperationCases = {
    {2, 3, CALC_OP_ADD, CALC_ERR_NONE, 5},
    {CALC_LIMIT, 1, CALC_OP_ADD, CALC_ERR_OVERFLOW, CALC_LIMIT},
    {-CALC_LIMIT, 1, CALC_OP_SUB, CALC_ERR_OVERFLOW, -CALC_LIMIT},
    {CALC_LIMIT, 0, CALC_OP_SUB, CALC_ERR_NONE, CALC_LIMIT},
    {0, 1e300, CALC_OP_MUL, CALC_ERR_NONE, 0},
    {99999999, 9999999, CALC_OP_MUL, CALC_ERR_OVERFLOW, 99999999},
    {9999999, 9999999, CALC_OP_MUL, CALC_ERR_NONE, 99999980000001.0},
    {5, 0, CALC_OP_DIV, CALC_ERR_DIVIDE_BY_ZERO, 5},
    {0, 0, CALC_OP_DIV, CALC_ERR_DIVIDE_BY_ZERO, 0},
    {10, 1e-14, CALC_OP_DIV, CALC_ERR_OVERFLOW, 10},
    {1e-13, 1, CALC_OP_DIV, CALC_ERR_NONE, 0},  // below 1e-12
    {1e-11, 1, CALC_OP_DIV, CALC_ERR_NONE, 1e-11},
    {0, 0, CALC_OP_POWER, CALC_ERR_ZERO_POWER_ZERO, 0},
    {0, -3, CALC_OP_POWER, CALC_ERR_NONE, 0},
    {-2, 2, CALC_OP_POWER, CALC_ERR_NEGATIVE_BASE, -2},
    {1, 1e9, CALC_OP_POWER, CALC_ERR_NONE, 1},
    {2, 10, CALC_OP_POWER, CALC_ERR_NONE, 1024},
    {2, -10, CALC_OP_POWER, CALC_ERR_NONE, 0.0009765625},
    {10, 13, CALC_OP_POWER, CALC_ERR_NONE, 1e13},
    {10, 14, CALC_OP_POWER, CALC_ERR_OVERFLOW, 10},
    {0.1, -15, CALC_OP_POWER, CALC_ERR_OVERFLOW, 0.1},
    {0.5, 100, CALC_OP_POWER, CALC_ERR_NONE, 7.888609052210118e-31},  // small, no overflow
    {2, -5000, CALC_OP_POWER, CALC_ERR_NONE, 0},
    {0.5, 2000, CALC_OP_POWER, CALC_ERR_NONE, 0},            // underflows to 0
    {1.000000000001, 0.5, CALC_OP_POWER, CALC_ERR_NONE, 1},  // just above 1: taken as 1
    {4, 0.5, CALC_OP_POWER, CALC_ERR_NONE, 2},
};

class CalcOperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(CalcOperationTest, Result) {
    const OperationCase& c = GetParam();
    // The state is global, so an error or operand from the previous row would otherwise carry
    // over.
    calcState = CalcState{};
    calcState.r = c.r;
    calcState.e = c.e;
    EXPECT_EQ(CalcApplyOperation(c.op), c.error);
    // The error code is both returned and kept in the state; the two must agree.
    EXPECT_EQ(calcState.error, c.error);
    // This compares within 4 units in the last place, so a result of 1e-13 left in place of 0
    // would still fail.
    EXPECT_DOUBLE_EQ(calcState.r, c.result) << c.r << " op " << c.op << " " << c.e;
}

INSTANTIATE_TEST_SUITE_P(Operations, CalcOperationTest, ::testing::ValuesIn(kOperationCases));

// Fills the entry fields as typing would and checks the number read from them. An empty entry
// gives 0, and a point at either end is accepted.
TEST(CalcParseEntryTest, DigitsPointAndSign) {
    struct Case {
        const char* entry;
        // Index of the point within the entry, or -1 without one. For "12.5" it is 2, for ".25" it
        // is 0.
        int16_t point;
        // The sign is kept apart from the characters: ".25" with -1 gives -0.25.
        int16_t sign;
        double value;
    };
    for (const Case& c : std::vector<Case>{{"", -1, 1, 0},
                                           {"1024", -1, 1, 1024},
                                           {"12.5", 2, 1, 12.5},
                                           {".25", 0, -1, -0.25},
                                           {"7.", 1, 1, 7},
                                           {"99999999999999", -1, -1, -99999999999999.0}}) {
        calcState = CalcState{};
        // The count includes the point, so "12.5" has 4. The loop below copies just these
        // characters, without a terminator.
        calcState.count = static_cast<int16_t>(std::char_traits<char>::length(c.entry));
        for (int i = 0; i < calcState.count; ++i) calcState.entry[static_cast<std::size_t>(i)] = c.entry[i];
        calcState.pointPos = c.point;
        calcState.sign = c.sign;
        EXPECT_DOUBLE_EQ(CalcParseEntry(), c.value) << c.entry;
        // The parsed value is also left in e, where CalcApplyOperation takes its second operand.
        EXPECT_DOUBLE_EQ(calcState.e, c.value);
    }
}

}  // namespace

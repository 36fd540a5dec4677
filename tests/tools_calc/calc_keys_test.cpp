// The calculator driven by keys: what the display shows after a sequence.
#include <string>
#include <vector>

#include "all_profiles.h"
#include "calc_fixture.h"

namespace calctest {
namespace {

struct KeyCase {
    const char* keys;
    const char* value;  // the display's value when the closing Esc is awaited
    const char* marks;  // the operator and memory cells then (nullptr: not checked)
};

const std::string STORE_MARK = "\x1AM";
const std::string RECALL_MARK = "M\x1A";

// Worked out by hand from the rules of the keys.
const std::vector<KeyCase> kKeyCases = {
    {"", "0", "  "},
    {"2+3=", "5", "= "},
    {"2+3==", "8", "= "},
    {"7+=", "14", "= "},
    {"7+==", "21", "= "},    // a further Enter repeats + 7
    {"2+3*4=", "20", "= "},  // 2+3 is applied by the *
    {"2+3+", "5", "+ "},
    {"9-4=", "5", nullptr},
    {"3-8=", "-5", nullptr},
    {"6*7=", "42", nullptr},
    {"10/4=", "2.5", nullptr},
    {"2^10=", "1024", "= "},
    {"2^10~=", "0.0009765625", "= "},
    {"2^", "2", "C "},
    {"2^+3=", "8", nullptr},     // operators are ignored before the exponent
    {"2+3=^2=", "25", nullptr},  // a result raised to a power
    {"2+3=+4=", "9", nullptr},   // a result carried into the next operation
    {"2+3=4=", "4", nullptr},    // a digit after a result starts afresh
    {"9^0.5=", "3", nullptr},
    {"1^99999=", "1", nullptr},
    {"0^5=", "0", nullptr},
    {"0.5^10=", "0.0009765625", nullptr},
    {"0.5^100=", "0.000000000000", nullptr},  // small, not an overflow
    {"2^100~=", "0.000000000000", nullptr},   // 2 to the power -100: small as well
    {"2^46=", "70368744177664", nullptr},
    {"1.00000000001^0.01=", "1", nullptr},  // 1.0000000000001 is taken as 1
    {"1.0000001^0.01=", "1.000000001", nullptr},
    {"1/3=", "0.333333333333", nullptr},
    {"2/3=", "0.666666666666", nullptr},
    {"1/7=", "0.142857142857", nullptr},
    {"2469135780247/2=", "1234567890123", nullptr},  // the point in the 14th place is cut
    {"1/80000=", "0.0000125", nullptr},              // 1.25e-05 written out
    {"1~/80000=", "-0.0000125", nullptr},
    {"1/3000000=", "0.000000333333", nullptr},
    {"1/1000000/100000=", "0.00000000001", nullptr},
    {"1/10000000/1000000=", "0", nullptr},           // below 1e-12 becomes 0
    {"0*5~=", "0", nullptr},                         // no "-0"
    {"123456789012345", "12345678901234", nullptr},  // the 15th character is refused
    {"1234567890123.5", "1234567890123.", nullptr},
    {"99999999999999+0=", "99999999999999", nullptr},
    {"1.2.3", "1.23", nullptr},  // one point only
    {".5+.25=", "0.75", nullptr},
    {"5~", "-5", nullptr},
    {"5~~", "5", nullptr},
    {"5~+3=", "-2", nullptr},
    {"123<", "12", nullptr},
    {"1.5<<.25=", "1.25", nullptr},  // the point erased may be typed again
    {"<<5", "5", nullptr},
    {"2+3=<", "5", nullptr},       // a result is not edited
    {"12+345+<", "357", nullptr},  // nor a value shown after an operator
    {"2+3D", "0", "  "},
    {"2+3D4=", "4", nullptr},
    {"2x+y3=", "5", nullptr},  // other keys are ignored
    // Memory: store, recall, sign of the recalled value.
    {"5S", "5", STORE_MARK.c_str()},
    {"R", "0", RECALL_MARK.c_str()},  // the memory is 0 at every opening
    {"5SD3+R=", "8", nullptr},
    {"5SD3+R~=", "-2", nullptr},
    {"5SDR", "5", RECALL_MARK.c_str()},
    {"5SDR~", "-5", nullptr},
    {"5SDR+1=", "6", nullptr},
    {"5SDR~+1=", "-4", nullptr},
    {"5S7", "7", "  "},                  // a digit after a store starts afresh
    {"2+3+S", "5", STORE_MARK.c_str()},  // stores R
    {"2+3+SDR=", "5", nullptr},          // recalled into a fresh calculation
    {"4SD2+3R=", "6", nullptr},          // recalled while typing: 2 + 4
    {"4SD2+3=+R=", "9", nullptr},        // recalled after a result and an operator: 5 + 4
    {"4SD2+3=R+1=", "5", nullptr},       // recalled in place of a result: 4 + 1
    {"2^4SD3^R=", "81", nullptr},        // recalled as the exponent
    {"3~SD2+R=", "-1", nullptr},
};

class CalcKeysTest : public CalcTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CalcKeysTest, ShowsValue) {
    const KeyCase& c = GetParam();
    const std::string display = Final(c.keys);
    ASSERT_EQ(display.size(), static_cast<std::size_t>(tools::CALC_DISPLAY_CELLS));
    EXPECT_EQ(DisplayValue(display), c.value) << "keys " << c.keys << " display [" << display << "]";
    if (c.marks != nullptr) {
        EXPECT_EQ(DisplayMarks(display), c.marks) << "keys " << c.keys;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, CalcKeysTest, ::testing::ValuesIn(kKeyCases));

struct ErrorCase {
    const char* keys;
    int16_t error;
};

const std::vector<ErrorCase> kErrorCases = {
    {"0^0=", tools::CALC_ERR_ZERO_POWER_ZERO},
    {"5/0=", tools::CALC_ERR_DIVIDE_BY_ZERO},
    {"2~^2=", tools::CALC_ERR_NEGATIVE_BASE},
    {"99999999*9999999=", tools::CALC_ERR_OVERFLOW},
    {"99999999999999+1=", tools::CALC_ERR_OVERFLOW},
    {"99999999999999~-1=", tools::CALC_ERR_OVERFLOW},
    {"99999999999999/.1=", tools::CALC_ERR_OVERFLOW},
    {"2^47=", tools::CALC_ERR_OVERFLOW},
    {"0.5^47~=", tools::CALC_ERR_OVERFLOW},  // 2 to the power 47
    {"10^14=", tools::CALC_ERR_OVERFLOW},
    {"5/0+", tools::CALC_ERR_DIVIDE_BY_ZERO},  // applied by an operator key
};

class CalcErrorTest : public CalcTest, public ::testing::WithParamInterface<ErrorCase> {};

// The message stands until a key is pressed; that key then acts (Esc closes).
TEST_P(CalcErrorTest, ShowsMessageUntilKey) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(Final(c.keys), tools::CALC_ERROR_MESSAGES[static_cast<std::size_t>(c.error)])
        << "keys " << c.keys;
}

INSTANTIATE_TEST_SUITE_P(Errors, CalcErrorTest, ::testing::ValuesIn(kErrorCases));

TEST_F(CalcTest, EnterTwiceShowsFiveThenEight) {
    const std::vector<std::string> displays = Run("2+3==");
    ASSERT_EQ(displays.size(), 6u);  // before each of the six keys
    EXPECT_EQ(DisplayValue(displays[0]), "0");
    EXPECT_EQ(DisplayValue(displays[1]), "2");
    EXPECT_EQ(DisplayMarks(displays[2]), "+ ");
    EXPECT_EQ(DisplayValue(displays[3]), "3");
    EXPECT_EQ(DisplayValue(displays[4]), "5");
    EXPECT_EQ(DisplayValue(displays[5]), "8");
}

TEST_F(CalcTest, AfterAnErrorTheCalculatorStartsAgain) {
    const std::vector<std::string> displays = Run("5/0=7+1=");
    ASSERT_GE(displays.size(), 2u);
    EXPECT_EQ(displays[displays.size() - 5], tools::CALC_ERROR_MESSAGES[1]);
    EXPECT_EQ(DisplayValue(displays.back()), "8");
}

TEST_F(CalcTest, ErrorSoundsToneExceptInTheInvestmentGame) {
    Run("5/0=");
    EXPECT_EQ(frontEnd->Tones(), (std::vector<unsigned>{100, 0}));
    Use(kvl::kFrameworkSettings, kvl::kCalcSettings);
    Run("5/0=");
    EXPECT_TRUE(frontEnd->Tones().empty());
}

// The memory survives a recall in the middle of a calculation and is cleared at the next opening.
TEST_F(CalcTest, RecallLeavesMemory) {
    Run("4SD2+3R");
    EXPECT_EQ(tools::calcState.m, 4.0);
    Run("2+3=R");
    EXPECT_EQ(tools::calcState.m, 0.0);
    Run("7S2+3=+R~");
    EXPECT_EQ(tools::calcState.m, 7.0);
}

}  // namespace
}  // namespace calctest

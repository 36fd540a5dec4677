// The title screen: random draws and the state it leaves, its pauses, the keys that cut it short,
// the snow and its melt.
#include "all_profiles.h"
#include "title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "scripted_frontend.h"
#include "title_fixture.h"

namespace {

using pc::AdapterKind;
using titletest::StateAfter;

struct Rect {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

std::vector<uint8_t> Page(int page) {
    const uint8_t* p = pc::GraphicsPage(page);
    return {p, p + (pc::getmaxx() + 1) * (pc::getmaxy() + 1)};
}

const uint8_t* ShownPixels() {
    const pc::GraphicsFrame* frame = pc::ShownGraphics();
    return frame != nullptr ? frame->pixels : nullptr;
}

// The snow of the first `count` draws from the seed, drawn on a page of colour 0.
std::vector<uint8_t> ExpectedSnow(int count, int width, int height, int colors) {
    std::vector<uint8_t> page(width * height, 0);
    titletest::Lcg g{tools::TITLE_SEED};
    for (int i = 0; i < count; ++i) {
        const int x = (width - 1) * g.Next() / 32768 + 1;
        const int y = (height - 1) * g.Next() / 32768 + 1;
        const int c = colors * g.Next() / 32768;
        page[y * width + x] = static_cast<uint8_t>(c);
    }
    return page;
}

class TitleTest : public ::testing::Test {
protected:
    void TearDown() override { titletest::CloseGameGraphics(); }
};

// ---- The games' records ----

TEST(TitleGamesTest, RecordsFollowTheTableOfVariants) {
    using tools::TitleVariant;
    using tools::TitleVgaPause;
    struct Row {
        const tools::TitleGame* game;
        TitleVariant variant;
        bool flush;
        TitleVgaPause pause;
        bool wholeSeconds;
    };
    const Row rows[] = {
        {&zemb::kTitle, TitleVariant::A, true, TitleVgaPause::None, false},
        {&kvl::kTitle, TitleVariant::A, false, TitleVgaPause::BeforeMelt, true},
        {&dorv::kTitle, TitleVariant::B, true, TitleVgaPause::AfterMelt, false},
        {&qem::kTitle, TitleVariant::B, false, TitleVgaPause::AfterMelt, false},
        {&klint::kTitle, TitleVariant::A, false, TitleVgaPause::BeforeMelt, false},
        {&tev::kTitle, TitleVariant::B, false, TitleVgaPause::AfterMelt, false},
        {&yal::kTitle, TitleVariant::A, false, TitleVgaPause::BeforeMelt, false},
        {&nelb::kTitle, TitleVariant::A, false, TitleVgaPause::BeforeMelt, false},
        {&firma::kTitle, TitleVariant::A, false, TitleVgaPause::BeforeMelt, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.game->variant, r.variant) << r.game->title;
        EXPECT_EQ(r.game->flushKeyboard, r.flush) << r.game->title;
        EXPECT_EQ(r.game->vgaPause, r.pause) << r.game->title;
        EXPECT_EQ(r.game->wholeSeconds, r.wholeSeconds) << r.game->title;
        // Every title fits inside the frames: 32 pixels a letter on EGA, 16 on CGA.
        const int letters = static_cast<int>(std::strlen(r.game->title));
        EXPECT_LE(r.game->egaTitleX[1] + 32 * letters, 614) << r.game->title;
        EXPECT_LE(r.game->cgaTitleX[1] + 16 * letters, 308) << r.game->title;
    }
    EXPECT_STREQ(dorv::kTitle.title, "ДОРВАЛЬ");
    EXPECT_EQ(dorv::kTitle.cgaTitleX, (std::array<int, 2>{11, 13}));
    EXPECT_EQ(dorv::kTitle.egaTitleX, (std::array<int, 2>{15, 18}));
    EXPECT_STREQ(qem::kTitle.title, "М О К С Т А Р");
    EXPECT_STREQ(tev::kTitle.title, "ТЕВАРИЯ");
}

// ---- A whole title: the random state left behind and the pauses ----

struct WholeCase {
    const char* name;
    AdapterKind adapter;
    const tools::TitleGame* game;
    int snow;          // pixels of snow and of melt; 0: none (the random state is left alone)
    uint64_t delayMs;  // the Part's pauses plus our pace (snow and melt 1000 ms each, zoom 25 ms a step)
};

const WholeCase WHOLE_CASES[] = {
    // 3 x 1000 after the initials, the slide 20 x 120 ms, snow and melt.
    {"vga_enterprise_A_no_pause", AdapterKind::Vga, &zemb::kTitle, 6000, 3000 + 2400 + 2000},
    // ... and the VGA pause before the melt; the investment game's whole second.
    {"vga_investment_A", AdapterKind::Vga, &kvl::kTitle, 6000, 3000 + 2400 + 2000 + 1000},
    {"vga_demand_A", AdapterKind::Vga, &klint::kTitle, 6000, 3000 + 2400 + 2000 + 1000},
    // Variant B: 5 initials x 8 zoom steps, the VGA pause after the melt.
    {"vga_market_B", AdapterKind::Vga, &dorv::kTitle, 6000,
     3000 + 1000 + 2400 + 2000 + 1000},
    // EGA: the slide 20 x 70 ms, no pause.
    {"ega_demand_A", AdapterKind::Ega, &klint::kTitle, 6000, 3000 + 1400 + 2000},
    {"ega_accounting_B", AdapterKind::Ega, &qem::kTitle, 6000, 3000 + 1000 + 1400 + 2000},
    // CGA: 5000 pixels.
    {"cga_competition_A", AdapterKind::Cga, &nelb::kTitle, 5000, 3000 + 2000},
    {"cga_auction_B", AdapterKind::Cga, &tev::kTitle, 5000, 3000 + 2000},
    // The alternate display: the initials and the words only.
    {"alt_manager_A", AdapterKind::Alt, &firma::kTitle, 0, 3000},
    {"alt_auction_B", AdapterKind::Alt, &tev::kTitle, 0, 3000 + 1000},
};

class TitleWholeTest : public TitleTest, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(TitleWholeTest, DrawsAndPauses) {
    const WholeCase& c = GetParam();
    const int driver = titletest::OpenGameGraphics(c.adapter);
    pctest::ScriptedFrontEnd* front = pctest::UseScript({pctest::Pause(100'000'000)});
    pc::srand(4242);
    tools::TitleShow(*c.game, driver);
    // Seeded 1958 for the snow and again for the melt, three draws a pixel: the state after the
    // melt's 3n draws.
    if (c.snow > 0) {
        EXPECT_EQ(pc::RandomState(), StateAfter(1958, 3 * c.snow));
    } else {
        EXPECT_EQ(pc::RandomState(), 4242u);
    }
    EXPECT_EQ(front->DelayedMs(), c.delayMs);
    EXPECT_TRUE(pc::GraphicsShown());
    titletest::Shot(std::string("title_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Games, TitleWholeTest, ::testing::ValuesIn(WHOLE_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TitleTest, InvestmentGameWaitsWholeSeconds) {
    // Same pauses as the demand game, only as sleep(1): the total is the same.
    for (const auto* game : {&kvl::kTitle, &klint::kTitle}) {
        const int driver = titletest::OpenGameGraphics(AdapterKind::Vga);
        pctest::ScriptedFrontEnd* front = pctest::UseScript({pctest::Pause(100'000'000)});
        tools::TitleShow(*game, driver);
        EXPECT_EQ(front->DelayedMs(), 8400u);
    }
}

// ---- The picture after the melt: no snow is left where the picture draws nothing ----

int TitleWidth(const tools::TitleGame& game) {
    return static_cast<int>(std::strlen(game.title));
}

std::vector<Rect> EgaPictureBoxes(const tools::TitleGame& game) {
    return {
        {37, 29, 101, 93},                                              // the emblem at the end of its slide
        {105, 97, 549, 187},                                            // ТАЛЕМ, size 11
        {199, 199, 401, 221},                                           // the rules
        {28, 249, 237, 265},                                            // " ДЕЛОВАЯ ИГРА", size 2
        {15, 278, game.egaTitleX[1] + 32 * TitleWidth(game) - 1, 311},  // the title, size 4
        {208, 320, 208 + 8 * 28 - 1, 327},                              // the bottom line
    };
}

std::vector<Rect> CgaPictureBoxes(const tools::TitleGame& game) {
    return {
        {29, 22, 71, 58},                                               // the emblem
        {70, 70, 234, 104},                                             // ТАЛЕМ, size 4
        {99, 107, 201, 117},                                            // the rules
        {15, 120, 119, 128},                                            // " ДЕЛОВАЯ ИГРА", size 1
        {11, 140, game.cgaTitleX[1] + 16 * TitleWidth(game) - 1, 157},  // the title, size 2
        {48, 172, 48 + 8 * 28 - 1, 179},                                // the bottom line
    };
}

struct PictureCase {
    const char* name;
    AdapterKind adapter;
    const tools::TitleGame* game;
    int page;    // the page shown at the end
    Rect inner;  // inside the frames
};

const PictureCase PICTURE_CASES[] = {
    {"vga_A", AdapterKind::Vga, &yal::kTitle, 1, {18, 18, 613, 332}},
    {"ega_B", AdapterKind::Ega, &qem::kTitle, 1, {18, 18, 613, 332}},
    {"cga_A", AdapterKind::Cga, &zemb::kTitle, 0, {11, 11, 308, 188}},
    {"cga_B", AdapterKind::Cga, &dorv::kTitle, 1, {11, 11, 308, 188}},
};

class TitlePictureTest : public TitleTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(TitlePictureTest, MeltLeavesOnlyThePicture) {
    const PictureCase& c = GetParam();
    const int driver = titletest::OpenGameGraphics(c.adapter);
    pctest::UseScript({pctest::Pause(100'000'000)});
    tools::TitleShow(*c.game, driver);
    ASSERT_EQ(ShownPixels(), pc::GraphicsPage(c.page));
    pc::setactivepage(c.page);
    const auto boxes = driver == pc::CGA ? CgaPictureBoxes(*c.game) : EgaPictureBoxes(*c.game);
    int inked = 0;
    for (int y = c.inner.top; y <= c.inner.bottom; ++y) {
        for (int x = c.inner.left; x <= c.inner.right; ++x) {
            bool inBox = false;
            for (const Rect& box : boxes) inBox = inBox || box.Contains(x, y);
            const unsigned p = pc::getpixel(x, y);
            if (inBox) {
                inked += p != 0 ? 1 : 0;
            } else {
                ASSERT_EQ(p, 0u) << "snow left at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(inked, 2000);  // the picture is there
    // The frames are drawn over the snow and stay.
    if (driver == pc::CGA) {
        EXPECT_EQ(pc::getpixel(1, 100), 3u);
        EXPECT_EQ(pc::getpixel(160, 5), 1u);
    } else {
        EXPECT_EQ(pc::getpixel(5, 100), 57u % 16);
        EXPECT_EQ(pc::getpixel(320, 10), 58u % 16);
        EXPECT_EQ(pc::getpixel(616, 200), 62u % 16);
    }
}

INSTANTIATE_TEST_SUITE_P(Adapters, TitlePictureTest, ::testing::ValuesIn(PICTURE_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TitleTest, AlternateDisplayShowsOnlyTheInitials) {
    const int driver = titletest::OpenGameGraphics(AdapterKind::Alt);
    pctest::UseScript({pctest::Pause(100'000'000)});
    tools::TitleShow(nelb::kTitle, driver);
    EXPECT_EQ(ShownPixels(), pc::GraphicsPage(0));
    const auto page1 = Page(1);
    EXPECT_EQ(std::count(page1.begin(), page1.end(), 0), static_cast<long>(page1.size()));
    // The background colour 57, the initials in 60 and 62, the words in 58 and 4.
    pc::setactivepage(0);
    EXPECT_EQ(pc::getpixel(600, 5), 57u % 16);
    const auto page0 = Page(0);
    for (int color : {60, 62, 58, 4})
        EXPECT_GT(std::count(page0.begin(), page0.end(), color % 16), 100) << color;
}

// ---- Keys ----

struct KeyBeforeCase {
    const char* name;
    AdapterKind adapter;
    const tools::TitleGame* game;
    bool flushes;
};

const KeyBeforeCase KEY_BEFORE_CASES[] = {
    {"vga_securities", AdapterKind::Vga, &yal::kTitle, false},
    {"ega_auction", AdapterKind::Ega, &tev::kTitle, false},
    {"cga_manager", AdapterKind::Cga, &firma::kTitle, false},
    {"alt_accounting", AdapterKind::Alt, &qem::kTitle, false},
    {"vga_enterprise_flushes", AdapterKind::Vga, &zemb::kTitle, true},
    {"cga_market_flushes", AdapterKind::Cga, &dorv::kTitle, true},
};

class TitleKeyBeforeTest : public TitleTest, public ::testing::WithParamInterface<KeyBeforeCase> {};

TEST_P(TitleKeyBeforeTest, KeyWaitingBeforeTheStart) {
    const KeyBeforeCase& c = GetParam();
    const int driver = titletest::OpenGameGraphics(c.adapter);
    pctest::ScriptedFrontEnd* front = pctest::UseScript({pctest::Pause(100'000'000)});
    pc::KeyboardPush(pc::keyword::ESC);
    pc::KeyboardPush(pc::keyword::F(1));
    pc::srand(4242);
    tools::TitleShow(*c.game, driver);
    if (c.flushes) {
        // The buffer is emptied first; the title runs to its end.
        EXPECT_TRUE(pc::KeyboardEmpty());
        EXPECT_EQ(pc::RandomState(), StateAfter(1958, 3 * (driver == pc::CGA ? 5000 : 6000)));
        EXPECT_GT(front->DelayedMs(), 3000u);
        return;
    }
    // The first key ends the title at once and is read; the second stays for the game.
    EXPECT_EQ(pc::bioskey(0), pc::keyword::F(1));
    EXPECT_TRUE(pc::KeyboardEmpty());
    EXPECT_EQ(pc::RandomState(), 4242u);
    EXPECT_EQ(front->DelayedMs(), 0u);
    for (int page = 0; page < 2; ++page) {
        const auto pixels = Page(page);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(pixels.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, TitleKeyBeforeTest, ::testing::ValuesIn(KEY_BEFORE_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

struct KeySnowCase {
    const char* name;
    AdapterKind adapter;
    const tools::TitleGame* game;
    int page;  // the page of the snow, shown
    int snow;
};

const KeySnowCase KEY_SNOW_CASES[] = {
    {"vga_A", AdapterKind::Vga, &yal::kTitle, 1, 6000},
    {"ega_B", AdapterKind::Ega, &tev::kTitle, 1, 6000},
    {"cga_A", AdapterKind::Cga, &klint::kTitle, 0, 5000},
    {"cga_B", AdapterKind::Cga, &tev::kTitle, 1, 5000},
};

class TitleKeySnowTest : public TitleTest, public ::testing::WithParamInterface<KeySnowCase> {};

TEST_P(TitleKeySnowTest, KeyDuringTheSnowLeavesTheSnow) {
    const KeySnowCase& c = GetParam();
    std::vector<uint8_t> first;
    for (int run = 0; run < 2; ++run) {
        const int driver = titletest::OpenGameGraphics(c.adapter);
        // The scripted front end hands the key over after a long run of empty polls: in the snow.
        pctest::ScriptedFrontEnd* front = pctest::UseScript({pctest::Key(pc::keyword::ESC)});
        tools::TitleShow(*c.game, driver);
        EXPECT_TRUE(front->Finished());
        EXPECT_TRUE(pc::KeyboardEmpty());
        int drawn = -1;
        for (int k = 0; k <= c.snow && drawn < 0; ++k) {
            if (StateAfter(1958, 3 * k) == pc::RandomState()) drawn = k;
        }
        ASSERT_GT(drawn, 0);
        ASSERT_LT(drawn, c.snow);
        ASSERT_EQ(ShownPixels(), pc::GraphicsPage(c.page));
        const int width = pc::getmaxx() + 1;
        const int height = pc::getmaxy() + 1;
        ASSERT_EQ(width, 320 * (driver == pc::CGA ? 1 : 2));
        const auto page = Page(c.page);
        EXPECT_EQ(page, ExpectedSnow(drawn, width, height, pc::getmaxcolor() + 1));
        titletest::Shot(std::string("title_snow_") + c.name);
        // Two runs: the same snow.
        if (run == 0) {
            first = page;
        } else {
            EXPECT_EQ(page, first);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Adapters, TitleKeySnowTest, ::testing::ValuesIn(KEY_SNOW_CASES),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- Snow and melt ----

TEST_F(TitleTest, MeltRemovesTheSnowNothingDrewOver) {
    titletest::OpenGameGraphics(AdapterKind::Vga);
    pctest::UseScript({pctest::Pause(100'000'000)});
    constexpr int N = 6000;
    constexpr int W = 640, H = 350, COLORS = 16;
    const Rect bar = {100, 100, 300, 200};
    constexpr int BAR_COLOR = 5;
    pc::srand(1958);
    ASSERT_TRUE(tools::TitleSnow(N));
    EXPECT_EQ(Page(0), ExpectedSnow(N, W, H, COLORS));
    pc::setfillstyle(pc::SOLID_FILL, BAR_COLOR);
    pc::bar(bar.left, bar.top, bar.right, bar.bottom);
    pc::srand(1958);
    ASSERT_TRUE(tools::TitleMelt(N));
    EXPECT_EQ(pc::RandomState(), StateAfter(1958, 3 * N));

    // The rule worked out by hand: every snow pixel outside the bar goes; the bar stays but where a
    // draw of its own colour falls on it.
    std::vector<uint8_t> expected(W * H, 0);
    for (int y = bar.top; y <= bar.bottom; ++y) {
        for (int x = bar.left; x <= bar.right; ++x) expected[y * W + x] = BAR_COLOR;
    }
    titletest::Lcg g{1958};
    int eaten = 0;
    for (int i = 0; i < N; ++i) {
        const int x = (W - 1) * g.Next() / 32768 + 1;
        const int y = (H - 1) * g.Next() / 32768 + 1;
        const int c = COLORS * g.Next() / 32768;
        if (c == BAR_COLOR && bar.Contains(x, y) && expected[y * W + x] == BAR_COLOR) {
            expected[y * W + x] = 0;
            ++eaten;
        }
    }
    EXPECT_GT(eaten, 0);  // the case is exercised
    EXPECT_EQ(Page(0), expected);
}

TEST_F(TitleTest, SnowStopsAtAKey) {
    titletest::OpenGameGraphics(AdapterKind::Vga);
    pctest::UseScript({pctest::Pause(100'000'000)});
    pc::srand(1958);
    pc::KeyboardPush(pc::keyword::ENTER);
    EXPECT_FALSE(tools::TitleSnow(6000));
    EXPECT_TRUE(pc::KeyboardEmpty());
    EXPECT_EQ(pc::RandomState(), 1958u);
    pc::KeyboardPush(pc::keyword::ENTER);
    EXPECT_FALSE(tools::TitleMelt(6000));
    EXPECT_TRUE(pc::KeyboardEmpty());
    EXPECT_EQ(pc::RandomState(), 1958u);
}

}  // namespace

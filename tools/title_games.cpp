// The title data of the nine games.
#include "title.h"

namespace tools {

namespace {

// Left edges of the title's two copies on CGA: the colour 3 copy at 11, then the colour 2 copy at
// 13 and two pixels lower, drawn over it so that the first shows as a rim.
constexpr std::array<int, 2> CGA_TITLE_X = {11, 13};
constexpr std::array<int, 2> EGA_TITLE_X = {15, 18};

}  // namespace

// With None the melt on VGA starts as soon as the picture is drawn.
const TitleGame TITLE_ENTERPRISE = {
    .variant = TitleVariant::A,
    .flushKeyboard = true,
    .vgaPause = TitleVgaPause::None,
    .wholeSeconds = false,
    .title = "ПРЕДПРИЯТИЕ",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
// The one record with whole seconds: Wait turns its 1000 ms pauses into sleep(1), while the
// shorter delays of the snow and the slide go to pc::delay directly.
const TitleGame TITLE_INVESTMENT = {
    .variant = TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::BeforeMelt,
    .wholeSeconds = true,
    .title = "ИНВЕСТИЦИИ",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
// Emptying the keyboard buffer keeps a key typed before the title from ending it at the first
// KeyCut.
const TitleGame TITLE_MARKET_EQUILIBRIUM = {
    .variant = TitleVariant::B,
    .flushKeyboard = true,
    .vgaPause = TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "ДОРВАЛЬ",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
const TitleGame TITLE_ACCOUNTING = {
    .variant = TitleVariant::B,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "М О К С Т А Р",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
// The longest title, 15 characters: at size 4 on EGA it takes 15 x 32 = 480 pixels, so the copy at
// 18 ends near 498, left of the inner frame's edge at 616.
const TitleGame TITLE_DEMAND = {
    .variant = TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "ИЗУЧЕНИЕ СПРОСА",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
const TitleGame TITLE_AUCTION = {
    .variant = TitleVariant::B,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "ТЕВАРИЯ",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
const TitleGame TITLE_SECURITIES = {
    .variant = TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "ЯЛМЕРА",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
const TitleGame TITLE_COMPETITION = {
    .variant = TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "КОНКУРЕНЦИЯ",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};
const TitleGame TITLE_MANAGER = {
    .variant = TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "ОРВИНДА",
    .cgaTitleX = CGA_TITLE_X,
    .egaTitleX = EGA_TITLE_X,
};

}  // namespace tools

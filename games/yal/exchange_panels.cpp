/*
 * Formats the exchange's figures into fixed columns of the text windows. Nothing here changes the
 * session, so callers redraw a panel after changing what it shows. In the market window row 0
 * holds profits, row 1 the heading, rows 2 and 3 the counts and row 4 the prices; the last four
 * follow marketKind, the profits do not. The portfolio panels have a window per player, while
 * their headers are written straight to the screen.
 */
#include <array>
#include <cstdio>

#include "game.h"
#include "screen.h"
#include "window_text.h"
#include "yal/exchange.h"

namespace yal {
namespace {

constexpr uint8_t PANEL_ATTR = 0x70;  // black on grey
// In a text attribute the high digit is the background and the low one the text: black on cyan
// here, then yellow on blue and red on grey.
constexpr uint8_t HEADING_ATTR = 0x30;
constexpr uint8_t HEADER_ACTIVE_ATTR = 0x1E;
constexpr uint8_t HEADER_ATTR = 0x74;

// In company index order. Each label is 15 characters wide, which is why the values start at
// column 15.
constexpr std::array<const char*, COMPANY_COUNT> PORTFOLIO_LABELS = {
    "ЮПИТЕР       : ", "САТУРН       : ", "ВЕНЕРА       : ", "МАРС         : "};

// The four values of a market row stand under the company names of the top border.
void ShowMarketRow(int row, const char* label, const std::array<int, COMPANY_COUNT>& v) {
    char text[96];
    // The gaps shrink as the fields widen, so the right edges stay 16 columns apart: window
    // columns 22, 38, 54 and 70. The widths are minimums; a longer number pushes the rest to the
    // right.
    std::snprintf(text, sizeof text, "%10d     %11d    %12d   %13d", v[0], v[1], v[2], v[3]);
    ui::WinPutsAttrAt(WIN_MARKET, 1, row, label, PANEL_ATTR);
    ui::WinPutsAttrAt(WIN_MARKET, 13, row, text, PANEL_ATTR);
}

// Field is a pointer to a CompanyState member, so one loop serves demand and offer, shares and
// bonds.
template <typename Field>
std::array<int, COMPANY_COUNT> Counts(const Session& s, Field field) {
    std::array<int, COMPANY_COUNT> v{};
    for (int k = 0; k < COMPANY_COUNT; ++k) v[k] = s.model.market.companies[k].*field;
    return v;
}

}  // namespace

void ExchangeShowProfits(const Session& s) {
    const auto& c = s.model.market.companies;
    char text[96];
    // Starting at column 10, the first field ends at column 24. Its point and decimal take two
    // places, so the units digit stands in column 22, above those of the market rows.
    std::snprintf(text, sizeof text, "%15.1f %15.1f %15.1f %15.1f", static_cast<double>(c[0].profit),
                  static_cast<double>(c[1].profit), static_cast<double>(c[2].profit),
                  static_cast<double>(c[3].profit));
    ui::WinPutsAttrAt(WIN_MARKET, 1, 0, "ПРИБЫЛЬ", PANEL_ATTR);
    ui::WinPutsAttrAt(WIN_MARKET, 10, 0, text, PANEL_ATTR);
}

// Kept apart from the full table so that an accepted trade can refresh these two rows without
// rewriting the heading and prices.
void ExchangeShowCounts(const Session& s) {
    const bool shares = s.marketKind == MarketKind::shares;
    ShowMarketRow(2, "СПРОС", Counts(s, shares ? &CompanyState::shareDemand : &CompanyState::bondDemand));
    ShowMarketRow(3, "ПРЕДЛОЖЕНИЕ", Counts(s, shares ? &CompanyState::shareOffer : &CompanyState::bondOffer));
}

void ExchangeShowMarketTable(const Session& s) {
    const bool shares = s.marketKind == MarketKind::shares;
    // Each text is a format that takes one number, the bank rate. Both come to 74 characters, so
    // one heading fully covers the other.
    const char* heading = shares
                              ? "        Р Ы Н О К    А К Ц И Й     ( банковский процент %7.0f %% )       "
                              : "    Р Ы Н О К    О Б Л И Г А Ц И Й   ( банковский процент %7.0f %% )     ";
    char text[96];
    std::snprintf(text, sizeof text, heading, static_cast<double>(s.model.market.bankRate));
    ui::WinPutsAttrAt(WIN_MARKET, 1, 1, text, HEADING_ATTR);
    ExchangeShowCounts(s);
    const auto& c = s.model.market.companies;
    const auto price = [shares](const CompanyState& k) {
        return static_cast<double>(shares ? k.sharePrice : k.bondPrice);
    };
    // The same widths as in ShowMarketRow, so the prices line up under the counts; change them
    // together.
    std::snprintf(text, sizeof text, "%10.0f     %11.0f    %12.0f   %13.0f", price(c[0]), price(c[1]),
                  price(c[2]), price(c[3]));
    ui::WinPutsAttrAt(WIN_MARKET, 1, 4, "КУРС", PANEL_ATTR);
    ui::WinPutsAttrAt(WIN_MARKET, 13, 4, text, PANEL_ATTR);
}

// player indexes the portfolios unchecked and must be 0 or 1. It is also added to the first
// window's number, so the two windows need consecutive numbers.
void ExchangeShowPortfolios(const Session& s, int player) {
    const PlayerPortfolio& p = s.model.market.players[player];
    const auto window = static_cast<int16_t>(WIN_PORTFOLIO + player);
    char text[32];
    for (int k = 0; k < COMPANY_COUNT; ++k) {
        // Shares, then bonds, with right edges four columns apart like the A and O of the headers.
        std::snprintf(text, sizeof text, "%3d %3d", p.sharesHeld[k], p.bondsHeld[k]);
        ui::WinPutsAttrAt(window, 0, k, PORTFOLIO_LABELS[k], PANEL_ATTR);
        ui::WinPutsAttrAt(window, 15, k, text, PANEL_ATTR);
    }
    const std::array<std::pair<const char*, float>, 3> money = {{
        {"Наличность   : ", p.cash},
        {"Дивиденды  A : ", p.shareIncome},
        {"Дивиденды  O : ", p.bondIncome},
    }};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "%8.0f", static_cast<double>(money[i].second));
        // The money rows follow the companies, on rows 4 to 6.
        ui::WinPutsAttrAt(window, 0, COMPANY_COUNT + i, money[i].first, PANEL_ATTR);
        ui::WinPutsAttrAt(window, 15, COMPANY_COUNT + i, text, PANEL_ATTR);
    }
}

void PlayerHeaderShow(int activePlayer) {
    struct Header {
        const char* text;
        int16_t column;
    };
    constexpr std::array<std::array<Header, 3>, PLAYER_COUNT> HEADERS = {{
        {{{" ИГРОК 1 ", 8}, {"A", 19}, {"O", 23}}},
        {{{" ИГРОК 2 ", 35}, {"A", 46}, {"O", 50}}},
    }};
    // Both headers are rewritten each time, which also dims the one that was bright. NO_PLAYER is
    // -1 and matches neither.
    for (int p = 0; p < PLAYER_COUNT; ++p) {
        for (const Header& h : HEADERS[p])
            ui::ScrPutText(h.column, 14, h.text, p == activePlayer ? HEADER_ACTIVE_ATTR : HEADER_ATTR);
    }
}

}  // namespace yal

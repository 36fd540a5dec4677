// The view of the configuration: its capital balance, the question whether to change it, and the
// editor of its 17 starting values.
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "field_form.h"
#include "help.h"
#include "kvl/construction.h"
#include "kvl/game.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_form.h"
#include "kvl/topics.h"
#include "menu.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace kvl {
namespace {

// Shows what the starting values are worth, asks whether to change them, runs a form over them if
// so, and then goes on to the names editor whatever the answer. The balance is worked out on a
// temporary portfolio, while the form is given the addresses of the configuration's own values, so
// there is no working copy to drop on leaving. One row index ties together the caption table, the
// bounds, the values and the window rows. The balance window stays open under the question and is
// closed by the function that asks it.
constexpr const char* BALANCE_TITLE = " БАЛАНС КАПИТАЛОВ ";
constexpr int BALANCE_CAPTION_COL = 3, BALANCE_VALUE_COL = 31;
constexpr const char* ROUBLES = "%15.1f руб.";
constexpr const char* AT_RATE = "%15.1f руб. по тек. курсу";
constexpr const char* EDIT_QUESTION = "Изменить начальные данные?";
constexpr int EDIT_QUESTION_COL = 5;
constexpr int ANSWER_YES = 1;  // menu 11: НЕТ, ДА

// The typed field and the stored value share a row: ten digits from column 40 take 40 to 49, and a
// number 20 wide from column 45 ends at 64, so even 500000 stands at 59 to 64, clear of the field.
constexpr int16_t CAPTION_COL = 2, BLANK_COL = 39, TYPED_COL = 40, VALUE_COL = 45;
constexpr int16_t BLANK_CELLS = 12;
constexpr int16_t DIGITS = 10;
constexpr uint8_t VALUE_ATTR = 49, EDITED_ATTR = 48;
constexpr const char* BOUNDS_BROKEN = "Нарушение границ";
constexpr unsigned BOUNDS_SECONDS = 2;

// The rows must stand in the order of config.values and CONFIG_BOUNDS, which are read with the
// same index. The bounds text is just what the message shows; the numbers tested come from
// CONFIG_BOUNDS, so a changed limit has to be changed in both places.
struct ValueRow {
    const char* caption;  // a format when it takes a name
    const char* name;     // the currency, or nullptr; for the shares the institution's
    const char* format;
    const char* bounds;
};
constexpr const char* AMOUNT = "%20.0f руб.";
constexpr const char* PIECES = "%20.0f шт.";
// The padding lines the colons up with those of the plain captions, after 34 characters: 6 + 28
// here, 11 + 23 for the currencies, 13 + 21 for the rate.
constexpr const char* SHARES = "АКЦИИ %-28s:";
constexpr const char* SHARES_BOUNDS = "0 <= КОЛ-ВО АКЦИЙ <= 100";
constexpr const char* MIN_SALE = "       МИНИМАЛЬНАЯ ПАРТИЯ ПРОДАЖИ :";
constexpr const char* MIN_PURCHASE = "       МИНИМАЛЬНАЯ ПАРТИЯ ПОКУПКИ :";
constexpr const char* SALE_BOUNDS = "0 <= ПАРТИЯ ПРОДАЖИ <= 500";
constexpr const char* PURCHASE_BOUNDS = "0 <= ПАРТИЯ ПОКУПКИ <= 500";
// clang-format off
constexpr std::array<ValueRow, CONFIG_VALUES> VALUE_ROWS = {{
    {"РАСЧЕТНЫЙ СЧЕТ                    :", nullptr, AMOUNT, "0 <= РАСЧЕТНЫЙ СЧЕТ <= 500000"},
    {"ДЕПОЗИТНЫЙ СЧЕТ                   :", nullptr, AMOUNT, "0 <= ДЕПОЗИТНЫЙ СЧЕТ <= 100000"},
    {"МИНИМАЛЬНАЯ СУММА ВКЛАДА          :", nullptr, AMOUNT, "0<= МИНИМ. СУММА ВКЛАДА <=100000"},
    {"КОЛИЧЕСТВО %-23s:", " USD ", "%20.0f USD", "0 <= КОЛ-ВО ВАЛЮТЫ <= 500"},
    {MIN_SALE, nullptr, "%20.0f USD", SALE_BOUNDS},
    {MIN_PURCHASE, nullptr, "%20.0f USD", PURCHASE_BOUNDS},
    {"КОЛИЧЕСТВО %-23s:", " DM  ", "%20.0f DM", "0 <= КОЛ-ВО ВАЛЮТЫ <= 1000"},
    {MIN_SALE, nullptr, "%20.0f DM", SALE_BOUNDS},
    {MIN_PURCHASE, nullptr, "%20.0f DM", PURCHASE_BOUNDS},
    {SHARES, nullptr, PIECES, SHARES_BOUNDS},
    {SHARES, nullptr, PIECES, SHARES_BOUNDS},
    {SHARES, nullptr, PIECES, SHARES_BOUNDS},
    {SHARES, nullptr, PIECES, SHARES_BOUNDS},
    {SHARES, nullptr, PIECES, SHARES_BOUNDS},
    {SHARES, nullptr, PIECES, SHARES_BOUNDS},
    {"ГОСУДАРСТВЕННЫЕ ОБЛИГАЦИИ         :", nullptr, PIECES, "0 <= КОЛ-ВО ОБЛИГАЦИЙ <= 100"},
    {"ТЕКУЩИЙ КУРС %-21s:", " USD ", AMOUNT, "10 <= КУРС ДОЛЛАРА <= 100000"},
}};
// clang-format on

void ShowBalance(const InvestmentConfig& config) {
    PortfolioState p;
    // The values are applied to a local portfolio, so looking at the balance leaves the session's
    // portfolio alone.
    ConfigApply(config, p);
    const double liquidity = PortfolioLiquidity(p);
    struct Row {
        const char* caption;
        const char* format;
        double value;
    };
    const std::array<Row, 6> rows = {{
        {"РАСЧЕТНЫЙ СЧЕТ            :", ROUBLES, p.currentAccount},
        {"ВАЛЮТНЫЙ СЧЕТ             :", AT_RATE, PortfolioCurrencyValue(p)},
        {"ДЕПОЗИТНЫЙ СЧЕТ           :", ROUBLES, p.deposit},
        {"ЦЕННЫЕ БУМАГИ             :", AT_RATE, PortfolioSecuritiesValue(p)},
        {"ЛИКВИДНОСТЬ               : ", ROUBLES, liquidity},
        {"ИТОГО АКТИВОВ             :", ROUBLES, liquidity},
    }};
    OperationOpenTitled(WIN_CONFIG_BALANCE, BALANCE_TITLE);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        ui::WinPutsAt(WIN_CONFIG_BALANCE, BALANCE_CAPTION_COL, row, rows[i].caption);
        ui::WinPrintAt(WIN_CONFIG_BALANCE, BALANCE_VALUE_COL, row, rows[i].format, rows[i].value);
    }
}

// "Изменить начальные данные?": true for ДА.
bool AskToChange() {
    ui::WinOpen(WIN_EDIT_QUESTION);
    ui::WinPutsAt(WIN_EDIT_QUESTION, EDIT_QUESTION_COL, 0, EDIT_QUESTION);
    KeyLegendShow(LEGEND_STATISTICS);
    ui::HelpSetTopic(topic::EDIT_QUESTION);
    const ui::MenuResult answer = shell::ChooseBar(MENU_EDIT, topic::EDIT_QUESTION);
    ui::HMenuClose(MENU_EDIT);
    ui::WinClose(WIN_EDIT_QUESTION);
    // This window was opened by ShowBalance, which therefore has to run first. It is closed for
    // either answer, before an editor opens.
    ui::WinClose(WIN_CONFIG_BALANCE);
    // Every outcome other than the ДА item counts as a no.
    return answer.IsItem(ANSWER_YES);
}

void ShowCaption(const InvestmentConfig& config, int i) {
    const ValueRow& r = VALUE_ROWS[static_cast<std::size_t>(i)];
    const char* name = r.name;
    // This compares pointers, not text: the share rows are recognised because they all use the
    // SHARES constant, so a new one must use it too. The first share row must have the index
    // CONFIG_FUND_HOLDINGS to get name 0; the rows after it take the following names in order.
    if (r.caption == SHARES) name = ConfigName(config, i - CONFIG_FUND_HOLDINGS);
    char text[80];
    // The caption itself is the format. One without a conversion ignores the extra argument, and a
    // literal percent sign in a caption would have to be doubled.
    std::snprintf(text, sizeof text, r.caption, name != nullptr ? name : "");
    ui::WinPutsAt(WIN_VALUES, CAPTION_COL, i, text);
}

void ShowValue(const InvestmentConfig& config, int i, uint8_t attr) {
    char text[48];
    std::snprintf(text, sizeof text, VALUE_ROWS[static_cast<std::size_t>(i)].format,
                  static_cast<double>(config.values[static_cast<std::size_t>(i)]));
    ui::WinPutsAttrAt(WIN_VALUES, VALUE_COL, i, text, attr);
}

// Each value typed as a whole number within its bounds; Up to the value above, Down, Space and Enter
// on an empty field to the one below, both wrapping; Esc leaves.
constexpr std::array<ui::FormKey, 5> EDITOR_KEYS = {{{ui::KEY_ENTER, ui::FieldMove::Next},
                                                     {ui::KEY_SPACE, ui::FieldMove::Next},
                                                     {ui::KEY_DOWN, ui::FieldMove::Next},
                                                     {ui::KEY_UP, ui::FieldMove::Previous},
                                                     {ui::KEY_ESC, ui::FieldMove::Leave}}};

// Builds one field for each value and lets the form run them; the callbacks add the colouring and
// the message. They refer to the configuration itself, which has to outlive the form.
void EditValues(InvestmentConfig& config) {
    ui::HelpSetTopic(topic::VALUE_EDITOR);
    ui::WinOpen(WIN_VALUES);
    // Starts with every flag false, so the edited colour marks rows typed since this window was
    // opened. The callbacks share the one array through the pointer; copies of the array would not
    // see each other's marks.
    auto edited = std::make_shared<std::array<bool, CONFIG_VALUES>>();
    const auto showValues = [&config, edited] {
        for (int i = 0; i < CONFIG_VALUES; ++i)
            ShowValue(config, i, (*edited)[static_cast<std::size_t>(i)] ? EDITED_ATTR : VALUE_ATTR);
    };
    ui::FieldForm form;
    for (int i = 0; i < CONFIG_VALUES; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ShowCaption(config, i);
        form.fields.push_back({.window = WIN_VALUES,
                               .col = TYPED_COL,
                               .row = static_cast<int16_t>(i),
                               .shownCol = VALUE_COL,
                               .width = DIGITS,
                               .integerOnly = true,
                               .format = VALUE_ROWS[k].format,
                               .real = &config.values[k],
                               .range = ui::FieldRange{.low = CONFIG_BOUNDS[k].low,
                                                       .high = CONFIG_BOUNDS[k].high,
                                                       .below = VALUE_ROWS[k].bounds},
                               .topic = topic::VALUE_FIELD,
                               .item = static_cast<int16_t>(i)});
    }
    form.keys = EDITOR_KEYS;
    form.blank = ui::FieldBlank::WidthOrValue;
    form.cursorWhileTyping = true;
    // Accepts whatever it is given; its work is to mark the row, which showValues then paints in
    // the edited colour.
    form.check = [edited](const ui::NumberField& f, double&) {
        (*edited)[static_cast<std::size_t>(f.item)] = true;
        return ui::FieldOutcome::Accept();
    };
    form.refresh = showValues;
    form.onEnter = [showValues](const ui::NumberField& f) {
        showValues();
        // Blanks columns 39 to 50, the typed field and a cell on either side. It must follow
        // showValues, since the leading spaces of the value would otherwise paint over the field
        // from column 45 on.
        ui::WinPutsAt(WIN_VALUES, BLANK_COL, f.row, std::string(BLANK_CELLS, ' ').c_str());
    };
    form.message = [](const char* bounds) { GameMessage(8, BOUNDS_BROKEN, 2, bounds, BOUNDS_SECONDS); };
    ui::FieldFormShowAll(form);
    ui::FieldFormRun(form);
    ui::WinClose(WIN_VALUES);
}

}  // namespace

void ConfigEdit(Session& s) {
    ShowBalance(s.model.config);
    // The values are changed in place, and the names editor follows even when the question is
    // answered with no.
    if (AskToChange()) EditValues(s.model.config);
    ConfigEditNames(s);
}

}  // namespace kvl

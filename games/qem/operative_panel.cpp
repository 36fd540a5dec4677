// The panel of the month's facts beside the plan and the posting reminder.
#include <array>

#include "qem/game.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

constexpr const char* TITLE = "ОПЕРАТИВНАЯ ИНФОРМАЦИЯ ( факт )";
constexpr int TITLE_COL = 3;
constexpr int LABEL_COL = 1;
constexpr int VALUE_COL = 26;

// The order must match the values array in GameShowOperativeInfo, which is sized from this one and
// paired with it by row.
constexpr std::array<const char*, 6> LABELS = {
    "Мощность предприятия", "Производство продукции", "Капвложения в развитие", "Цена реализации продукции",
    "Объем сбыта",          "Продукции на складе"};

}  // namespace

// Can be called again while the panel is open: the window is opened only once and the text is
// painted over. Closing it is left to the caller, as in PlanClose.
void GameShowOperativeInfo(const Session& s) {
    if (!ui::WindowIsOpen(WIN_OPERATIVE)) ui::WinOpen(WIN_OPERATIVE);
    const AccountingMonthState& m = s.model.month;
    const std::array<float, LABELS.size()> values = {m.capacity, m.production, m.investment,
                                                     m.price,    m.sold,       m.stock};
    ui::WinPutsAt(WIN_OPERATIVE, TITLE_COL, 0, TITLE);
    for (std::size_t row = 0; row < LABELS.size(); ++row) {
        // Row 0 holds the title, so the facts start at row 1.
        const int y = static_cast<int>(row) + 1;
        ui::WinPutsAt(WIN_OPERATIVE, LABEL_COL, y, LABELS[row]);
        ui::WinPrintAt(WIN_OPERATIVE, VALUE_COL, y, "%7.0f", values[row]);
    }
}

}  // namespace qem

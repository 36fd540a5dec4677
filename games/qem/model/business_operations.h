// The 25 business operations of a month: their texts and the amounts the model computes.
#pragma once
#include <array>

#include "qem/model/month_state.h"

namespace qem {

constexpr int OPERATION_COUNT = 25;
constexpr int OPERATION_TEXT_LENGTH = 28;

// Two lines of 28 characters per operation (a one-line operation has a blank second line);
// operation n is entry n - 1.
constexpr std::array<std::array<const char*, 2>, OPERATION_COUNT> OPERATION_TEXT = {{
    {{" ПОЛУЧЕНО ОТ ПОСТАВЩИКА     ", " МАТЕРИАЛОВ                 "}},  // 1
    {{" ОПЛАЧЕНО ПОСТАВЩИКУ ЗА     ", " МАТЕРИАЛЫ                  "}},  // 2
    {{" В ТОМ ЧИСЛЕ НДС            ", "                            "}},  // 3
    {{" ОТПУЩЕНЫ МАТЕРИАЛЫ В       ", " ПРОИЗВОДСТВО               "}},  // 4
    {{" ГОТОВАЯ ПРОДУКЦИЯ          ", " ПОСТУПИЛА НА СКЛАД         "}},  // 5
    {{" РЕАЛИЗОВАНА ПРОДУКЦИЯ      ", " СО СКЛАДА                  "}},  // 6
    {{" ПОСТУПИЛА ВЫРУЧКА ОТ       ", " РЕАЛИЗАЦИИ ПРОДУКЦИИ НА Р/С"}},  // 7
    {{" В ТОМ ЧИСЛЕ ПОСТУПИЛО      ", " НДС                        "}},  // 8
    {{" КУПЛЕНЫ ОСНОВНЫЕ СРЕДСТВА  ", "                            "}},  // 9
    {{" КУПЛЕННЫЕ ОСН.СР-ВА ВВЕДЕНЫ", " В СОСТАВ ОСНОВНЫХ СРЕДСТВ  "}},  // 10
    {{" АМОРТИЗАЦИОННЫЕ            ", " ОТЧИСЛЕНИЯ                 "}},  // 11
    {{" НАЧИСЛЕНА                  ", " ЗАРАБОТНАЯ ПЛАТА           "}},  // 12
    {{" НАЧИСЛЕНО С ФОНДА          ", " ОПЛАТЫ ТРУДА               "}},  // 13
    {{" УДЕРЖАН ПОДОХОДНЫЙ НАЛОГ   ", " НА ЗАРАБОТНУЮ ПЛАТУ        "}},  // 14
    {{" НАЧИСЛЕНО В ПЕНСИОННЫЙ     ", " ФОНД                       "}},  // 15
    {{" ПЕРЕЧИСЛЕН                 ", " ПОДОХОДНЫЙ НАЛОГ           "}},  // 16
    {{" ПЕРЕЧИСЛЕНО В              ", " ПЕНСИОННЫЙ ФОНД            "}},  // 17
    {{" ПОЛУЧЕНО В КАССУ НА ВЫПЛАТУ", " ЗАРАБОТНОЙ ПЛАТЫ           "}},  // 18
    {{" ВЫПЛАЧЕНА ЗАРАБОТНАЯ ПЛАТА ", " ИЗ КАССЫ                   "}},  // 19
    {{" ПЕРЕЧИСЛЕНО НДС В БЮДЖЕТ   ", "                            "}},  // 20
    {{" УПЛАЧЕН НАЛОГ НА           ", " ИМУЩЕСТВО                  "}},  // 21
    {{" УПЛАЧЕНЫ                   ", " ПРОЧИЕ НАЛОГИ              "}},  // 22
    {{" УПЛАЧЕН НАЛОГ НА           ", " ПРИБЫЛЬ                    "}},  // 23
    {{" СПИСАНЫ ЗАТРАТЫ НА         ", " ПРОИЗВОДСТВО               "}},  // 24
    {{" ЗАКРЫВАЕТСЯ СЧЕТ 46, САЛЬДО", " СПИСЫВАЕТСЯ НА ПРИБЫЛЬ     "}},  // 25
}};

struct BusinessOperation {
    float amount = 0;         // of the current month
    float quarterAmount = 0;  // accumulated over the quarter as months are posted
};

using BusinessOperations = std::array<BusinessOperation, OPERATION_COUNT>;

// Sets the month's amount of every operation from the computed month (K' is the month's, the stock
// the one after the sales). Amount 25 is negative when the month makes a loss.
void OperationsCompute(const AccountingMonthState& month, const TaxRates& taxes,
                       BusinessOperations& operations);

}  // namespace qem

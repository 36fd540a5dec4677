// What an operation between exchange days made of the player's entry: done, passed over, or the
// message that refuses it.
#pragma once
#include <cstdint>

namespace kvl {

enum class OperationOutcome : uint8_t {
    Done,
    Ignored,  // nothing happens and nothing is shown
    // deposit
    NoSuchSum,       // "На расчетном счете" / "нет такой суммы"
    LiquidityBelow,  // "Ликвидность меньше указанного"
    DepositMinimum,  // "Сумма вклада должна быть" / "не менее", then the minimum deposit
    // currency
    SaleMinimum,  // "Минимальная партия продажи" / " превышает заказ "
    NotEnoughFunds,  // "Вам не хватит средств"
    NoSuchCurrency,  // "На валютном счете такой суммы нет"
    PurchaseMinimum,  // "Минимальная партия покупки" / "превышает предложение"
    // loans
    MaximumBelowMinimum,  // "Максимальная сумма кредита" / "меньше минимальной"
    TermOutOfRange,  // "Срок от 1 до 5."
    MinimumAboveCash,  // "Минимальная величина ссуды" / "превышает наличность"
    MaximumAboveCash,  // "Максимальная величина ссуды" / "превышает наличность"
    NoApplications,           // " Заявок на ссуду нет "
    ApplicationAboveAccount,  // "Сумма заявки выше суммы" / "на расчетном счете"
    // securities
    NoSuchShares,    // "Такого числа акций у Вас нет"
    NoSuchBonds,     // "Такого числа облигаций у Вас нет"
    NotEnoughMoney,  // "Недостаточно денег" / "на расчетном счете"
    // credit
    CreditAboveMaximum,  // "Превышение максимальной" / "суммы кредита"
    RepayShortOfFunds,   // "Не хватает средств" / "на расчетном счете"
    RepayNotYet,  // "Согласно условиям" / "кредит не пpинимается (см.F1)"
};

// The one or two lines of a refusal (line2 nullptr: one line); both nullptr for Done and Ignored.
struct OperationText {
    const char* line1 = nullptr;
    const char* line2 = nullptr;
};
OperationText OperationMessageText(OperationOutcome outcome);

// A refusal shows its lines in window 8 for whole seconds.
constexpr unsigned OPERATION_MESSAGE_SECONDS = 3;

}  // namespace kvl

#include "kvl/model/operation_outcome.h"

namespace kvl {

OperationText OperationMessageText(OperationOutcome outcome) {
    switch (outcome) {
        case OperationOutcome::Done:
        case OperationOutcome::Ignored:
            return {};
        case OperationOutcome::NoSuchSum:
            return {"На расчетном счете", "нет такой суммы"};
        case OperationOutcome::LiquidityBelow:
            return {"Ликвидность меньше указанного"};
        case OperationOutcome::DepositMinimum:
            return {"Сумма вклада должна быть", "не менее"};
        case OperationOutcome::SaleMinimum:
            return {"Минимальная партия продажи", " превышает заказ "};
        case OperationOutcome::NotEnoughFunds:
            return {"Вам не хватит средств"};
        case OperationOutcome::NoSuchCurrency:
            return {"На валютном счете такой суммы нет"};
        case OperationOutcome::PurchaseMinimum:
            return {"Минимальная партия покупки", "превышает предложение"};
        case OperationOutcome::MaximumBelowMinimum:
            return {"Максимальная сумма кредита", "меньше минимальной"};
        case OperationOutcome::TermOutOfRange:
            return {"Срок от 1 до 5."};
        case OperationOutcome::MinimumAboveCash:
            return {"Минимальная величина ссуды", "превышает наличность"};
        case OperationOutcome::MaximumAboveCash:
            return {"Максимальная величина ссуды", "превышает наличность"};
        case OperationOutcome::NoApplications:
            return {" Заявок на ссуду нет "};
        case OperationOutcome::ApplicationAboveAccount:
            return {"Сумма заявки выше суммы", "на расчетном счете"};
        case OperationOutcome::NoSuchShares:
            return {"Такого числа акций у Вас нет"};
        case OperationOutcome::NoSuchBonds:
            return {"Такого числа облигаций у Вас нет"};
        case OperationOutcome::NotEnoughMoney:
            return {"Недостаточно денег", "на расчетном счете"};
        case OperationOutcome::CreditAboveMaximum:
            return {"Превышение максимальной", "суммы кредита"};
        case OperationOutcome::RepayShortOfFunds:
            return {"Не хватает средств", "на расчетном счете"};
        case OperationOutcome::RepayNotYet:
            return {"Согласно условиям", "кредит не пpинимается (см.F1)"};  // a Latin p
    }
    return {};
}

}  // namespace kvl

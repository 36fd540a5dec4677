/*
 * Runs a series of turns in which one parameter varies while the other two stay as entered in turn
 * 0. Mode start, market and parameter come first, then ResearchFirstTurn fills entry 0 of the five
 * arrays and ResearchNextTurn adds to the researched one. Both end in ResearchComputeTurn, which
 * derives orders, sales and profit, counts the turn and hands it to the history.
 */
#include "klint/model/research_run.h"

#include <cmath>

namespace klint {

const char RESEARCH_MSG_RUN_FULL_1[] = "  Сыграно 300 партий: больше";
const char RESEARCH_MSG_RUN_FULL_2[] = "  исследований в блоке нет.";

void ResearchModeStart(ResearchRun& run, pc::RandomSource& random) {
    // Resetting the count is enough to drop the old turns, as the arrays are refilled from entry
    // 0. The base is drawn once here, so the turns of one run differ by their inputs alone.
    run.k = 0;
    run.researchBase = DemandDrawBase(random);
}

void ResearchChooseMarket(ResearchRun& run, int market) {
    run.market = static_cast<int16_t>(market);
    run.coefficients = MarketCoefficientsOf(market);
}

void ResearchChooseParameter(ResearchRun& run, int parameter) {
    run.parameter = static_cast<int16_t>(parameter);
    run.blockEndAsked = false;
}

ResearchInputs ResearchTurnInputs(const ResearchRun& run, int turn) {
    // With marketing researched, turn 4 gives price[0], marketing[4] and technology[0]; later
    // entries of the other two arrays are not filled by this run.
    ResearchInputs inputs{run.price[0], run.marketing[0], run.technology[0]};
    if (run.parameter == RESEARCH_PRICE) inputs.price = run.price[turn];
    if (run.parameter == RESEARCH_MARKETING) inputs.marketing = run.marketing[turn];
    if (run.parameter == RESEARCH_TECHNOLOGY) inputs.technology = run.technology[turn];
    return inputs;
}

double ResearchProfit(double costValue, int orders, double price, double marketing, double technology) {
    // The factor is 2 at zero marketing and falls as marketing grows; at 20 it is 1 + 0.5^0.2,
    // about 1.87. With costValue 187, 10 orders, price 300 and no spending, profit is 3000 - 100 *
    // 10 * 2 = 1000.
    const double factor = 1.0 + std::pow(20.0 / (marketing + 20.0), 0.2);
    return orders * price - costValue / 1.87 * orders * factor - technology - marketing;
}

namespace {

// Turn i of the run from its entered values: orders, sales and profit, counted and recorded.
ResearchTurnOutcome ResearchComputeTurn(ResearchRun& run, ResearchHistory& history, double costValue, int i) {
    const ResearchInputs inputs = ResearchTurnInputs(run, i);
    // The effective values follow the same rule as the entered ones: index i for the researched
    // parameter, entry 0 otherwise.
    const float effMarketing = run.effMarketing[run.parameter == RESEARCH_MARKETING ? i : 0];
    const float effTechnology = run.effTechnology[run.parameter == RESEARCH_TECHNOLOGY ? i : 0];
    // Demand takes whole parts and effective spendings, while sales and profit below use the price
    // and spendings as entered.
    run.orders = ResearchComputeDemand(run.coefficients, run.researchBase, DemandWholePart(inputs.price),
                                       DemandWholePart(effMarketing), DemandWholePart(effTechnology));
    run.sales = static_cast<float>(run.orders * static_cast<double>(inputs.price));
    run.profit = static_cast<float>(
        ResearchProfit(costValue, run.orders, inputs.price, inputs.marketing, inputs.technology));

    // These steps must precede HistoryRecordTurn, which writes to slotCounter and reads turn k -
    // 1. Moving the table entry keeps the block's end on its last turn.
    run.k = static_cast<int16_t>(i + 1);
    ++history.slotCounter;
    history.blockStartTable[history.currentBlock + 1] = history.slotCounter;
    HistoryRecordTurn(run, history);
    return ResearchTurnOutcome::computed;
}

}  // namespace

ResearchTurnOutcome ResearchFirstTurn(ResearchRun& run, ResearchHistory& history, double costValue,
                                      float price, float marketing, float technology) {
    // Tested before the arrays are touched, so a refusal changes neither run nor history.
    if (!ResearchHistoryHasRoom(history)) return ResearchTurnOutcome::runFull;
    run.price[0] = price;
    run.marketing[0] = marketing;
    run.effMarketing[0] = static_cast<float>(EffectiveSpending(marketing));
    run.technology[0] = technology;
    run.effTechnology[0] = static_cast<float>(EffectiveSpending(technology));
    return ResearchComputeTurn(run, history, costValue, 0);
}

ResearchTurnOutcome ResearchNextTurn(ResearchRun& run, ResearchHistory& history, double costValue,
                                     float value) {
    // A run without a first turn is refused too, because entry 0 of the other parameters would not
    // be set.
    if (!ResearchCanContinue(run) || run.k < 1 || !ResearchHistoryHasRoom(history))
        return ResearchTurnOutcome::runFull;
    // The count doubles as the next free index; ResearchCanContinue holds it to 299 at most.
    const int i = run.k;
    if (run.parameter == RESEARCH_PRICE) {
        run.price[i] = value;
    } else if (run.parameter == RESEARCH_MARKETING) {
        run.marketing[i] = value;
        run.effMarketing[i] = static_cast<float>(EffectiveSpending(value));
    } else {
        run.technology[i] = value;
        run.effTechnology[i] = static_cast<float>(EffectiveSpending(value));
    }
    return ResearchComputeTurn(run, history, costValue, i);
}

bool ResearchValueInRange(double value) {
    return value > 0 && value < 10000;
}

bool ResearchCanContinue(const ResearchRun& run) {
    return run.k < RESEARCH_MAX_TURNS;
}

}  // namespace klint

/*
 * Recomputes the orders of a finished run's turns, averages them over three equal ranges of the
 * researched value, and turns the averages into three demand shares. The run is only read. The
 * result goes back to the caller and, when computed, into the history entry of the current block,
 * so this must happen before that block is saved and the block number moves on.
 */
#include "klint/model/segmentation.h"

#include <algorithm>

#include "klint/model/market.h"

namespace klint {

const char SEGMENTATION_MSG_REFUSED_1[] = "КОЛИЧЕСТВО  ИССЛЕДОВАНИЙ  НЕ  ПОЗВОЛЯЕТ";
const char SEGMENTATION_MSG_REFUSED_2[] = "    ПРОВЕСТИ  СЕГМЕНТАЦИЮ  СПРОСА";

namespace {

// Fewer turns could not put a value in each of the three ranges.
constexpr int MIN_TURNS = 3;

// The researched value of turn i as entered.
float ResearchedValue(const ResearchRun& run, int i) {
    if (run.parameter == RESEARCH_PRICE) return run.price[i];
    if (run.parameter == RESEARCH_MARKETING) return run.marketing[i];
    return run.technology[i];
}

// Orders of turn i again, the researched value itself (never its effective value) beside the
// other two of turn 0.
int SegmentOrders(const ResearchRun& run, int i) {
    // Starts from turn 0 for all three inputs, then replaces the researched one with the value of
    // turn i.
    int16_t price = DemandWholePart(run.price[0]);
    int16_t marketing = DemandWholePart(run.effMarketing[0]);
    int16_t technology = DemandWholePart(run.effTechnology[0]);
    const int16_t v = DemandWholePart(ResearchedValue(run, i));
    if (run.parameter == RESEARCH_PRICE) price = v;
    if (run.parameter == RESEARCH_MARKETING) marketing = v;
    if (run.parameter == RESEARCH_TECHNOLOGY) technology = v;
    return ResearchComputeDemand(run.coefficients, run.researchBase, price, marketing, technology);
}

}  // namespace

Segmentation ResearchSegment(const ResearchRun& run, ResearchHistory& history) {
    Segmentation result;
    const int k = std::min<int>(run.k, RESEARCH_MAX_TURNS);
    if (k < MIN_TURNS) return result;

    double lowest = ResearchedValue(run, 0);
    double highest = lowest;
    for (int i = 1; i < k; ++i) {
        lowest = std::min<double>(lowest, ResearchedValue(run, i));
        highest = std::max<double>(highest, ResearchedValue(run, i));
    }
    const double w = (highest - lowest) / 3;

    double sum[3] = {0, 0, 0};
    int count[3] = {0, 0, 0};
    for (int i = 0; i < k; ++i) {
        const double v = ResearchedValue(run, i);
        // The middle range includes both its borders. Values 10, 20 and 40 give w = 10, so 10 is
        // low, 20 middle and 40 high. If all values are equal, w is 0 and they all fall in the
        // middle.
        const int bin = v < lowest + w ? 0 : v <= lowest + 2 * w ? 1 : 2;
        sum[bin] += SegmentOrders(run, i);
        ++count[bin];
    }
    // An empty range would mean a division by zero below; the refusal leaves the history
    // unchanged.
    if (count[0] == 0 || count[1] == 0 || count[2] == 0) return result;

    const double low = sum[0] / count[0];
    const double middle = sum[1] / count[1];
    const double high = sum[2] / count[2];
    // The shares are differences between neighbouring averages, taken from the end where demand is
    // expected to be lowest. For price, averages 90, 60 and 20 give 30, 40 and 20, which add up to
    // the low range's 90. For a spending, averages 20, 60 and 90 give 20, 40 and 30, which add up
    // to the high range's 90.
    if (run.parameter == RESEARCH_PRICE)
        result.values = {static_cast<float>(low - middle), static_cast<float>(middle - high),
                         static_cast<float>(high)};
    else
        result.values = {static_cast<float>(low), static_cast<float>(middle - low),
                         static_cast<float>(high - middle)};
    result.outcome = SegmentationOutcome::computed;
    if (history.currentBlock >= 1 && history.currentBlock <= RESEARCH_LAST_BLOCK)
        history.segmentation[history.currentBlock] = result.values;
    return result;
}

}  // namespace klint

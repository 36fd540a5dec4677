#include "glyph_scale.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace fontgen {
namespace {

// Pixels lost per dropped row outweigh any spread penalty.
constexpr double SPREAD_WEIGHT = 0.01;
constexpr double INF = std::numeric_limits<double>::infinity();

int PixelDistance(uint8_t a, uint8_t b) {
    return std::popcount(static_cast<unsigned>(a ^ b));
}

}  // namespace

std::vector<uint8_t> GlyphScaleRows(const std::vector<uint8_t>& glyph, int height,
                                    const RowAnchors& anchors) {
    const int from = static_cast<int>(glyph.size());
    if (height <= 0 || height > from) return {};
    // Row -1 and row `from` stand for the blank cells above and below.
    auto rowAt = [&](int r) -> uint8_t {
        return (r < 0 || r >= from) ? 0 : glyph[static_cast<std::size_t>(r)];
    };
    // Cost of dropping the rows strictly between kept rows a and b: the upper ones merge into a,
    // the lower ones into b, split where it loses the fewest pixels.
    auto gapCost = [&](int a, int b) {
        int intoB = 0;
        for (int i = a + 1; i < b; ++i) intoB += PixelDistance(rowAt(i), rowAt(b));
        int best = intoB;
        int intoA = 0;
        for (int m = a + 1; m < b; ++m) {
            intoA += PixelDistance(rowAt(m), rowAt(a));
            intoB -= PixelDistance(rowAt(m), rowAt(b));
            best = std::min(best, intoA + intoB);
        }
        return static_cast<double>(best);
    };
    auto allowed = [&](int t, int s) {
        for (const auto& [target, source] : anchors) {
            if (target == t && source != s) return false;
            if (target != t && source == s) return false;
        }
        return true;
    };
    auto spread = [&](int t, int s) {
        const double ideal = (t + 0.5) * from / height - 0.5;
        return SPREAD_WEIGHT * std::abs(s - ideal);
    };

    // cost[t][s]: best cost with target row t taken from source row s; back[t][s]: source of row t-1.
    std::vector<std::vector<double>> cost(static_cast<std::size_t>(height), std::vector<double>(from, INF));
    std::vector<std::vector<int>> back(static_cast<std::size_t>(height), std::vector<int>(from, -1));
    for (int t = 0; t < height; ++t) {
        for (int s = t; s <= from - height + t; ++s) {
            if (!allowed(t, s)) continue;
            if (t == 0) {
                cost[0][s] = gapCost(-1, s) + spread(0, s);
                continue;
            }
            for (int p = t - 1; p < s; ++p) {
                if (cost[t - 1][p] == INF) continue;
                const double c = cost[t - 1][p] + gapCost(p, s) + spread(t, s);
                if (c < cost[t][s]) {
                    cost[t][s] = c;
                    back[t][s] = p;
                }
            }
        }
    }
    int last = -1;
    double best = INF;
    for (int s = height - 1; s < from; ++s) {
        if (cost[height - 1][s] == INF) continue;
        const double c = cost[height - 1][s] + gapCost(s, from);
        if (c < best) {
            best = c;
            last = s;
        }
    }
    if (last < 0) return {};
    std::vector<uint8_t> out(static_cast<std::size_t>(height));
    for (int t = height - 1, s = last; t >= 0; s = back[t][s], --t) out[t] = rowAt(s);
    return out;
}

}  // namespace fontgen

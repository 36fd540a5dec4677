// Shared set-up of the chart tests: a graphics page, a small bound history and a record of the
// chart's drawing calls.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "all_profiles.h"
#include "chart.h"
#include "chart_trace.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "pc.h"
#include "text_adapter.h"
#include "video.h"

namespace chart_test {

struct Call {
    tools::ChartTraceKind kind;
    std::array<int, 8> args;
    int color;
    int thickness;
    std::string text;
};

inline std::vector<Call> OfKind(const std::vector<Call>& calls, tools::ChartTraceKind kind) {
    std::vector<Call> out;
    for (const Call& c : calls) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

constexpr float M = -10.0F;  // the investment game's missing-value marker
constexpr int STRIDE = 8;
constexpr int CAPTION = 50;

// Four indicator rows of eight columns; block 1 holds columns 1 to 4 (rule A, T = -1, 0, 5).
// Columns outside the block hold 1000 so that a read beyond it shows in the ranges.
// clang-format off
constexpr std::array<float, 4 * STRIDE> HISTORY = {
    1000, 2, M, 8, 4, 1000, 1000, 1000,
    1000, M, 1, 3, 1, 1000, 1000, 1000,
    1000, M, M, M, M, 1000, 1000, 1000,
    1000, 0, -2, 5, -2, 1000, 1000, 1000,
};
// clang-format on

inline std::array<char, 4 * CAPTION> CaptionRecords() {
    std::array<char, 4 * CAPTION> records{};
    const std::array<std::string, 4> names = {"Расчетный счет", "Уровень депозита", "Курс USD", "Кредит"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::copy(names[k].begin(), names[k].end(),
                  records.begin() + static_cast<std::ptrdiff_t>(k * CAPTION));
    }
    return records;
}

inline void OpenGraphics(pc::AdapterKind kind, int driver, int mode) {
    pctest::GraphicsOpen(kind, driver, mode);
}

// VGA 640x350 with the investment game's binding and all four rows picked in order.
class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenGraphics(pc::AdapterKind::Vga, pc::VGA, pc::VGAMED);
        tools::altDisplay = 0;
        SetStartUpFrame(639, 349);
        records_ = CaptionRecords();
        chart.Reset();
        BindInvestment(history_);
        PickSlots({0, 1, 2, 3});
        tools::ChartFillColorTables(chart);
        recorded.clear();
        chart.trace = [this](const tools::ChartTraceCall& call) {
            recorded.push_back(
                {call.kind, call.args, call.color, call.thickness, call.text != nullptr ? call.text : ""});
        };
    }
    void TearDown() override {
        tools::altDisplay = 0;
        pctest::GraphicsPowerOn();
    }

    // What the games' start-ups set.
    static void SetStartUpFrame(int maxX, int maxY) {
        tools::screenMaxX = static_cast<int16_t>(maxX);
        tools::screenMaxY = static_cast<int16_t>(maxY);
        tools::chartLeft = 25;
        tools::chartRight = static_cast<int16_t>(maxX - 150);
        tools::chartTop = 10;
        tools::chartBottom = static_cast<int16_t>(maxY - 68 - 100 * tools::altDisplay);
    }

    void BindInvestment(std::span<const float> values) {
        tools::ChartBinding binding;
        binding.spec = &kvl::kChartSpec;
        binding.values = values;
        binding.rowStride = STRIDE;
        binding.captionRecords = records_;
        binding.blockTable = blockTable_;
        binding.blockNumber = &block_;
        binding.commonScaleFlag = &commonScaleFlag_;
        tools::ChartBind(chart, binding);
    }

    void PickSlots(std::vector<int16_t> rows) {
        chart.ChartSlotTable.count = static_cast<int16_t>(rows.size());
        chart.ChartSlotTable.indicator = {};
        for (std::size_t s = 0; s < rows.size(); ++s) chart.ChartSlotTable.indicator[s] = rows[s];
    }
    // The calls recorded of one kind.
    std::vector<Call> OfKind(tools::ChartTraceKind kind) const { return chart_test::OfKind(recorded, kind); }

    tools::ChartState chart;
    std::vector<Call> recorded;  // the chart's drawing calls since the set-up

    std::array<float, 4 * STRIDE> history_ = HISTORY;
    std::array<char, 4 * CAPTION> records_{};
    std::array<int16_t, 3> blockTable_ = {-1, 0, 5};
    int16_t block_ = 1;
    int16_t commonScaleFlag_ = 0;
};

}  // namespace chart_test

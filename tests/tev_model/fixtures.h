// A scripted player, seeds and draws for the auction model's tests.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scripted_random.h"
#include "tev/model/auction_player.h"
#include "tev/model/model_state.h"

namespace tev_test {

using Log = std::vector<std::string>;

// The least draw r with ⌊n x r / 32768⌋ = k.
inline int DrawFor(int n, int k) {
    return static_cast<int>((static_cast<int64_t>(k) * 32768 + n - 1) / n);
}

// The random source a test hands the model: draws from the test's own source, each clock
// seeding counted and left as a "seed" in the log.
class SeedLog final : public pc::RandomSource {
public:
    explicit SeedLog(Log* log = nullptr) : log_(log) {}
    pc::RandomSource& Over(pc::RandomSource& inner) {
        inner_ = &inner;
        return *this;
    }
    int Draw() override { return inner_->Draw(); }
    void SeedFromClock() override {
        ++count;
        if (log_ != nullptr) log_->push_back("seed");
        inner_->SeedFromClock();
    }
    int count = 0;

private:
    Log* log_;
    pc::RandomSource* inner_ = nullptr;
};

// Scripted draws that leave an "r" in the log at each draw.
class LoggingRandom final : public pc::RandomSource {
public:
    LoggingRandom(std::vector<int> draws, Log& log) : inner_(std::move(draws)), log_(log) {}
    int Draw() override {
        log_.push_back("r");
        return inner_.Draw();
    }
    std::size_t DrawCount() const { return inner_.DrawCount(); }

private:
    pctest::ScriptedRandom inner_;
    Log& log_;
};

inline int Staying(const tev::Brokers& brokers) {
    int n = 0;
    for (const tev::Broker& b : brokers) n += b.inBidding == 1 ? 1 : 0;
    return n;
}

// Answers from queues and a log of every question and notice:
//   "offer d1 o4 p1 F2 S1100" and "part ..." (day, order number, parcel, size, start price),
//   "J2000 F2 P4" (the trading-day screen: price, size, brokers staying), "own", "brokers P3",
//   "close", "bought F2 O2000", "over o4", "expired o4", "won", "withdrawn", "short", "report d1".
class ScriptedPlayer final : public tev::AuctionPlayer {
public:
    std::deque<tev::YesNo> offers;
    std::optional<tev::YesNo> offersOtherwise;  // once the queue is used up
    std::deque<tev::Decision> decisions;
    std::deque<tev::YesNo> ownFunds;
    std::deque<tev::DayReportEnd> reportEnds;  // Next once used up
    std::function<void(int)> onDecision;       // before each decision is answered, from call 1

    Log log;
    std::vector<int32_t> prices;  // of the trading-day screens
    std::vector<float> factors;
    std::vector<tev::DayReport> reports;

    tev::YesNo OfferParcel(const tev::ParcelOffer& o) override {
        log.push_back(std::string(o.question == tev::ParcelQuestion::TakePart ? "offer" : "part") + " d" +
                      std::to_string(o.day) + " o" + std::to_string(o.order.number) + " p" +
                      std::to_string(o.parcelNumber) + " F" + std::to_string(o.parcelSize) + " S" +
                      std::to_string(o.startPrice));
        if (!offers.empty()) return Pop(offers);
        if (offersOtherwise) return *offersOtherwise;
        ADD_FAILURE() << "no answer scripted for " << log.back();
        return tev::YesNo::Abort;
    }
    void ShowDay(const tev::TradingDayView& v) override {
        log.push_back("J" + std::to_string(v.parcelPrice) + " F" + std::to_string(v.parcelSize) + " P" +
                      std::to_string(Staying(v.brokers)));
        prices.push_back(v.parcelPrice);
        factors.push_back(v.priceFactor);
    }
    tev::Decision AskDecision(tev::AuctionKind) override {
        ++decisionCalls_;
        if (onDecision) onDecision(decisionCalls_);
        if (!decisions.empty()) return Pop(decisions);
        ADD_FAILURE() << "no decision scripted after " << log.back();
        return tev::Decision::Abort;
    }
    tev::YesNo AskOwnFunds() override {
        log.push_back("own");
        if (!ownFunds.empty()) return Pop(ownFunds);
        ADD_FAILURE() << "no own-funds answer scripted";
        return tev::YesNo::Abort;
    }
    void ShowBrokerDecisions(const tev::Brokers& brokers) override {
        log.push_back("brokers P" + std::to_string(Staying(brokers)));
    }
    void CloseDay() override { log.push_back("close"); }
    void ShowPurchase(const tev::ClientOrder&, int32_t size, int32_t price) override {
        log.push_back("bought F" + std::to_string(size) + " O" + std::to_string(price));
    }
    void ShowParcelsOver(const tev::ClientOrder& o) override {
        log.push_back("over o" + std::to_string(o.number));
    }
    void ShowTermExpired(const tev::ClientOrder& o) override {
        log.push_back("expired o" + std::to_string(o.number));
    }
    void ShowCompetitorWon() override { log.push_back("won"); }
    void ShowParcelWithdrawn() override { log.push_back("withdrawn"); }
    void ShowSumShort() override { log.push_back("short"); }
    tev::DayReportEnd ShowDayReport(const tev::DayReport& r) override {
        log.push_back("report d" + std::to_string(r.day));
        reports.push_back(r);
        return reportEnds.empty() ? tev::DayReportEnd::Next : Pop(reportEnds);
    }

private:
    template <typename T>
    static T Pop(std::deque<T>& q) {
        T v = q.front();
        q.pop_front();
        return v;
    }
    int decisionCalls_ = 0;
};

// The entries of the log that begin with one of the prefixes.
inline Log Only(const Log& log, std::initializer_list<const char*> prefixes) {
    Log out;
    for (const std::string& entry : log) {
        for (const char* p : prefixes) {
            if (entry.rfind(p, 0) == 0) {
                out.push_back(entry);
                break;
            }
        }
    }
    return out;
}

// A test name from a case's `name`: letters and digits, the rest '_'.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& p) const {
        std::string text = p.param.name;
        for (char& ch : text) {
            if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))) ch = '_';
        }
        return text;
    }
};

// Brokers with the given budgets who dislike firm 7 only (the tests trade other firms).
inline void SetBudgets(tev::Brokers& brokers, const std::array<int32_t, tev::BROKER_COUNT>& budgets,
                       int16_t disliked = 7) {
    for (std::size_t b = 0; b < brokers.size(); ++b) brokers[b] = {budgets[b], 1, disliked, disliked};
}

// Order i taken for the turn: sum, quantity and term as given, rates 0.08 commission,
// 0.3 premium, 0.05 penalty.
inline tev::ClientOrder& TakeOrder(tev::TevModelState& s, int i, int32_t sum, int32_t quantity,
                                   int16_t term) {
    tev::ClientOrder& o = s.orders[static_cast<std::size_t>(i)];
    o = {};
    o.number = static_cast<int16_t>(i + 1);
    o.firm = static_cast<int16_t>(i);
    o.sumLeft = o.sumPlanned = sum;
    o.quantityLeft = o.quantityPlanned = quantity;
    o.term = term;
    o.commissionRate = 0.08f;
    o.premiumRate = 0.3f;
    o.penaltyRate = 0.05f;
    o.selected = 1;
    return o;
}

}  // namespace tev_test

// The text screen as the tests read it, and a scripted front end that keeps it at every key wait
// and every delay.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scripted_frontend.h"

namespace pctest {

// The visible cells: character, attribute, 160 bytes a row.
using TextScreen = std::vector<uint8_t>;

TextScreen TextScreenNow();
// Characters (866 bytes) of a row from column x, n cells; one cell's attribute.
std::string RowOf(const TextScreen& screen, int y, int x = 0, int n = 80);
uint8_t AttrOf(const TextScreen& screen, int x, int y);

class RecordingFrontEnd : public ScriptedFrontEnd {
public:
    struct Shown {
        uint32_t ms = 0;
        TextScreen screen;
    };
    void Delay(uint32_t milliseconds) override;
    void WaitForKey() override;
    std::vector<Shown> delays;      // every delay, with the screen while it ran
    std::vector<TextScreen> waits;  // the screen at every key wait, one for each key
};

// Installs a recording front end with the keys, as UseScript does.
RecordingFrontEnd* UseRecordingScript(std::vector<ScriptItem> items);

}  // namespace pctest

// The construction mode in process (pctest::ZembTest) in a temporary working directory.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard.h"
#include "work_dir.h"
#include "zemb/game.h"
#include "zemb_test.h"

namespace constest {

using Screen = pctest::TextScreen;

class ConstructionTest : public pctest::ZembTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The message texts shown, blanks cut at both ends.
    std::vector<std::string> Messages() const;
    // Writes bytes into the temporary directory; the full path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // The game's files are looked for in the temporary directory, which is also the current one.
    void UseTempDirAsProgramDir();

    std::string dir;

private:
    pctest::ScopedWorkDir workDir_;
};

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
using pctest::operator+;
using pctest::RecordingFrontEnd;
using pctest::Repeat;
using pctest::RowNow;
inline pctest::TextScreen ScreenNow() {
    return pctest::TextScreenNow();
}
using pctest::Trim;
using pctest::Type;

// Characters of a screen row; a cell's attribute.
inline std::string RowText(const Screen& screen, int y, int x = 0, int n = 80) {
    return pctest::RowOf(screen, y, x, n);
}
inline uint8_t AttrAt(const Screen& screen, int x, int y) {
    return pctest::AttrOf(screen, x, y);
}

}  // namespace constest

/*
 * Sets up a session in construction mode over a temporary directory and gives the tests helpers
 * that write, read and look up files there by bare name. SetUp fills dir, on which the file
 * helpers rely, so it has to run before them. A test whose session should search that directory by
 * full path then calls UseTempDirAsProgramDir.
 */
#include "construction_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "frontend.h"
#include "globals.h"
#include "pc.h"
#include "run_program.h"
#include "screen.h"
#include "window.h"
#include "zemb/construction/config_description.h"
#include "zemb/model/turn_calc.h"

namespace constest {

void ConstructionTest::SetUp() {
    dir = workDir_.Path();
    ZembTest::SetUp();
    session.configMask = "*.fki";
    session.gameMode = zemb::MODE_CONSTRUCTION;
    // A global, so a value left by an earlier test would carry over.
    ui::altF7Flag = 0;
}

void ConstructionTest::TearDown() {
    session.description.Close();
}

std::vector<std::string> ConstructionTest::Messages() const {
    std::vector<std::string> texts;
    for (const pctest::TimedMessage& m : timedMessages) texts.push_back(Trim(m.text));
    return texts;
}

void ConstructionTest::UseTempDirAsProgramDir() {
    session.programDir = dir + "/";
    session.configMask = session.programDir + "*.fki";
}

std::string ConstructionTest::WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

std::string ConstructionTest::ReadFile(const std::string& name) const {
    return pctest::ReadFileBytes(dir + "/" + name);
}

bool ConstructionTest::Exists(const std::string& name) const {
    return std::filesystem::exists(dir + "/" + name);
}

}  // namespace constest

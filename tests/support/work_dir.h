// A fresh working directory for one test: tests run in parallel processes, and the programs write
// files (the working configuration, reports) into the current directory.
#pragma once
#include <string>

namespace pctest {

class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;
    const std::string& Path() const { return dir_; }

private:
    std::string old_;
    std::string dir_;
};

}  // namespace pctest

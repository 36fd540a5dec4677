// Where a test process keeps its scratch directories: one directory per process under the system's
// temporary directory, removed with everything in it when the process ends.
#pragma once
#include <filesystem>
#include <string>

namespace pctest {

// A new, empty directory NAME-N under the process's scratch root.
std::filesystem::path NewTempDir(const std::string& name);

}  // namespace pctest

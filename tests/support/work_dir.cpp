/*
 * Moves the whole process into a new scratch directory for the object's lifetime; the destructor
 * returns to the old one before deleting, and ignores errors so as not to throw.
 */
#include "work_dir.h"

#include <filesystem>
#include <system_error>

#include "temp_root.h"

namespace pctest {
namespace fs = std::filesystem;

ScopedWorkDir::ScopedWorkDir() {
    old_ = fs::current_path().string();
    dir_ = NewTempDir("work").string();
    fs::current_path(dir_);
}

ScopedWorkDir::~ScopedWorkDir() {
    std::error_code ignored;
    fs::current_path(old_, ignored);
    fs::remove_all(dir_, ignored);
}

}  // namespace pctest

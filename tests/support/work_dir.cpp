#include "work_dir.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace pctest {
namespace fs = std::filesystem;

ScopedWorkDir::ScopedWorkDir() {
    static std::atomic<int> counter{0};
    old_ = fs::current_path().string();
    dir_ = (fs::temp_directory_path() /
            ("pcwork-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
}

ScopedWorkDir::~ScopedWorkDir() {
    std::error_code ignored;
    fs::current_path(old_, ignored);
    fs::remove_all(dir_, ignored);
}

}  // namespace pctest

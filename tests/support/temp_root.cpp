/*
 * Gives a test process its own scratch directory, named by process id, and hands out numbered
 * directories inside it. The first NewTempDir call creates the root through a static object, whose
 * destructor removes the tree at a normal exit.
 */
#include "temp_root.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

namespace pctest {
namespace fs = std::filesystem;
namespace {

// Read-only directories a test made are opened up first, so that everything can go.
void RemoveTree(const fs::path& root) {
    // Errors are collected here, not thrown: ~ScratchRoot calls this function, and an exception
    // leaving a destructor would end the program.
    std::error_code error;
    for (auto it =
             fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Rights are added before increment, which is what enters the directory. Links are left
        // out because permissions would follow them and change a target outside the tree.
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(root, error);
}

class ScratchRoot {
public:
    ScratchRoot() : path_(fs::temp_directory_path() / ("pctest-" + std::to_string(::getpid()))) {
        // Process ids are reused, so a directory of the same name may remain from a process that
        // ended without cleaning up.
        RemoveTree(path_);
        fs::create_directories(path_);
    }
    ~ScratchRoot() { RemoveTree(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& Root() {
    static const ScratchRoot root;
    return root.Path();
}

}  // namespace

fs::path NewTempDir(const std::string& name) {
    static std::atomic<int> counter{0};
    // One counter serves every name, and being atomic it gives each thread its own number: "run"
    // then "copy" yields run-0 and copy-1.
    const fs::path dir = Root() / (name + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace pctest

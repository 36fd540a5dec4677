// The files a chooser lists: the names matching a mask, as the DOS search finds them.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace shell {

// The names (code page 866, without directory) of the files matching mask, in any letter case, in
// the order found; at most capacity of them.
std::vector<std::string> FilesMatching(const char* mask, std::size_t capacity);

}  // namespace shell

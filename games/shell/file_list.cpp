/*
 * Collects names with the findfirst and findnext pair; attribute 0 asks for ordinary files, and a
 * mask without a match gives an empty list.
 */
#include "file_list.h"

#include "files.h"

namespace shell {

std::vector<std::string> FilesMatching(const char* mask, std::size_t capacity) {
    std::vector<std::string> names;
    pc::ffblk block;
    for (int r = pc::findfirst(mask, &block, 0); r == 0 && names.size() < capacity;
         r = pc::findnext(&block)) {
        names.emplace_back(block.ff_name);
    }
    return names;
}

}  // namespace shell

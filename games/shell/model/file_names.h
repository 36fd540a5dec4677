// The names a construction mode takes for a new configuration file.
#pragma once
#include <cstddef>

namespace shell {

// 1 to maxLength letters (Latin or code page 866 Cyrillic), digits, '_' or '-': no path, drive,
// extension or wildcard.
bool FileBaseNameValid(const char* name, std::size_t maxLength);

}  // namespace shell

// The platform's main: chooses the front end, hands the arguments over in code page 866.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cp866.h"
#include "files.h"
#include "frontend.h"
#include "platform_settings.h"
#include "program.h"

namespace {

// The link names the running binary even when argv[0] is a bare name found through PATH. readlink
// writes no terminating zero, so the string is built from the length it returns.
std::string ExecutablePath(const char* argv0) {
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), PATH_MAX);
    if (n > 0) return std::string(buffer.data(), static_cast<std::size_t>(n));
    return argv0 != nullptr ? argv0 : "";
}

}  // namespace

int main(int argc, char** argv) {
    // settings both front ends read are checked before either starts
    if (const std::string fault = pc::SettingsFault(); !fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        // Status 2 stands for a bad setting, 1 for a missing display.
        return 2;
    }
    const char* frontEnd = std::getenv("PC_FRONTEND");
    const std::string_view choice = frontEnd != nullptr ? frontEnd : "";
    if (choice == "headless") {
        pc::SetFrontEnd(pc::MakeHeadlessFrontEnd());
    } else if (choice.empty() || choice == "sdl") {
        auto window = pc::MakeSdlFrontEnd();
        if (!window) {
            std::fprintf(stderr,
                         "There is no display to open a window on; run headless with "
                         "PC_FRONTEND=headless PC_KEYS=script-file.\n");
            return 1;
        }
        pc::SetFrontEnd(std::move(window));
    } else {
        std::fprintf(stderr, "PC_FRONTEND must be sdl or headless.\n");
        return 2;
    }

    // Must come before ProgramPath() is asked for argument 0 below.
    pc::InitProgramPath(ExecutablePath(argc > 0 ? argv[0] : nullptr));
    std::vector<std::string> args866;
    args866.push_back(pc::ProgramPath());
    for (int i = 1; i < argc; ++i) args866.push_back(pc::Utf8ToCp866(argv[i]));
    // These pointers lead into the strings of args866, so that vector must be complete by now and
    // must outlive ProgramMain; growing it later could move the characters.
    std::vector<char*> args;
    for (std::string& a : args866) args.push_back(a.data());
    // C programs expect a null pointer after the last argument; the count passed on leaves it out.
    args.push_back(nullptr);
    const int code = ProgramMain(static_cast<int>(args866.size()), args.data());
    pc::Exit(code);
}

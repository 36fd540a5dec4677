// Test-only program: shows its arguments, echoes key words, waits in the ways programs wait.
#include <cstdio>
#include <cstring>

#include "pc.h"

namespace {

void Put(int col, int row, const char* text, uint8_t attr) {
    uint8_t* mem = pc::TextMemory();
    for (int i = 0; text[i] != '\0'; ++i) {
        mem[row * 160 + (col + i) * 2] = static_cast<uint8_t>(text[i]);
        mem[row * 160 + (col + i) * 2 + 1] = attr;
    }
}

// The framework's way of waiting: poll, idle call, read.
int WaitKeyWithIdle() {
    while (pc::bioskey(1) == 0) pc::DosIdle();
    return pc::bioskey(0);
}

}  // namespace

int ProgramMain(int argc, char** argv) {
    pc::BiosSetVideoMode(3);
    Put(0, 0, "READY", 0x1F);
    for (int i = 1; i < argc; ++i) Put(0, i + 1, argv[i], 0x07);
    char line[64];
    for (int n = 0;; ++n) {
        int word = 0;
        if (n % 3 == 0) {
            word = WaitKeyWithIdle();
        } else if (n % 3 == 1) {
            word = pc::bioskey(0);
        } else {
            while (!pc::kbhit()) {
            }  // a busy loop until a key comes
            word = pc::bioskey(0);
        }
        std::snprintf(line, sizeof line, "key %04X at %llu ", word, static_cast<unsigned long long>(pc::NowMs() % 1000000));
        Put(0, 1, line, 0x07);
        if (word == pc::keyword::ESC) return 0;
        // messages shown for a while: one long, one just long enough to be traced, one too short
        if (word == pc::keyword::F(9)) pc::delay(4000);
        if (word == pc::keyword::F(6)) pc::delay(300);
        if (word == pc::keyword::F(7)) pc::delay(299);
        if (word == pc::keyword::F(5)) pc::Bell();
        if (word == pc::keyword::F(8)) pc::Exit(5);
    }
}

/*
 * Reads BIOS key words: bioskey(1) only looks into the buffer, bioskey(0) takes the key.
 */
#include "key_word.h"

#include "pc.h"

namespace ui {

void KeyBufferFlush() {
    while (pc::bioskey(1) != 0) pc::bioskey(0);
}

uint16_t KeyWordRead(bool fresh) {
    if (fresh) KeyBufferFlush();
    return static_cast<uint16_t>(pc::bioskey(0));
}

}  // namespace ui

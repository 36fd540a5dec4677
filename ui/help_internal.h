// State shared by the file openers and the viewers.
#pragma once
#include <string>

#include "help.h"
#include "keyreader.h"

namespace ui::help {

enum Kind { KIND_HELP = 0, KIND_ASSIGNMENT = 1, KIND_DESCRIPTION = 2 };

struct ViewerFile {
    bool called = false;  // an open call was made and path kept
    std::string path;
    std::FILE* file = nullptr;
    int16_t count = 0;
    int16_t current = 0;  // help: the current topic (-1 none); pages: the current page
    std::array<HelpTopic, HELP_INDEX_CAPACITY> entries{};
};

ViewerFile& FileOf(Kind kind);
HotKeyHook& HookOf(Kind kind);
ViewerHandler MissingFileHookOf(Kind kind);

// Shows text in the message window with a bell, for the settings' message time (cursor kept).
void ShowMessage(const char* text);

}  // namespace ui::help

// The block choosers of the nine games.
#include "block_chooser.h"

namespace shell {
namespace {

constexpr const char* kLabelLong = "    БЛОК  ==> ";
constexpr const char* kLabelShort = "        БЛОК  => ";

// The chooser of a 34-column window at columns 25-60, rows 7-11.
constexpr BlockChooserGame Centre(const char* game, int16_t window, uint8_t winAttr, uint8_t textAttr,
                                  const char* topicKey, bool escKeepsMoved, const char* label,
                                  uint8_t numberAttr) {
    BlockChooserGame g;
    g.game = game;
    // Columns 25 to 60 are 36 wide, 34 without the frame, which is the length of the chooser's
    // text lines. Rows 7 to 11 leave three inside: total, prompt and label.
    g.window = {window, 25, 7, 60, 11, 1, 1, winAttr, textAttr};
    g.topicKey = topicKey;
    g.escKeepsMoved = escKeepsMoved;
    g.labelText = label;
    // This compares pointers, not characters, so callers must pass kLabelLong or kLabelShort
    // themselves. The long label has 14 characters and ends before column 17, the short one has 17
    // and ends before column 19; both stay clear of the number at column 20.
    g.labelCol = label == kLabelLong ? 3 : 2;
    g.numberAttr = numberAttr;
    return g;
}

// The chooser of window 3 at columns 22-57, rows 12-16.
constexpr BlockChooserGame Lower(const char* game, uint8_t winAttr, uint8_t textAttr, const char* topicKey,
                                 uint8_t numberAttr) {
    BlockChooserGame g;
    g.game = game;
    g.window = {3, 22, 12, 57, 16, 1, 1, winAttr, textAttr};
    g.topicKey = topicKey;
    g.labelText = kLabelLong;
    // labelCol keeps its default of 3, the column that suits the long label.
    g.numberAttr = numberAttr;
    return g;
}

// This window is 41 columns wide inside, so the 34-character texts start at column 3 to look
// centred. The number column moves by the same 3, from 20 to 23, to stay in the gap of the total
// line, and the 14-character label at column 9 ends right before it.
constexpr BlockChooserGame Yal() {
    BlockChooserGame g;
    g.game = "yal";
    g.window = {38, 22, 10, 64, 13, 1, 1, 33, 32};
    g.firstBlockWindow = {8, 22, 10, 64, 13, 1, 1, 78, 79};
    g.topicKey = " 11     ";
    g.escKeepsMoved = true;
    g.labelText = kLabelLong;
    g.textCol = 3;
    g.labelCol = 9;
    g.numberCol = 23;
    g.numberAttr = 0x2E;
    return g;
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern makes these
// records visible to the games that link to them.
extern const BlockChooserGame kZembBlockChooser = Lower("zemb", 127, 113, " blok   ", 0x74);
extern const BlockChooserGame kKvlBlockChooser = Centre("kvl", 16, 32, 32, "BLOK", true, kLabelLong, 0x2E);
extern const BlockChooserGame kDorvBlockChooser =
    Centre("dorv", 16, 33, 32, nullptr, false, kLabelShort, 0x2E);
extern const BlockChooserGame kQemBlockChooser =
    Centre("qem", 3, 0x21, 0x20, nullptr, false, kLabelShort, 0x2E);
extern const BlockChooserGame kKlintBlockChooser =
    Centre("klint", 16, 0x21, 0x20, nullptr, false, kLabelShort, 0x2E);
extern const BlockChooserGame kTevBlockChooser =
    Centre("tev", 23, 0x21, 0x20, nullptr, false, kLabelShort, 0x2E);
extern const BlockChooserGame kYalBlockChooser = Yal();
extern const BlockChooserGame kNelbBlockChooser =
    Centre("nelb", 16, 0x31, 0x30, nullptr, false, kLabelShort, 0x3E);
extern const BlockChooserGame kFirmaBlockChooser = Lower("firma", 0x4E, 0x4F, " 11     ", 0x4E);

// The size is part of the type: a new game needs a larger number here as well as its entry. With
// the size raised but no entry added, the last pointer would be null.
extern const std::array<const BlockChooserGame*, 9> kBlockChoosers = {
    &kZembBlockChooser, &kKvlBlockChooser, &kDorvBlockChooser, &kQemBlockChooser,  &kKlintBlockChooser,
    &kTevBlockChooser,  &kYalBlockChooser, &kNelbBlockChooser, &kFirmaBlockChooser};

}  // namespace shell

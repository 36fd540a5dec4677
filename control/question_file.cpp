#include "question_file.h"

#include <string>

#include "checked_file.h"

namespace control {
namespace {

static_assert(COUNT_DIVISOR > 0 && OPTION_ADDEND >= 0 && THRESHOLD_DIVISOR > 0);
static_assert(QUESTION_SLOTS * QUESTION_SLOTS + OPTION_ADDEND <= INT16_MAX);
static_assert(LINE_WIDTH < LINE_BYTES);

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal integer after white space, as the C library's %d reads it; it must fit 16 bits.
bool ReadInteger(std::string_view text, std::size_t& pos, int16_t& value) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
    long magnitude = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > 32768) return false;
        ++pos;
    }
    long v = negative ? -magnitude : magnitude;
    if (v > INT16_MAX) return false;
    value = static_cast<int16_t>(v);
    return true;
}

// Stores the next line (up to LF, trailing CRs dropped, cut at the line width); false at the end.
bool ReadLine(std::string_view text, std::size_t& pos, std::array<char, LINE_BYTES>& line) {
    if (pos >= text.size()) return false;
    std::size_t end = text.find('\n', pos);
    std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::size_t last = end;
    while (last > pos && text[last - 1] == '\r') --last;
    std::size_t length = last - pos;
    if (length > static_cast<std::size_t>(LINE_WIDTH)) length = LINE_WIDTH;
    line.fill('\0');
    text.copy(line.data(), length, pos);
    pos = next;
    return true;
}

QuestionFileStatus Refuse(QuestionBank& bank) {
    TestClearBank(bank);
    return QuestionFileStatus::SHORT;
}

}  // namespace

int16_t TestUnscrambleCount(int16_t stored) {
    return static_cast<int16_t>(stored / COUNT_DIVISOR);
}

int16_t TestOptionDivisor(int i) {
    return static_cast<int16_t>((i + 1) * (i + 1) + OPTION_ADDEND);
}

int16_t TestUnscrambleOption(int16_t stored, int i) {
    int option = stored / TestOptionDivisor(i);
    return static_cast<int16_t>(option >= 1 && option <= OPTION_SLOTS ? option : 0);
}

GradeThresholds TestUnscrambleThresholds(int16_t stored) {
    int packed = stored / THRESHOLD_DIVISOR;
    int t1 = packed / 100;
    int t2 = (packed - 100 * t1) / 10;
    int t3 = packed - 100 * t1 - 10 * t2;
    return {static_cast<int16_t>(t1), static_cast<int16_t>(t2), static_cast<int16_t>(t3)};
}

QuestionFileStatus TestParseQuestionFile(std::string_view content, QuestionBank& bank) {
    TestClearBank(bank);
    std::size_t pos = 0;
    int16_t stored = 0;
    if (!ReadInteger(content, pos, stored)) return Refuse(bank);
    int16_t count = TestUnscrambleCount(stored);
    if (count > QUESTION_SLOTS) return Refuse(bank);
    if (count < 0) count = 0;
    for (int i = 0; i < count; ++i) {
        if (!ReadInteger(content, pos, stored)) return Refuse(bank);
        bank.correctOption[i] = TestUnscrambleOption(stored, i);
    }
    if (!ReadInteger(content, pos, stored)) return Refuse(bank);
    bank.thresholds = TestUnscrambleThresholds(stored);

    // The rest of the thresholds' line is line 0 of question 0. Lines missing at the end of the file
    // read as empty (the bank is clear), once the file has reached the last question's text.
    const int needed = count * LINES_PER_QUESTION;
    const int lastText = (count - 1) * LINES_PER_QUESTION;
    for (int line = 0; line < needed; ++line) {
        if (!ReadLine(content, pos, bank.lines[line])) {
            if (line <= lastText) return Refuse(bank);
            break;
        }
    }
    bank.count = count;
    for (int q = 0; q < count; ++q) {
        if (!TestQuestionUsable(bank, q)) bank.correctOption[q] = 0;
    }
    return QuestionFileStatus::LOADED;
}

QuestionFileStatus TestLoadQuestionFile(const char* fileName, QuestionBank& bank) {
    TestClearBank(bank);
    std::string content;
    switch (pc::FileReadWhole(fileName == nullptr ? "" : fileName, QUESTION_FILE_MAX_BYTES, content)) {
        case pc::FileStatus::ok:
            return TestParseQuestionFile(content, bank);
        case pc::FileStatus::tooLarge:
            return QuestionFileStatus::SHORT;
        default:
            return QuestionFileStatus::MISSING;  // also a FIFO, a device or a directory in its place
    }
}

}  // namespace control

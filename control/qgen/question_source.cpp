/*
 * Reads the question source line by line and stops at the first fault with a message that names
 * the place. Each line is trimmed, sorted by its first characters, converted to code page 866 and
 * measured, then added to the question or option it belongs to. The variable last remembers what a
 * continued line extends. Upper limits are tested before something is added, while the least
 * number of options and the right answer can be tested only once a question is complete.
 */
#include "question_source.h"

#include <sstream>

#include "cp866.h"

namespace qgen {
namespace {

std::string Where(const std::string& name, int line) {
    return name + ":" + std::to_string(line) + ": ";
}

// The text in code page 866; false when a character has no code there or is a control character.
bool To866(const std::string& utf8, std::string& out) {
    // The bytes of a multi-byte UTF-8 character are all 0x80 or more, so this finds only real
    // control characters, a tab among them.
    for (unsigned char c : utf8) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    out = pc::Utf8ToCp866(utf8);
    // A character that has no code does not survive the way there and back, so the two texts
    // differ.
    return pc::Cp866ToUtf8(out) == utf8;
}

// Also drops the '\r' that getline leaves on lines ending in CR LF.
std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// Called when the next question begins and again at the end of the source. The message gives the
// line where the question starts, not the line being read.
bool CheckQuestion(const SourceQuestion& q, const std::string& name, std::string& error) {
    std::string where = Where(name, q.line);
    if (q.options.size() < static_cast<std::size_t>(SOURCE_MIN_OPTIONS)) {
        error = where + "a question needs at least two options";
        return false;
    }
    if (q.right == 0) {
        error = where + "no right option (+)";
        return false;
    }
    return true;
}

}  // namespace

bool SourceParse(const std::string& utf8, const std::string& name, QuestionSource& source,
                 std::string& error) {
    // Clears what the caller's object held; after a failure it contains the part read so far.
    source = QuestionSource{};
    std::istringstream in(utf8);
    std::string raw;
    int lineNo = 0;
    enum { NONE, QUESTION, OPTION } last = NONE;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = TrimRight(raw);
        std::string where = Where(name, lineNo);
        // last stays as it is here, so a continued line may follow a blank line or a comment.
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("thresholds", 0) == 0) {
            std::istringstream values(line.substr(10));
            int t1 = -1, t2 = -1, t3 = -1;
            std::string rest;
            // The second read must fail: with "9 7 5 x" it takes the x and the line is refused.
            if (!(values >> t1 >> t2 >> t3) || (values >> rest)) {
                error = where + "thresholds take three numbers";
                return false;
            }
            if (source.hasThresholds || !source.questions.empty()) {
                error = where + "thresholds come once, before the questions";
                return false;
            }
            // 9 7 5 passes, 5 7 9 fails because 7 > 5. Together the tests hold all three between 0
            // and QUESTIONS_PER_TEST before they are narrowed to int16_t.
            if (t3 < 0 || t3 > t2 || t2 > t1 || t1 > control::QUESTIONS_PER_TEST || t2 > 9) {
                error = where + "thresholds must fall: 0 <= satisfactory <= good <= excellent <= " +
                        std::to_string(control::QUESTIONS_PER_TEST) + ", good <= 9";
                return false;
            }
            source.hasThresholds = true;
            source.thresholds = {static_cast<int16_t>(t1), static_cast<int16_t>(t2),
                                 static_cast<int16_t>(t3)};
            // A continued line directly after the thresholds then has nothing to extend and is
            // refused.
            last = NONE;
            continue;
        }
        // Exactly two blanks: a third one makes this false, and the marker test below then refuses
        // the line.
        bool continuation = line.size() > 2 && line[0] == ' ' && line[1] == ' ' && line[2] != ' ';
        char marker = line[0];
        // The length is tested before line[1] and line[2] are read. "?text" and "?  text" are both
        // refused.
        if (!continuation && ((marker != '?' && marker != '-' && marker != '+') || line.size() < 3 ||
                              line[1] != ' ' || line[2] == ' ')) {
            error = where + "a line starts with '? ', '- ', '+ ', two blanks or '#'";
            return false;
        }
        std::string text;
        if (!To866(line.substr(2), text)) {
            error = where + "a character without a code in code page 866";
            return false;
        }
        // Code page 866 uses one byte for each character, so size() counts characters here, which
        // it would not do in UTF-8.
        if (text.size() > static_cast<std::size_t>(control::LINE_WIDTH)) {
            error = where + "longer than " + std::to_string(control::LINE_WIDTH) + " characters (" +
                    std::to_string(text.size()) + ")";
            return false;
        }
        if (continuation) {
            if (last == QUESTION) {
                if (source.questions.back().text.size() >= static_cast<std::size_t>(SOURCE_TEXT_LINES)) {
                    error = where + "a question has at most " + std::to_string(SOURCE_TEXT_LINES) + " lines";
                    return false;
                }
                source.questions.back().text.push_back(text);
            } else if (last == OPTION) {
                auto& option = source.questions.back().options.back();
                if (option.size() >= static_cast<std::size_t>(SOURCE_OPTION_LINES)) {
                    error = where + "an option has at most two lines";
                    return false;
                }
                option.push_back(text);
            } else {
                error = where + "a continued line without a question or option above";
                return false;
            }
            continue;
        }
        if (marker == '?') {
            // A new '?' is the sign that the question before it is complete.
            if (!source.questions.empty() && !CheckQuestion(source.questions.back(), name, error))
                return false;
            if (source.questions.size() >= static_cast<std::size_t>(control::QUESTION_SLOTS)) {
                error =
                    where + "a file holds at most " + std::to_string(control::QUESTION_SLOTS) + " questions";
                return false;
            }
            SourceQuestion q;
            q.line = lineNo;
            q.text.push_back(text);
            source.questions.push_back(q);
            last = QUESTION;
            continue;
        }
        if (source.questions.empty() || last == NONE) {
            error = where + "an option before any question";
            return false;
        }
        SourceQuestion& q = source.questions.back();
        if (q.options.size() >= static_cast<std::size_t>(control::OPTION_SLOTS)) {
            error = where + "a question has at most " + std::to_string(control::OPTION_SLOTS) + " options";
            return false;
        }
        if (marker == '+') {
            if (q.right != 0) {
                error = where + "a second right option";
                return false;
            }
            // Taken before the option is added: with two options present, this one becomes number
            // 3. Counting from 1 leaves 0 to mean that no right option has been seen.
            q.right = static_cast<int>(q.options.size()) + 1;
        }
        q.options.push_back({text});
        last = OPTION;
    }
    // No further '?' follows the last question, so it is checked here.
    if (!source.questions.empty() && !CheckQuestion(source.questions.back(), name, error)) return false;
    if (!source.hasThresholds) {
        error = name + ": no thresholds line";
        return false;
    }
    if (source.questions.size() < static_cast<std::size_t>(control::QUESTIONS_PER_TEST)) {
        error = name + ": fewer than " + std::to_string(control::QUESTIONS_PER_TEST) + " questions";
        return false;
    }
    return true;
}

}  // namespace qgen

/*
 * Turns a QuestionSource into the text of a question file and checks it by reading it back.
 * QuestionFileBuild writes the numbers first, then the text lines; one Noise object runs through
 * all the numbers, so the same source and seed give the same bytes. QuestionFileCheck parses that
 * text with the program's own reader and compares the resulting bank with the source. Both work on
 * strings in memory and report failure by returning false with an error text.
 */
#include "question_writer.h"

#include <memory>

#include "question_draw.h"
#include "question_file.h"

namespace qgen {
namespace {

// The reader recovers the value by integer division, which drops the noise because it stays below
// the divisor. A count of 12 is stored as 4476 to 4848, and both ends divided by 373 give 12. Near
// the top the noise decides: 87 gives 32451, which fits 16 bits with noise up to 316.
bool Scramble(int value, int divisor, Noise& noise, int16_t& stored) {
    long v = static_cast<long>(value) * divisor + noise.Next(divisor);
    if (v < 0 || v > INT16_MAX) return false;
    stored = static_cast<int16_t>(v);
    return true;
}

void AddLine(std::string& file, const std::string& text) {
    file += text;
    file += '\n';
}

}  // namespace

int Noise::Next(int limit) {
    // The state wraps modulo 2^32. The result leaves out its low 8 bits, which repeat with short
    // periods in such a generator.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(limit));
}

bool ScrambleCount(int count, Noise& noise, int16_t& stored) {
    return Scramble(count, control::COUNT_DIVISOR, noise, stored);
}

bool ScrambleOption(int option, int i, Noise& noise, int16_t& stored) {
    return Scramble(option, control::TestOptionDivisor(i), noise, stored);
}

bool ScrambleThresholds(const control::GradeThresholds& t, Noise& noise, int16_t& stored) {
    // Thresholds 9, 7, 5 become 975, which the reader splits by 100 and 10. The last two must stay
    // within 0 to 9 or they carry: 9, 10, 5 gives 1005 and reads back as 10, 0, 5.
    int packed = 100 * t.excellent + 10 * t.good + t.satisfactory;
    return Scramble(packed, control::THRESHOLD_DIVISOR, noise, stored);
}

bool QuestionFileBuild(const QuestionSource& source, uint32_t seed, std::string& file, std::string& error) {
    Noise noise(seed);
    file.clear();
    int16_t stored = 0;
    if (!ScrambleCount(static_cast<int>(source.questions.size()), noise, stored)) {
        error = "the question count does not fit";
        return false;
    }
    AddLine(file, std::to_string(stored));
    for (std::size_t i = 0; i < source.questions.size(); ++i) {
        if (!ScrambleOption(source.questions[i].right, static_cast<int>(i), noise, stored)) {
            error = "the key of question " + std::to_string(i + 1) + " does not fit";
            return false;
        }
        AddLine(file, std::to_string(stored));
    }
    if (!ScrambleThresholds(source.thresholds, noise, stored)) {
        error = "the thresholds do not fit";
        return false;
    }
    file += std::to_string(stored);  // the rest of this line is line 0 of the first question
    for (const SourceQuestion& q : source.questions) {
        AddLine(file, "");
        for (int j = 0; j < SOURCE_TEXT_LINES; ++j) {
            AddLine(file, j < static_cast<int>(q.text.size()) ? q.text[j] : "");
        }
        for (int n = 0; n < control::OPTION_SLOTS; ++n) {
            for (int part = 0; part < SOURCE_OPTION_LINES; ++part) {
                bool present =
                    n < static_cast<int>(q.options.size()) && part < static_cast<int>(q.options[n].size());
                // Absent parts still take a line, since the reader finds lines by position and
                // ends the options at an empty first line.
                AddLine(file, present ? q.options[n][part] : "");
            }
        }
    }
    return true;
}

bool QuestionFileCheck(const std::string& file, const QuestionSource& source, std::string& error) {
    auto bank = std::make_unique<control::QuestionBank>();
    if (control::TestParseQuestionFile(file, *bank) != control::QuestionFileStatus::LOADED) {
        error = "the reader refuses the file";
        return false;
    }
    // The loop below indexes source.questions by the bank's count, so the two must agree first.
    if (bank->count != static_cast<int>(source.questions.size())) {
        error = "the reader sees " + std::to_string(bank->count) + " questions";
        return false;
    }
    const control::GradeThresholds& t = bank->thresholds;
    if (t.excellent != source.thresholds.excellent || t.good != source.thresholds.good ||
        t.satisfactory != source.thresholds.satisfactory) {
        error = "the reader sees other thresholds";
        return false;
    }
    for (int i = 0; i < bank->count; ++i) {
        const SourceQuestion& q = source.questions[i];
        std::string where = "question " + std::to_string(i + 1) + " (line " + std::to_string(q.line) + "): ";
        if (bank->correctOption[i] != q.right) {
            error = where + "the reader sees key " + std::to_string(bank->correctOption[i]);
            return false;
        }
        if (control::TestOptionCount(*bank, i) != static_cast<int>(q.options.size())) {
            error =
                where + "the reader sees " + std::to_string(control::TestOptionCount(*bank, i)) + " options";
            return false;
        }
        if (!control::TestQuestionUsable(*bank, i)) {
            error = where + "the reader would never ask it";
            return false;
        }
        for (int j = 0; j < SOURCE_TEXT_LINES; ++j) {
            std::string want = j < static_cast<int>(q.text.size()) ? q.text[j] : "";
            // The reader cuts lines at 60 characters and drops trailing CRs; a line changed that
            // way is caught here.
            if (want != control::TestQuestionLine(*bank, i, j + 1)) {
                error = where + "text line " + std::to_string(j + 1) + " reads back differently";
                return false;
            }
        }
        for (int n = 0; n < static_cast<int>(q.options.size()); ++n) {
            for (int part = 0; part < static_cast<int>(q.options[n].size()); ++part) {
                if (q.options[n][part] != control::TestOptionLine(*bank, i, n, part)) {
                    error = where + "option " + std::to_string(n + 1) + " reads back differently";
                    return false;
                }
            }
        }
    }
    if (control::TestCountUsable(*bank) != bank->count) {
        error = "some questions would never be asked";
        return false;
    }
    return true;
}

}  // namespace qgen

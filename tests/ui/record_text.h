// Every field of a record as a line "record.field = value", to compare records with the values
// kept in a file beside the test.
#pragma once
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "cp866.h"

namespace recordtext {

class RecordText {
public:
    // The fields that follow belong to this record.
    void Record(const std::string& name) { record_ = name; }
    void Number(const std::string& field, long long value) { Line(field, std::to_string(value)); }
    // Several numbers on one line, separated by blanks.
    template <typename Range>
    void Numbers(const std::string& field, const Range& values) {
        std::string line;
        for (long long v : values) line += (line.empty() ? "" : " ") + std::to_string(v);
        Line(field, line);
    }
    void Numbers(const std::string& field, std::initializer_list<long long> values) {
        Numbers<std::initializer_list<long long>>(field, values);
    }
    // Code page 866 text, written as UTF-8 in quotes; null for none.
    void Text(const std::string& field, const char* text) {
        Line(field, text == nullptr ? std::string("null") : "\"" + pc::Cp866ToUtf8(text) + "\"");
    }
    void Line(const std::string& field, const std::string& value) {
        lines_ += record_ + "." + field + " = " + value + "\n";
    }
    const std::string& Lines() const { return lines_; }

private:
    std::string record_;
    std::string lines_;
};

// The whole file (empty when it cannot be read).
inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace recordtext

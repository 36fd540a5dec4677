// Writing a question file from its source, and checking the result with the program's reader.
#pragma once
#include <cstdint>
#include <string>

#include "question_source.h"

namespace qgen {

// A small generator of its own for the noise added to the scrambled values.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    // 0 .. limit - 1
    int Next(int limit);

private:
    uint32_t state_;
};

// The scrambled values: value x divisor + noise, the noise below the divisor.
bool ScrambleCount(int count, Noise& noise, int16_t& stored);
bool ScrambleOption(int option, int i, Noise& noise, int16_t& stored);
bool ScrambleThresholds(const control::GradeThresholds& t, Noise& noise, int16_t& stored);

// The file's bytes (code page 866, LF line ends); false with `error` when a value does not fit.
bool QuestionFileBuild(const QuestionSource& source, uint32_t seed, std::string& file, std::string& error);

// Reads the file back as the program does and compares it with the source.
bool QuestionFileCheck(const std::string& file, const QuestionSource& source, std::string& error);

}  // namespace qgen

// qgen SOURCE.txt OUTPUT.con: writes the scrambled question file of a readable source and checks it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "question_source.h"
#include "question_writer.h"

namespace {

// The noise depends on the output's name only, so a build is reproducible.
uint32_t SeedFor(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    uint32_t h = 2166136261u;
    // A 32-bit FNV-1a hash; the unsigned product wraps, which the language defines.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

bool WriteFile(const std::string& path, const std::string& content) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    // Each call stands to the left of && ok, so it runs even after an earlier failure: the file is
    // closed in every case, and an error that shows only at flush or close still counts.
    ok = std::fflush(f) == 0 && ok;
    ok = std::ferror(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qgen SOURCE.txt OUTPUT.con\n";
        return 2;
    }
    std::string sourcePath = argv[1], outputPath = argv[2];
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        std::cerr << "qgen: cannot read " << sourcePath << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();

    qgen::QuestionSource source;
    std::string error, file;
    // The first step that fails stops the chain and leaves its message in error. Nothing is
    // written until the built file has been checked against the source.
    if (!qgen::SourceParse(text.str(), sourcePath, source, error) ||
        !qgen::QuestionFileBuild(source, SeedFor(outputPath), file, error) ||
        !qgen::QuestionFileCheck(file, source, error)) {
        std::cerr << "qgen: " << error << "\n";
        // An output left by an earlier run goes too, so a failed run does not leave it looking up
        // to date.
        std::remove(outputPath.c_str());
        return 1;
    }
    if (!WriteFile(outputPath, file)) {
        std::cerr << "qgen: cannot write " << outputPath << "\n";
        std::remove(outputPath.c_str());
        return 1;
    }
    return 0;
}

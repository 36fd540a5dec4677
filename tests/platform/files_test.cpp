/*
 * Checks the DOS-style file calls on real files: searches by mask, names in code page 866 with
 * backslashes, a drive letter or other case, and which kinds of file may be opened. The fixture
 * fills a directory of this process's own and makes it the current one, so bare names are looked
 * up there. The program's path is state of the whole process, so the tests that depend on it set
 * it first with InitProgramPath.
 */
#include "files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "cp866.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("pcfiles" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "sub");
        std::ofstream(dir_ / "BASE.IFK") << "x";
        std::ofstream(dir_ / "one.fki") << "abc";
        std::ofstream(dir_ / "Два.fki") << "";
        std::ofstream(dir_ / "readme") << "";
        // This name does not fit the DOS 8.3 form, and the searches for *.fki expect it to be left
        // out.
        std::ofstream(dir_ / "a-very-long-file-name.fki") << "";
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // The directory is left before it is deleted, or the process would stand in one that no
        // longer exists.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    // Collects what findfirst and then findnext report until one returns nonzero; the block
    // carries the search from call to call. The names go into a set because a directory has no
    // fixed order, and they are 866 bytes, so expected Cyrillic names are converted too.
    std::set<std::string> Find(const char* mask, int attrib = 0) {
        std::set<std::string> names;
        pc::ffblk block;
        for (int r = pc::findfirst(mask, &block, attrib); r == 0; r = pc::findnext(&block))
            names.insert(block.ff_name);
        return names;
    }
    std::filesystem::path dir_, old_;
};

TEST_F(FilesTest, FindfirstMatchesMasksWithoutRegardToCase) {
    EXPECT_EQ(Find("*.fki"), (std::set<std::string>{"one.fki", pc::Utf8ToCp866("Два.fki")}));
    EXPECT_EQ(Find("*.FKI").size(), 2u);
    EXPECT_EQ(Find("base.ifk"), (std::set<std::string>{"BASE.IFK"}));
    EXPECT_EQ(Find("o?e.*"), (std::set<std::string>{"one.fki"}));
    EXPECT_TRUE(Find("nothing.*").empty());
    // As in DOS, *.* also takes a name without a dot; a directory comes up when FA_DIREC asks for
    // it.
    EXPECT_EQ(Find("*.*").count("readme"), 1u);
    EXPECT_EQ(Find("*.*").count("sub"), 0u);
    EXPECT_EQ(Find("*.*", pc::FA_DIREC).count("sub"), 1u);
}

TEST_F(FilesTest, FindfirstReportsSizeAndSearchesOtherDirectories) {
    pc::ffblk block;
    ASSERT_EQ(pc::findfirst((dir_.string() + "/one.fki").c_str(), &block, 0), 0);
    EXPECT_EQ(block.ff_fsize, 3);
    std::string dos = dir_.string() + "\\one.fki";
    // The slashes inside the temporary directory's path are turned as well, so the whole path is
    // in DOS form.
    for (char& c : dos) c = c == '/' ? '\\' : c;
    EXPECT_EQ(pc::findfirst(dos.c_str(), &block, 0), 0);
}

TEST_F(FilesTest, OpenAcceptsBackslashesDrivesAndOtherCase) {
    FILE* f = pc::fopen("ONE.FKI", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    f = pc::fopen(".\\sub\\..\\one.fki", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // A drive letter with no backslash after it means the current directory.
    f = pc::fopen("C:one.fki", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    f = pc::fopen(pc::Utf8ToCp866("ДВА.FKI").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    // The host's own fopen can open a directory for reading, so the refusal has to come from
    // pc::fopen.
    EXPECT_EQ(pc::fopen("sub", "r"), nullptr);
    EXPECT_TRUE(pc::FileExists("base.ifk"));
    EXPECT_FALSE(pc::FileExists("sub"));
}

TEST_F(FilesTest, CreatedNamesAreConvertedToUtf8) {
    FILE* f = pc::fopen(pc::Utf8ToCp866("Отчет.rez").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Отчет.rez"));
    EXPECT_EQ(pc::remove(pc::Utf8ToCp866("Отчет.rez").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Отчет.rez"));
}

// A file to read is a regular file; nothing opened waits on a FIFO. Writing to a device stays possible
// (a full disk is told by /dev/full).
TEST_F(FilesTest, SpecialFilesAreNeverWaitedOnNorRead) {
    // Nobody holds the other end of this pipe: a plain open for reading or for writing would wait
    // for ever, and the test would hang instead of failing.
    ASSERT_EQ(::mkfifo("pipe.fki", 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.hlp"), 0);
    // A link is judged by its target: this one leads to a regular file and opens, while zero.hlp
    // leads to a device and is refused for reading.
    ASSERT_EQ(::symlink("one.fki", "link.fki"), 0);
    struct Case {
        const char* name;
        const char* mode;
        bool opens;
    };
    // The cases run in order: "w" creates new.rez and "a+" then finds it, still empty, so the text
    // written after the loop is all it holds.
    const Case cases[] = {
        {"one.fki", "r", true},    {"one.fki", "rb", true},   {"link.fki", "r", true},
        {"one.fki", "r+", true},   {"pipe.fki", "r", false},  {"pipe.fki", "rb", false},
        {"pipe.fki", "r+", false}, {"pipe.fki", "w", false},  {"pipe.fki", "a+", false},
        {"zero.hlp", "r", false},  {"/dev/null", "r", false}, {"/dev/null", "w", true},
        {"sub", "r", false},       {"sub", "w", false},       {"missing", "r", false},
        {"new.rez", "w", true},    {"new.rez", "a+", true},   {"one.fki", "q", false},
    };
    for (const Case& c : cases) {
        FILE* f = pc::fopen(c.name, c.mode);
        EXPECT_EQ(f != nullptr, c.opens) << c.name << " " << c.mode;
        if (f != nullptr) std::fclose(f);
    }
    // Opened files read and write as usual.
    FILE* f = pc::fopen("new.rez", "a+");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fputs("block", f), 1);
    EXPECT_EQ(std::fclose(f), 0);
    f = pc::fopen("new.rez", "r");
    ASSERT_NE(f, nullptr);
    char text[8] = {};
    EXPECT_NE(std::fgets(text, sizeof text, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(text, "block");
}

// A program builds its data paths from its own path in 866; they are found under the host's own name
// of its directory, also where 866 cannot spell that name.
TEST_F(FilesTest, TheProgramsDirectoryIsFoundUnderItsHostName) {
    // 866 has the letters of the first two names, but not é or the Chinese characters, and the
    // last name is not even valid UTF-8.
    const char* const names[] = {"plain", "Игры", "José", "中文",
                                 "bad\xff\xfe"
                                 "bytes"};
    for (const char* name : names) {
        const std::filesystem::path dir = dir_ / name;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "zemb.hlp") << "help";
        std::ofstream(dir / "base.fki") << "x";
        pc::InitProgramPath((dir / "zemb").string());
        const std::string& argv0 = pc::ProgramPath();
        // Everything up to and including the last backslash, so a file name can be added directly.
        const std::string programDir = argv0.substr(0, argv0.rfind('\\') + 1);
        FILE* f = pc::fopen((programDir + "zemb.hlp").c_str(), "r");
        EXPECT_NE(f, nullptr) << name;
        if (f != nullptr) std::fclose(f);
        EXPECT_TRUE(pc::FileExists((programDir + "ZEMB.HLP").c_str())) << name;
        pc::ffblk block;
        EXPECT_EQ(pc::findfirst((programDir + "*.fki").c_str(), &block, 0), 0) << name;
        EXPECT_STREQ(block.ff_name, "base.fki");
        // The file does not exist yet: a report to be created must also land in the program's
        // directory under its host name.
        EXPECT_EQ(pc::HostPath((programDir + "new.rez").c_str()), (dir / "new.rez").string()) << name;
        // Other names are as before: the current directory, and another directory by its 866 name.
        EXPECT_EQ(pc::HostPath("new.rez"), "new.rez");
        // In the first round this directory has not been made yet, so the conversion may not
        // depend on finding it.
        EXPECT_EQ(pc::HostPath(pc::Utf8ToCp866("Игры\\x").c_str()), "Игры/x");
    }
    // Cleared so that later tests do not look in a directory that TearDown deletes.
    pc::InitProgramPath("");
}

TEST(ProgramPath, DosFormWithBackslashes) {
    pc::InitProgramPath("/opt/games/bin/zemb");
    EXPECT_EQ(pc::ProgramPath(), "\\opt\\games\\bin\\zemb");
    EXPECT_EQ(pc::ProgramDirectory(), "/opt/games/bin/");
    // Drives count from 0 for A, so 2 is C.
    EXPECT_EQ(pc::getdisk(), 2);
}

}  // namespace

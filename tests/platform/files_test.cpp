#include "files.h"

#include <gtest/gtest.h>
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
        std::ofstream(dir_ / "a-very-long-file-name.fki") << "";
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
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
    EXPECT_EQ(Find("*.*").count("readme"), 1u);
    EXPECT_EQ(Find("*.*").count("sub"), 0u);
    EXPECT_EQ(Find("*.*", pc::FA_DIREC).count("sub"), 1u);
}

TEST_F(FilesTest, FindfirstReportsSizeAndSearchesOtherDirectories) {
    pc::ffblk block;
    ASSERT_EQ(pc::findfirst((dir_.string() + "/one.fki").c_str(), &block, 0), 0);
    EXPECT_EQ(block.ff_fsize, 3);
    std::string dos = dir_.string() + "\\one.fki";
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
    f = pc::fopen("C:one.fki", "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    f = pc::fopen(pc::Utf8ToCp866("ДВА.FKI").c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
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

TEST(ProgramPath, DosFormWithBackslashes) {
    pc::InitProgramPath("/opt/games/bin/zemb");
    EXPECT_EQ(pc::ProgramPath(), "\\opt\\games\\bin\\zemb");
    EXPECT_EQ(pc::ProgramDirectory(), "/opt/games/bin/");
    EXPECT_EQ(pc::getdisk(), 2);
}

}  // namespace

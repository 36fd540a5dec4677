// Checked whole-file reads and replacing writes: regular files only, every step checked, the same
// 866 names as pc::fopen.
#include "checked_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cp866.h"
#include "work_dir.h"

namespace {

namespace fs = std::filesystem;

class CheckedFile : public ::testing::Test {
protected:
    static void Write(const std::string& host, const std::string& bytes) {
        FILE* f = std::fopen(host.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        ASSERT_EQ(std::fclose(f), 0);
    }
    static std::string Read(const std::string& host) {
        FILE* f = std::fopen(host.c_str(), "rb");
        if (f == nullptr) return "(missing)";
        std::string text;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
        return text;
    }
    static std::size_t Entries() {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
    }
    pctest::ScopedWorkDir dir_;
};

// The bytes as they stand: CR LF, 866 letters and a NUL come back unchanged.
TEST_F(CheckedFile, ReadsARegularFileWhole) {
    const std::string bytes = "12 34\r\n" + pc::Utf8ToCp866("СТРЕЛЕЦ#") + std::string(1, '\0') + "end";
    Write("a.ifk", bytes);
    std::string text = "old";
    EXPECT_EQ(pc::FileReadWhole("a.ifk", bytes.size(), text), pc::FileStatus::ok);
    EXPECT_EQ(text, bytes);

    Write("empty.ifk", "");
    EXPECT_EQ(pc::FileReadWhole("empty.ifk", 10, text), pc::FileStatus::ok);
    EXPECT_EQ(text, "");
}

// One byte more than the caller takes is refused, and the text stays.
TEST_F(CheckedFile, ReadRefusesMoreThanTheCallerTakes) {
    Write("a.ifk", "12345");
    std::string text = "kept";
    EXPECT_EQ(pc::FileReadWhole("a.ifk", 4, text), pc::FileStatus::tooLarge);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(pc::FileReadWhole("a.ifk", 5, text), pc::FileStatus::ok);
    EXPECT_EQ(text, "12345");
}

TEST_F(CheckedFile, OnlyRegularFilesAreRead) {
    std::string text = "kept";
    EXPECT_EQ(pc::FileReadWhole("missing.ifk", 100, text), pc::FileStatus::cannotOpen);
    ASSERT_EQ(::mkdir("dir.ifk", 0755), 0);
    EXPECT_EQ(pc::FileReadWhole("dir.ifk", 100, text), pc::FileStatus::cannotOpen);
    ASSERT_EQ(::mkfifo("pipe.ifk", 0644), 0);
    EXPECT_EQ(pc::FileReadWhole("pipe.ifk", 100, text), pc::FileStatus::cannotOpen) << "and without waiting";
    EXPECT_EQ(pc::FileReadWhole("", 100, text), pc::FileStatus::cannotOpen);
    if (::geteuid() != 0) {  // the superuser reads anything
        Write("locked.ifk", "x");
        ASSERT_EQ(::chmod("locked.ifk", 0), 0);
        EXPECT_EQ(pc::FileReadWhole("locked.ifk", 100, text), pc::FileStatus::cannotOpen);
    }
    EXPECT_EQ(text, "kept");
}

// A new file is written whole and nothing is left beside it.
TEST_F(CheckedFile, ReplaceCreatesAFile) {
    EXPECT_EQ(pc::FileReplace("new.ifk", "line\r\n"), pc::FileStatus::ok);
    EXPECT_EQ(Read("new.ifk"), "line\r\n");
    EXPECT_EQ(Read("new.ifk.new"), "(missing)");
    EXPECT_EQ(Entries(), 1u);
    EXPECT_EQ(pc::FileReplace("empty.ifk", ""), pc::FileStatus::ok);
    EXPECT_EQ(Read("empty.ifk"), "");
}

// An existing file holds the new content whole and keeps its permissions; through a link the
// target is replaced and the link stays.
TEST_F(CheckedFile, ReplacesAnExistingFile) {
    Write("base.ifk", "old content, longer than the new");
    ASSERT_EQ(::chmod("base.ifk", 0640), 0);
    ASSERT_EQ(pc::FileReplace("base.ifk", "new"), pc::FileStatus::ok);
    EXPECT_EQ(Read("base.ifk"), "new");
    struct stat st {};
    ASSERT_EQ(::stat("base.ifk", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the permissions stay";

    Write("real.ifk", "old");
    ASSERT_EQ(::symlink("real.ifk", "link.ifk"), 0);
    ASSERT_EQ(pc::FileReplace("link.ifk", "through the link"), pc::FileStatus::ok);
    EXPECT_EQ(Read("real.ifk"), "through the link");
    ASSERT_EQ(::lstat("link.ifk", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Entries(), 3u) << "nothing left beside";
}

TEST_F(CheckedFile, FailedReplacesAreReported) {
    EXPECT_EQ(pc::FileReplace("no-such-dir/base.ifk", "x"), pc::FileStatus::writeFailed);
    EXPECT_EQ(pc::FileReplace("", "x"), pc::FileStatus::writeFailed);
    ASSERT_EQ(::mkdir("dir.ifk", 0755), 0);
    EXPECT_EQ(pc::FileReplace("dir.ifk", "x"), pc::FileStatus::writeFailed) << "a directory is not replaced";
    EXPECT_TRUE(fs::is_directory("dir.ifk"));
    ASSERT_EQ(::mkfifo("pipe.ifk", 0644), 0);
    EXPECT_EQ(pc::FileReplace("pipe.ifk", "x"), pc::FileStatus::writeFailed) << "nor a pipe";

    if (::geteuid() != 0) {  // the superuser writes anywhere
        Write("locked.ifk", "old");
        ASSERT_EQ(::chmod("locked.ifk", 0444), 0);
        EXPECT_EQ(pc::FileReplace("locked.ifk", "new"), pc::FileStatus::writeFailed);
        EXPECT_EQ(Read("locked.ifk"), "old");

        ASSERT_EQ(::mkdir("shut", 0555), 0);
        EXPECT_EQ(pc::FileReplace("shut/base.ifk", "new"), pc::FileStatus::writeFailed)
            << "no file can be made beside it";
        ASSERT_EQ(::chmod("shut", 0755), 0);
    }
    EXPECT_EQ(Read("locked.ifk.new"), "(missing)");
}

// The stream is written and flushed: another reader sees the bytes before it is closed.
TEST_F(CheckedFile, WriteAllFlushes) {
    FILE* f = std::fopen("out.txt", "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(pc::FileWriteAll(f, "report\r\n"), pc::FileStatus::ok);
    EXPECT_EQ(Read("out.txt"), "report\r\n");
    EXPECT_EQ(pc::FileWriteAll(f, ""), pc::FileStatus::ok);
    std::fclose(f);
}

// A full disk is told apart from other failures; the write that hits it is found by the flush.
TEST_F(CheckedFile, FullDisk) {
    FILE* f = std::fopen("/dev/full", "wb");
    if (f == nullptr) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(pc::FileWriteAll(f, std::string(100, 'x')), pc::FileStatus::diskFull);
    std::fclose(f);
}

// A stream opened for reading cannot be written: a failure, but not for want of space.
TEST_F(CheckedFile, WriteToAReadOnlyStreamFails) {
    Write("in.txt", "x");
    FILE* f = std::fopen("in.txt", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(pc::FileWriteAll(f, "more"), pc::FileStatus::writeFailed);
    std::fclose(f);
    EXPECT_EQ(Read("in.txt"), "x");
}

// The names are those pc::fopen takes: 866 bytes made UTF-8 on the host, `\` and a drive letter,
// and an existing file found without regard to case (and replaced, not written twice).
TEST_F(CheckedFile, NamesAreDosNamesInCodePage866) {
    const std::string report = pc::Utf8ToCp866("Отчет.rez");
    ASSERT_EQ(pc::FileReplace(report, "x"), pc::FileStatus::ok);
    EXPECT_EQ(Read("Отчет.rez"), "x");
    std::string text;
    EXPECT_EQ(pc::FileReadWhole(pc::Utf8ToCp866("ОТЧЕТ.REZ"), 10, text), pc::FileStatus::ok);
    EXPECT_EQ(text, "x");

    ASSERT_EQ(::mkdir("sub", 0755), 0);
    Write("sub/BASE.IFK", "old");
    ASSERT_EQ(pc::FileReplace("C:sub\\base.ifk", "new"), pc::FileStatus::ok);
    EXPECT_EQ(Read("sub/BASE.IFK"), "new");
    EXPECT_EQ(Read("sub/base.ifk"), "(missing)");
    EXPECT_EQ(pc::FileReadWhole(".\\sub\\Base.Ifk", 10, text), pc::FileStatus::ok);
    EXPECT_EQ(text, "new");
}

}  // namespace

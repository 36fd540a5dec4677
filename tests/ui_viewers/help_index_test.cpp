// Reading the viewers' files: line ends, over-long lines, any bytes; the index and the topic choice.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "all_profiles.h"
#include "viewer_fixture.h"

namespace vt {
namespace {

// Every line ViewerReadLine gives for the bytes, up to and including the first "<end>".
std::vector<std::string> ReadAll(const std::string& bytes) {
    // A temporary file opened in binary mode, so line ends reach the reader unchanged; it vanishes
    // when closed.
    std::FILE* f = std::tmpfile();
    // Not an ASSERT, because those return without a value and this function returns one.
    EXPECT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    // The file is both written and read through one stream, and C requires a repositioning between
    // the two.
    std::rewind(f);
    std::vector<std::string> lines;
    // Bounds the loop in case the reader never gives "<end>"; the comparison of the lines then
    // fails instead of the test hanging.
    for (int guard = 0; guard < 100; ++guard) {
        char buffer[ui::HELP_LINE_BYTES + 16];
        // The bytes behind the official buffer size hold a known value, so the check below sees a
        // terminator or character written one place too far.
        std::memset(buffer, 'Z', sizeof buffer);
        ui::ViewerReadLine(f, buffer);
        EXPECT_EQ(buffer[ui::HELP_LINE_BYTES], 'Z') << "written past the line buffer";
        lines.emplace_back(buffer);
        // The reader gives this text at the end of the file, and it is also the mark a file can
        // contain itself; callers see no difference.
        if (lines.back() == "<end>") break;
    }
    std::fclose(f);
    return lines;
}

// A result holds at most 79 bytes, line feed included: 78 letters and their line feed fit, while
// after 79 letters the line feed is skipped. A result without a line feed therefore means a cut
// line or the end of the file.
TEST(ViewerReadLine, LineEndsLengthsAndBytes) {
    const std::string x78(78, 'x'), x79(79, 'x'), x200(200, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Zero bytes are left out of the result but use up its room: after 78 of them one place is
    // left, so "xy" gives just "x". A CR disappears before a line feed and stays anywhere else.
    const Case cases[] = {
        {"LF", "a\nb\n", {"a\n", "b\n", "<end>"}},
        {"CR LF", "a\r\nb\r\n", {"a\n", "b\n", "<end>"}},
        {"lone CR stays", "a\rb\n", {"a\rb\n", "<end>"}},
        {"no final line end", "a\nlast", {"a\n", "last", "<end>"}},
        {"empty file", "", {"<end>"}},
        {"zero bytes dropped", std::string("a\0b\n", 4), {"ab\n", "<end>"}},
        {"zero bytes count towards the line", std::string(100, '\0') + "\nn\n", {"", "n\n", "<end>"}},
        {"zero bytes and text", std::string(78, '\0') + "xy\nn\n", {"x", "n\n", "<end>"}},
        {"78 characters and LF fit", x78 + "\nn\n", {x78 + "\n", "n\n", "<end>"}},
        {"79 characters: the line end is skipped", x79 + "\nn\n", {x79, "n\n", "<end>"}},
        {"200 characters: the rest is skipped", x200 + "\nn\n", {x79, "n\n", "<end>"}},
        {"200 characters with CR LF", x200 + "\r\nn\r\n", {x79, "n\n", "<end>"}},
        {"over-long last line", x200, {x79, "<end>"}},
        {"empty lines", "\n\n", {"\n", "\n", "<end>"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.what;
}

TEST(ViewerReadLine, NoFileReadsEnd) {
    char buffer[ui::HELP_LINE_BYTES];
    ui::ViewerReadLine(nullptr, buffer);
    EXPECT_STREQ(buffer, "<end>");
    ui::HelpReadLine(buffer);  // nothing opened
    EXPECT_STREQ(buffer, "<end>");
}

class HelpIndexTest : public ViewerTest {
protected:
    // Builds a string from the stored characters up to the terminating zero, so a name of the full
    // 8 characters must be terminated too.
    std::string Name(int16_t i) { return ui::HelpTopicAt(i).name.data(); }
    // The first text line of topic i, read from its offset.
    std::string FirstLine(const std::string& path, int16_t i) {
        // A separate stream, so the position of the framework's own file is not moved. Offsets
        // count bytes, hence the binary mode, and path must be the file that was indexed.
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::fseek(f, ui::HelpTopicAt(i).offset, SEEK_SET);
        char buffer[ui::HELP_LINE_BYTES];
        ui::ViewerReadLine(f, buffer);
        std::fclose(f);
        return buffer;
    }
};

// A topic begins with a line whose first character is "<"; the text before the first such line
// belongs to no topic.
TEST_F(HelpIndexTest, LinesBeforeTheFirstMarkAreSkipped) {
    ui::HelpOpen(WriteFile("a.hlp", "plain text\n<demo\nline one\nline two\n").c_str());
    EXPECT_EQ(ui::hotKeyHelp.fileOpen, 1);
    ASSERT_EQ(ui::HelpTopicCount(), 1);
    // The name keeps its line feed when the mark line is short. Selecting by "demo" still works
    // because a key has to match just the beginning of a name.
    EXPECT_EQ(Name(0), "demo\n");
    EXPECT_EQ(ui::HelpSelectTopic("demo"), 1);
    EXPECT_EQ(ui::HelpCurrentTopic(), 0);
}

// A name is at most the 8 characters after "<". " F4     " fills all 8 and so loses its line feed,
// "F4" has room for it, and a bare "<" gives a name that is nothing but the line feed.
TEST_F(HelpIndexTest, TopicNamesAndOffsets) {
    const std::string path = WriteFile("a.hlp",
                                       "< F4     \r\none\r\n"
                                       "<F4\ntwo\n"
                                       "<abcdefghijklmnop\nthree\n"
                                       "<\nfour\n"
                                       "<x");
    ASSERT_NO_FATAL_FAILURE(ui::HelpOpen(path.c_str()));
    ASSERT_EQ(ui::HelpTopicCount(), 5);
    EXPECT_EQ(Name(0), " F4     ");  // CR LF: the CR is not part of the name
    EXPECT_EQ(Name(1), "F4\n");
    EXPECT_EQ(Name(2), "abcdefgh");
    EXPECT_EQ(Name(3), "\n");
    EXPECT_EQ(Name(4), "x");
    EXPECT_EQ(FirstLine(path, 0), "one\n");
    EXPECT_EQ(FirstLine(path, 1), "two\n");
    EXPECT_EQ(FirstLine(path, 2), "three\n");
    EXPECT_EQ(FirstLine(path, 3), "four\n");
    // The last mark stands at the end of the file with no text after it, so its offset is the end
    // and reading there gives the end mark.
    EXPECT_EQ(FirstLine(path, 4), "<end>");
}

// A key matches when it is the beginning of a name, and the first match in file order wins. A key
// longer than the stored name fails, even if the surplus is a blank.
TEST_F(HelpIndexTest, PrefixRule) {
    ui::HelpOpen(
        WriteFile("a.hlp", "<F4\na\n< F4     \nb\n< 2      \nc\n< 25     \nd\n< 36     \ne\n< 3      \nf\n")
            .c_str());
    struct Case {
        const char* key;
        int16_t result, topic;
    };
    // " 3" stops at " 36", topic 4, though topic 5 is the one meant; padded to the full 8
    // characters it reaches topic 5. The empty key begins any name and gives topic 0.
    const Case cases[] = {
        {"F4", 1, 0},
        {" F4     ", 1, 1},
        {" F4", 1, 1},
        {"F4\n", 1, 0},
        {"F5", 0, -1},
        {" 2      ", 1, 2},
        {" 25     ", 1, 3},
        {" 2", 1, 2},
        {" 3", 1, 4},  // " 36" stands first: a name
                       // that begins another's must
                       // come before it
        {" 3      ", 1, 5},
        {" F4      ", 0, -1},  // one blank more than the name holds
        {"", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::HelpSelectTopic(c.key), c.result) << '"' << c.key << '"';
        // A failed search also resets the current topic to -1 and does not keep the previous one.
        EXPECT_EQ(ui::HelpCurrentTopic(), c.topic) << '"' << c.key << '"';
    }
    // Makes a topic current first, so the -1 below is the work of the null key.
    ui::HelpSelectTopic("F4");
    EXPECT_EQ(ui::HelpSelectTopic(nullptr), 0);
    EXPECT_EQ(ui::HelpCurrentTopic(), -1);
}

TEST_F(HelpIndexTest, SetTopicKeepsTheKey) {
    ui::HelpOpen(WriteFile("a.hlp", "<demo\nx\n").c_str());
    static const char* const kKey = "demo";
    EXPECT_EQ(ui::HelpSetTopic(kKey), 1);
    // Both sides are char pointers, so this compares addresses: the key is kept as given and not
    // copied. The caller's string must outlive its use as the current key.
    EXPECT_EQ(ui::currentTopicKey, kKey);
    EXPECT_EQ(ui::HelpSetTopic("none"), 0);
    // The key is stored even though no topic matched, so it can't be taken as a sign that a topic
    // was found.
    EXPECT_STREQ(ui::currentTopicKey, "none");
}

// Indexing stops at the mark, so the topic "b" behind it can't be selected.
TEST_F(HelpIndexTest, EndMarkClosesTheIndex) {
    ui::HelpOpen(WriteFile("a.hlp", "<a\nx\n<end>\n<b\ny\n").c_str());
    EXPECT_EQ(ui::HelpTopicCount(), 1);
    EXPECT_EQ(ui::HelpSelectTopic("b"), 0);
}

// Only a regular file of bounded size is opened: a FIFO is not waited on, a device or a huge file
// not scanned for ever; each counts as a missing file. A file of zero bytes is read to its end.
TEST_F(HelpIndexTest, SpecialAndHugeFilesCountAsMissing) {
    ASSERT_EQ(::mkfifo(PathOf("pipe.hlp").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", PathOf("zero.hlp").c_str()), 0);
    ASSERT_EQ(::mkdir(PathOf("dir.hlp").c_str(), 0755), 0);
    const std::string huge = WriteFile("huge.hlp", "<a\nx\n");
    // Extends the small file to one byte over the limit without writing the data; its valid topic
    // must not be indexed.
    ASSERT_EQ(::truncate(huge.c_str(), ui::HELP_FILE_MAX_BYTES + 1), 0);
    // "<a", "x" and their two line feeds are 5 bytes, so the file is exactly as large as allowed
    // and must still open.
    WriteFile("limit.hlp", "<a\nx\n" + std::string(ui::HELP_FILE_MAX_BYTES - 5, '\n'));
    // The zero bytes and the line feed after them make one over-long line without text; the mark
    // on the next line must still be found.
    WriteFile("zeros.hlp", std::string(70000, '\0') + "\n<a\nx\n");
    struct Case {
        const char* name;
        int16_t fileOpen, topics;
    };
    const Case cases[] = {{"pipe.hlp", 0, 0}, {"zero.hlp", 0, 0},  {"dir.hlp", 0, 0},
                          {"huge.hlp", 0, 0}, {"limit.hlp", 1, 1}, {"zeros.hlp", 1, 1}};
    for (const Case& c : cases) {
        Use(control::kFrameworkSettings);
        ui::HelpOpen(PathOf(c.name).c_str());
        EXPECT_EQ(ui::hotKeyHelp.fileOpen, c.fileOpen) << c.name;
        EXPECT_EQ(ui::HelpTopicCount(), c.topics) << c.name;
    }
    ::unlink(PathOf("pipe.hlp").c_str());
    ::unlink(PathOf("zero.hlp").c_str());
    ::rmdir(PathOf("dir.hlp").c_str());
}

// A readable file without topics counts as open, unlike a missing one. The third file has a topic,
// but it stands behind the end mark.
TEST_F(HelpIndexTest, FilesWithoutTopics) {
    for (const char* bytes : {"", "only text\nand more\n", "<end>\n<a\nx\n", "\r\n\r\n"}) {
        Use(control::kFrameworkSettings);
        ui::HelpOpen(WriteFile("a.hlp", bytes).c_str());
        EXPECT_EQ(ui::hotKeyHelp.fileOpen, 1);
        EXPECT_EQ(ui::HelpTopicCount(), 0) << bytes;
        // The empty key matches any name, so a 0 here shows that the index is truly empty.
        EXPECT_EQ(ui::HelpSelectTopic(""), 0);
    }
}

TEST_F(HelpIndexTest, OverLongLinesNeverBecomeMarks) {
    // Characters 80 and 159 of the long line are "<": read in pieces they would open topics.
    std::string longLine(240, 'x');
    // Lines are cut after 79 characters, so indexes 79 and 158 are where a second and a third
    // piece would begin.
    longLine[79] = '<';
    longLine[158] = '<';
    const std::string path = WriteFile("a.hlp", "<a\n" + longLine + "\ntail\n<b\nsecond\n");
    ui::HelpOpen(path.c_str());
    ASSERT_EQ(ui::HelpTopicCount(), 2);
    EXPECT_EQ(Name(1), "b\n");
    // The offset of the second topic must also allow for the skipped part of the long line, or
    // reading would start in the wrong place.
    EXPECT_EQ(FirstLine(path, 1), "second\n");
    // A long mark line keeps its first 8 characters and the next topic follows it.
    const std::string path2 = WriteFile("b.hlp", "<" + std::string(300, 'n') + "\ntext\n<c\nmore\n");
    Use(control::kFrameworkSettings);
    ui::HelpOpen(path2.c_str());
    ASSERT_EQ(ui::HelpTopicCount(), 2);
    EXPECT_EQ(Name(0), "nnnnnnnn");
    // The offset lies behind the whole mark line of 301 characters, not behind the part that
    // fitted the buffer.
    EXPECT_EQ(FirstLine(path2, 0), "text\n");
}

// 130 topics exceed the largest limit, 100. Surplus topics are ignored without an error, and the
// limit holds separately for help, assignment and description.
TEST_F(HelpIndexTest, IndexHoldsAtMostTheProgramsTopics) {
    std::string manyTopics, manyPages;
    for (int i = 0; i < 130; ++i) {
        manyTopics += "<t" + std::to_string(i) + "\ntext " + std::to_string(i) + "\n";
        manyPages += "<\npage " + std::to_string(i) + "\n";
    }
    const std::string hlp = WriteFile("m.hlp", manyTopics), za = WriteFile("m.za", manyPages);
    for (const ui::FrameworkSettings* s :
         {&control::kFrameworkSettings, &zemb::kFrameworkSettings, &kvl::kFrameworkSettings,
          &dorv::kFrameworkSettings, &qem::kFrameworkSettings, &klint::kFrameworkSettings,
          &tev::kFrameworkSettings, &yal::kFrameworkSettings, &nelb::kFrameworkSettings,
          &firma::kFrameworkSettings}) {
        // Besides setting the new limit, this makes the framework forget the opened files;
        // otherwise opening the same paths again would do nothing and the first program's counts
        // would stay.
        Use(*s);
        ui::HelpOpen(hlp.c_str());
        ui::AssignmentOpen(za.c_str());
        ui::DescriptionOpen(za.c_str());
        const int16_t max = s->helpTopicsMax;
        EXPECT_EQ(ui::HelpTopicCount(), max) << s->baseName;
        EXPECT_EQ(ui::AssignmentPageCount(), max) << s->baseName;
        EXPECT_EQ(ui::DescriptionPageCount(), max) << s->baseName;
        // Topics count from 0, so with yal's 35 the last one kept is "t34" and the first one left
        // out is "t35". The line feed makes the key match the complete name.
        const std::string lastIn = "t" + std::to_string(max - 1) + "\n";
        const std::string firstOut = "t" + std::to_string(max) + "\n";
        EXPECT_EQ(ui::HelpSelectTopic(lastIn.c_str()), 1) << s->baseName;
        EXPECT_EQ(ui::HelpSelectTopic(firstOut.c_str()), 0) << s->baseName;
    }
}

TEST_F(HelpIndexTest, BytesOfEveryValue) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // The first run is cut at byte 10 into a short line; the next line goes from byte 11 over the
    // join to the second run's byte 10, 256 bytes with its line feed, and is over-long.
    const std::string path = WriteFile("a.hlp", "<k\n" + all + all + "\n<m\nend\n");
    ui::HelpOpen(path.c_str());
    // The runs hold a line end (10) and a "<" (60) inside an over-long line: still two topics.
    ASSERT_EQ(ui::HelpTopicCount(), 2);
    EXPECT_EQ(Name(0), "k\n");
    EXPECT_EQ(ui::HelpSelectTopic("m\n"), 1);
    EXPECT_EQ(FirstLine(path, ui::HelpCurrentTopic()), "end\n");
}

// An opener compares paths, not contents, so a file changed on disk is not indexed again under its
// old name.
TEST_F(HelpIndexTest, OpenedOncePerPath) {
    const std::string path = WriteFile("a.hlp", "<a\nx\n");
    ui::HelpOpen(path.c_str());
    WriteFile("a.hlp", "<a\nx\n<b\ny\n");
    ui::HelpOpen(path.c_str());  // the same path: nothing happens
    EXPECT_EQ(ui::HelpTopicCount(), 1);
    const std::string other = WriteFile("b.hlp", "<b\ny\n<c\nz\n<d\n");
    ui::HelpOpen(other.c_str());  // another path: that file is opened and indexed
    // The new index replaces the old one: three topics, not four, and "a" is gone. The last mark
    // counts although no text follows it.
    EXPECT_EQ(ui::HelpTopicCount(), 3);
    EXPECT_EQ(ui::HelpSelectTopic("a"), 0);
}

// True when the hook holds exactly the function given.
bool Holds(const ui::ViewerHandler& hook, void (*function)()) {
    // target gives null unless the hook holds a plain function pointer of this type, so an empty
    // hook or one holding a lambda is reported as not matching.
    const auto* held = hook.target<void (*)()>();
    return held != nullptr && *held == function;
}

TEST_F(HelpIndexTest, OpenersArmTheirKeys) {
    // Set before the first opener runs, because the exit key is expected to have a handler after
    // HelpOpen.
    ui::hooks.exitHandler = [] {};
    ui::HelpOpen(PathOf("none.hlp").c_str());
    // The key is armed even though the file is missing; fileOpen is what tells the two situations
    // apart.
    EXPECT_TRUE(Holds(ui::hotKeyHelp.handler, &ui::HelpShow));
    EXPECT_EQ(ui::hotKeyHelp.fileOpen, 0);
    EXPECT_TRUE(ui::hotKeyExit.handler);
    // Opening the help does not touch the assignment key; that one waits for its own opener.
    EXPECT_FALSE(ui::hotKeyAssignment.handler);
    ui::AssignmentOpen(WriteFile("a.za", "<\np\n").c_str());
    EXPECT_TRUE(Holds(ui::hotKeyAssignment.handler, &ui::AssignmentShow));
    EXPECT_EQ(ui::hotKeyAssignment.fileOpen, 1);
    ui::DescriptionOpen(WriteFile("a.op", "<\np\n").c_str());
    EXPECT_TRUE(Holds(ui::hotKeyDescription.handler, &ui::DescriptionShow));
    EXPECT_EQ(ui::hotKeyDescription.fileOpen, 1);
}

TEST_F(HelpIndexTest, ReadLineFollowsTheOpenFile) {
    ui::AssignmentOpen(WriteFile("a.za", "<\np\n").c_str());
    char buffer[ui::HELP_LINE_BYTES];
    // The opener leaves the file positioned where indexing ended, so text can't be read until
    // something moves back to a page's offset.
    ui::AssignmentReadLine(buffer);  // indexing read the file to its end
    EXPECT_STREQ(buffer, "<end>");
    // Closes the assignment file as well, despite the name; reading without a file gives the end
    // mark, so callers need no check of their own.
    ui::HelpCloseFiles();
    ui::AssignmentReadLine(buffer);
    EXPECT_STREQ(buffer, "<end>");
}

}  // namespace
}  // namespace vt

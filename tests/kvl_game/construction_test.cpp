// The construction mode's screens in process: the file chooser, the value and names editors, the
// save dialogue and the password question.
#include "kvl/construction.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
#include "window.h"

namespace kvltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
using pc::keyword::UP;
using pctest::ScriptItem;
using Keys = std::vector<ScriptItem>;

// Strips blanks at both ends. A string of blanks only is already empty after the loop, and the
// npos branch returns it as empty instead of calling substr with npos, which would throw.
std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Enter is part of the typed text here. Entries that end by themselves when full (eight characters
// of a file name, fifteen of a password) use pctest::Keys instead, since the Enter would be one
// key too many.
Keys Type(const char* text) {
    return pctest::Keys(text) + Keys{K(ENTER)};
}

// Window 8's two lines (screen rows 10 and 11 from column 23), trimmed.
std::string MessageText(const Screen& s) {
    return Trim(RowOf(s, 10, 23, 37)) + "|" + Trim(RowOf(s, 11, 23, 37));
}

// The chooser's lines: screen rows 7 to 17 from column 35, 15 cells each, trimmed.
std::vector<std::string> ListOf(const Screen& s) {
    std::vector<std::string> out;
    for (int line = 0; line < kvl::CHOOSER_LINES; ++line) out.push_back(Trim(RowOf(s, 7 + line, 35, 15)));
    return out;
}

// Each test begins with a started block, whose configuration is the defaults and whose path is
// base.ifk. A case loop that calls Fresh() and then edits or saves the configuration has to call
// StartBlock() again to get back to that state.
class Construction : public KvlGameTest {
protected:
    void SetUp() override {
        KvlGameTest::SetUp();
        StartBlock();
    }
    // Runs a screen until it returns; false when the keys ran out first.
    bool Run(const std::function<void()>& screen, const Keys& keys) {
        Script(keys);
        // A screen that asks for a key after the last scripted one is left by the ScriptEnded
        // exception. Code after the screen call inside the lambda then does not run, so a result
        // assigned there keeps its earlier value.
        try {
            screen();
        } catch (const pctest::ScriptEnded&) {
            return false;
        }
        // Returning is not enough for true: the script must count as finished as well.
        return frontEnd->Finished();
    }
    int16_t Choose(const Keys& keys, bool* finished = nullptr) {
        // 99 is neither 0 nor -1, the results the tests expect, so a chooser cut off by the end of
        // the script cannot pass for one that answered.
        int16_t result = 99;
        const bool f = Run([&] { result = kvl::ConfigChooseFile(chosen); }, keys);
        if (finished != nullptr) *finished = f;
        return result;
    }
    std::string chosen = "?";
};

// --- the chooser ---

TEST_F(Construction, ChooserListsIfkFilesInAnyCaseSortedAndLowerCased) {
    // base.ifk is there from the started block and would be listed between alpha.ifk and beta.ifk,
    // which would shift the highlight and the choice.
    std::remove("base.ifk");
    // A name the DOS search does not take (longer than 8.3) is not listed.
    for (const char* name :
         {"Beta.IFK", "alpha.ifk", "GAMMA.Ifk", "notes.txt", "ifk", "abcdefghijklmnopq.ifk"})
        WriteFile(name, "x");
    bool finished = false;
    EXPECT_EQ(Choose({K(DOWN), K(ENTER)}, &finished), 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(chosen, "Beta.IFK") << "the real name opens";
    // waits holds the screen at each key request: waits[0] is the list before Down, waits[1] the
    // list after it. The highlight (48) moves from screen row 7 to row 8 between the two.
    const Screen& s = frontEnd->waits[0];
    const std::vector<std::string> list = ListOf(s);
    EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 5),
              (std::vector<std::string>{"alpha.ifk", "beta.ifk", "gamma.ifk", "", ""}));
    EXPECT_EQ(RowOf(s, 5, 37, 7), " *.ifk ");
    EXPECT_EQ(AttrOf(s, 37, 5), 48);
    EXPECT_EQ(RowOf(s, 6, 35, 11), " Имя файла ");
    EXPECT_EQ(AttrOf(s, 35, 7), 48) << "the first name highlighted";
    EXPECT_EQ(AttrOf(s, 35, 8), 31);
    EXPECT_EQ(AttrOf(frontEnd->waits[1], 35, 8), 48);
    EXPECT_STREQ(ui::currentTopicKey, "unknow") << "no help topic of that name";
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_CHOOSER));
}

TEST_F(Construction, ChooserEscAndNoFiles) {
    // Esc gives -1 even after the highlight has moved. A directory without files gives 0 below,
    // the same as a choice made with Enter, so the result alone does not tell these two apart.
    EXPECT_EQ(Choose({K(DOWN), K(ESC)}), -1);
    EXPECT_EQ(chosen, "");
    EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_CHOOSER));

    std::remove("base.ifk");
    bool finished = false;
    EXPECT_EQ(Choose({}, &finished), 0);
    EXPECT_TRUE(finished) << "no key is read";
    EXPECT_EQ(chosen, "");
    const std::vector<Shown> m = Messages(*frontEnd);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].ms, 3000u);
    // Window 4's interior row 5, column 4.
    EXPECT_NE(RowOf(m[0].screen, 5 + 6, 0, 80).find("ФАЙЛОВ НЕТ"), std::string::npos);
}

TEST_F(Construction, ChooserScrollsOneNameAtTheEdges) {
    std::remove("base.ifk");
    // The numbers are padded to two digits so that the order by name is also the order by number;
    // without the zero, f10 would sort before f2. Thirteen names on eleven lines leave two to
    // scroll to.
    for (int i = 1; i <= 13; ++i)
        WriteFile("f" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".ifk", "x");
    Keys keys(12, K(DOWN));   // to the last name: the list scrolls twice
    keys.push_back(K(DOWN));  // nothing past the last
    keys.insert(keys.end(), 12, K(UP));
    keys.push_back(K(UP));  // nothing before the first
    keys.push_back(K(ENTER));
    EXPECT_EQ(Choose(keys), 0);
    EXPECT_EQ(chosen, "f01.ifk");
    const std::vector<Screen>& w = frontEnd->waits;
    // One screen for each of the 27 keys, 12 + 1 + 12 + 1 + 1, so w[n] shows the list after n
    // keys. w[12] is the bottom with f13 highlighted; ten Ups later w[23] has f03 on the first
    // line without any scrolling; the next two Ups scroll, and the one after that changes nothing.
    ASSERT_EQ(w.size(), 27u);
    EXPECT_EQ(ListOf(w[10])[0], "f01.ifk");
    EXPECT_EQ(AttrOf(w[10], 35, 17), 48) << "f11 on the last line";
    EXPECT_EQ(ListOf(w[11])[0], "f02.ifk") << "Down on the last line scrolls by one";
    EXPECT_EQ(ListOf(w[11])[10], "f12.ifk");
    EXPECT_EQ(AttrOf(w[11], 35, 17), 48);
    EXPECT_EQ(ListOf(w[12])[0], "f03.ifk");
    EXPECT_EQ(ListOf(w[13]), ListOf(w[12]));
    EXPECT_EQ(AttrOf(w[13], 35, 17), 48) << "still f13";
    EXPECT_EQ(ListOf(w[23])[0], "f03.ifk");
    EXPECT_EQ(AttrOf(w[23], 35, 7), 48) << "f03 on the first line";
    EXPECT_EQ(ListOf(w[24])[0], "f02.ifk") << "Up on the first line scrolls back by one";
    EXPECT_EQ(ListOf(w[25])[0], "f01.ifk");
    EXPECT_EQ(ListOf(w[26])[0], "f01.ifk");
}

// --- the value editor ---

TEST_F(Construction, ValueBounds) {
    struct Case {
        int field;
        const char* typed;
        float stored;        // the value afterwards
        const char* bounds;  // the bounds line shown, or nullptr
    };
    // The field number is the index into config.values, which runs in the order of the numbers in
    // the file. Where a number is refused, the value expected is the default the field had before:
    // field 6 holds 200, 1001 is above its 1000, and 200 stays. Numbers equal to a bound, such as
    // 500000 in field 0 or 10 in field 16, are taken.
    const Case cases[] = {
        {0, "0", 0, nullptr},
        {0, "500000", 500000, nullptr},
        {0, "500001", 50000, "0 <= РАСЧЕТНЫЙ СЧЕТ <= 500000"},
        {1, "100001", 10000, "0 <= ДЕПОЗИТНЫЙ СЧЕТ <= 100000"},
        {2, "100000", 100000, nullptr},
        {3, "501", 100, "0 <= КОЛ-ВО ВАЛЮТЫ <= 500"},
        {5, "500", 500, nullptr},
        {6, "1000", 1000, nullptr},
        {6, "1001", 200, "0 <= КОЛ-ВО ВАЛЮТЫ <= 1000"},
        {8, "501", 20, "0 <= ПАРТИЯ ПОКУПКИ <= 500"},
        {9, "101", 0, "0 <= КОЛ-ВО АКЦИЙ <= 100"},
        {15, "100", 100, nullptr},
        {15, "101", 50, "0 <= КОЛ-ВО ОБЛИГАЦИЙ <= 100"},
        {16, "9", 2000, "10 <= КУРС ДОЛЛАРА <= 100000"},
        {16, "10", 10, nullptr},
        {16, "100001", 2000, "10 <= КУРС ДОЛЛАРА <= 100000"},
        {0, "12a3", 123, nullptr},  // only typed digits are taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        // Each case needs the defaults back: the case before the refused 500001 has stored 500000,
        // and 50000 is expected to survive the refusal.
        Fresh();
        StartBlock();
        // ДА to the question, Down to the field, the number, Esc; Esc in the names editor.
        Keys keys = {K(RIGHT), K(ENTER)};
        // The field number is also the number of Downs, since the editor opens on field 0; for
        // field 0 nothing is inserted.
        keys.insert(keys.end(), static_cast<std::size_t>(c.field), K(DOWN));
        keys = keys + Type(c.typed) + Keys{K(ESC), K(ESC)};
        EXPECT_TRUE(Run([&] { kvl::ConfigEdit(*session); }, keys));
        EXPECT_FLOAT_EQ(session->model.config.values[static_cast<std::size_t>(c.field)], c.stored);
        const std::vector<Shown> m = Messages(*frontEnd);
        if (c.bounds == nullptr) {
            EXPECT_TRUE(m.empty());
        } else {
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].ms, 2000u);
            EXPECT_EQ(MessageText(m[0].screen), std::string("Нарушение границ|") + c.bounds);
        }
        EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_VALUES));
    }
}

TEST_F(Construction, NoChangeGoesStraightToTheNames) {
    // НЕТ: the names editor comes next; its Esc ends the view.
    EXPECT_TRUE(Run([&] { kvl::ConfigEdit(*session); }, {K(ENTER), K(ESC)}));
    const std::vector<Screen>& w = frontEnd->waits;
    // One wait for the question and one for the names. The value editor, had it opened, would have
    // waited for a key of its own.
    ASSERT_EQ(w.size(), 2u);
    // Reading 2000 cells from the top left takes in the whole 80 by 25 screen as one string, so
    // the text is found wherever its window stands.
    EXPECT_NE(RowOf(w[0], 0, 0, 2000).find("Изменить начальные данные?"), std::string::npos);
    EXPECT_TRUE(ui::WindowIsOpen(kvl::WIN_NAMES) == false);
    EXPECT_EQ(session->model.config.values[0], 50000);
}

// --- the names editor ---

TEST_F(Construction, NamesEditor) {
    // Row 0 renamed; row 1 kept by Enter; "#" refused on row 2, then Up from row 0 to row 10.
    const Keys keys = Type("ЗВЕЗДА") + Keys{K(ENTER)} + Type("A#B") + Keys{K(UP), K(UP), K(UP)} +
                      Type("ЛУЧБАНК") + Keys{K(ESC)};
    EXPECT_TRUE(Run([&] { kvl::ConfigEditNames(*session); }, keys));
    const kvl::InvestmentConfig& c = session->model.config;
    EXPECT_STREQ(c.names[0].data(), "ЗВЕЗДА");
    EXPECT_STREQ(c.names[1].data(), "АНДРОМЕДА");
    // The refused entry changes nothing and the cursor stays on row 2, which is why three Ups pass
    // rows 1 and 0 and come round to row 10. The "#" has to be refused because it ends each name
    // in the file: a twelfth one there would make the reader drop all the names.
    EXPECT_STREQ(c.names[2].data(), "БЛИЗНЕЦЫ");
    EXPECT_STREQ(c.names[10].data(), "ЛУЧБАНК");
    const std::vector<Shown> m = Messages(*frontEnd);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(MessageText(m[0].screen), "Неверно задано название:|знак # в нем недопустим.");
    // The history's row names follow the new names.
    EXPECT_STREQ(kvl::HistoryRowName(session->model.history, 31), "Нал.      ЗВЕЗДА");
}

// --- the save dialogue ---

class SaveAs : public Construction {
protected:
    bool Save(const Keys& keys) {
        // A number that differs from the 50000 in base.ifk, so that a file written by this save
        // can be told from one that was there before.
        session->model.config.values[0] = 123456;
        return Run([&] { kvl::ConfigSaveAs(*session); }, keys);
    }
    static bool Holds123456(const std::string& name) {
        // rfind with position 0 matches only at the very start, so this compares just the first
        // line of the file, with its CRLF.
        return ReadFile(name).rfind("123456 10000 5000\r\n", 0) == 0;
    }
    std::vector<std::string> MessagesShown() const {
        std::vector<std::string> out;
        for (const Shown& m : Messages(*frontEnd)) out.push_back(MessageText(m.screen));
        return out;
    }
};

TEST_F(SaveAs, NoWritesTheWorkingFile) {
    // НЕТ is preselected, so Enter alone picks it, and Esc at this question has the same effect.
    // Esc at the name entry is different: there nothing is written.
    for (const Keys& keys : {Keys{K(ENTER)}, Keys{K(ESC)}}) {
        Fresh();
        StartBlock();
        EXPECT_TRUE(Save(keys));
        EXPECT_TRUE(Holds123456("temp.ifk"));
        EXPECT_EQ(session->model.configPath, "temp.ifk");
        EXPECT_EQ(session->tempConfigWritten, 1);
        EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_QUESTION));
    }
}

TEST_F(SaveAs, NewNames) {
    struct Case {
        const char* what;
        Keys keys;
        const char* written;  // the file, or nullptr: nothing written, the path kept
        std::vector<std::string> messages;
    };
    // The message has one line only. The bar at the end is the separator MessageText puts before
    // the second line, which is empty here.
    const std::string BAD = "Неверно задано имя.|";
    // Right and Enter answer ДА and open the name entry, which adds ".ifk" itself. A refused name
    // is asked for again, so those cases need either an Esc or a good name to end: "a path" is
    // refused for "..\x" and "c:x", then writes x.ifk. An empty name is asked for again without a
    // message.
    const Case cases[] = {
        {"a new file", Keys{K(RIGHT), K(ENTER)} + Type("mine"), "mine.ifk", {}},
        {"eight characters end the name",
         Keys{K(RIGHT), K(ENTER)} + pctest::Keys("abcdefgh"),
         "abcdefgh.ifk",
         {}},
        {"an empty name is asked again", Keys{K(RIGHT), K(ENTER), K(ENTER)} + Type("a_b-9"), "a_b-9.ifk", {}},
        {"Esc writes nothing", Keys{K(RIGHT), K(ENTER)} + pctest::Keys("ab") + Keys{K(ESC)}, nullptr, {}},
        {"a dot", Keys{K(RIGHT), K(ENTER)} + Type("a.b") + Keys{K(ESC)}, nullptr, {BAD}},
        {"a path", Keys{K(RIGHT), K(ENTER)} + Type("..\\x") + Type("c:x") + Type("x"), "x.ifk", {BAD, BAD}},
        {"a wildcard and a blank",
         Keys{K(RIGHT), K(ENTER)} + Type("*") + Type("a b") + Keys{K(ESC)},
         nullptr,
         {BAD, BAD}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        StartBlock();
        EXPECT_TRUE(Save(c.keys));
        if (c.written != nullptr) {
            EXPECT_TRUE(Holds123456(c.written));
            EXPECT_EQ(session->model.configPath, c.written);
        } else {
            EXPECT_EQ(session->model.configPath, "base.ifk");
        }
        // Giving up the name does not fall back on the working file, and the flag for it stays 0
        // after a save under a new name too.
        EXPECT_FALSE(std::filesystem::exists("temp.ifk"));
        EXPECT_EQ(session->tempConfigWritten, 0);
        EXPECT_EQ(MessagesShown(), c.messages);
        EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_QUESTION));
    }
}

TEST_F(SaveAs, ExistingFileAsksBeforeOverwriting) {
    WriteFile("old.ifk", "old");
    // НЕТ: asked again; Esc writes nothing.
    EXPECT_TRUE(Save(Keys{K(RIGHT), K(ENTER)} + Type("old") + Keys{K(RIGHT), K(ENTER), K(ESC)}));
    EXPECT_EQ(ReadFile("old.ifk"), "old");
    EXPECT_EQ(session->model.configPath, "base.ifk");
    // All the screens are searched because the question's place among the waits depends on how
    // many keys the name took.
    bool asked = false;
    for (const Screen& s : frontEnd->waits)
        asked |=
            RowOf(s, 0, 0, 2000).find(" Файл old.ifk уже  существует.  Переписать ? ") != std::string::npos;
    EXPECT_TRUE(asked);
    // ДА overwrites; the name in another letter case is the same file.
    EXPECT_TRUE(Save(Keys{K(RIGHT), K(ENTER)} + Type("OLD") + Keys{K(ENTER)}));
    // In the overwrite question ДА is preselected, unlike in the save question, so one Enter
    // overwrites. The existing file is found whatever the case of the typed name and is written
    // under its own name; otherwise a file system that tells case apart would end up with both
    // old.ifk and OLD.ifk.
    EXPECT_TRUE(Holds123456("old.ifk"));
    EXPECT_FALSE(std::filesystem::exists("OLD.ifk"));
}

TEST_F(SaveAs, AFailedWriteKeepsThePathAndAsksAgain) {
    {
        // A write that fails part way: the message, the name asked again, Esc.
        const pctest::FileSizeLimit limit(16);
        // The first line alone, "123456 10000 5000" with its CRLF, is 19 characters, so a limit of
        // 16 is passed before the file is complete. After the message the name is asked for again,
        // hence the closing Esc.
        EXPECT_TRUE(Save(Keys{K(RIGHT), K(ENTER)} + Type("mine") + Keys{K(ESC)}));
    }
    EXPECT_FALSE(std::filesystem::exists("mine.ifk")) << "nothing half written";
    EXPECT_EQ(session->model.configPath, "base.ifk");
    EXPECT_EQ(MessagesShown(), (std::vector<std::string>{"Файл не может быть записан|mine.ifk"}));
    {
        // The working file: the message, and the path stays.
        const pctest::FileSizeLimit limit(16);
        // The working file has no name to ask for again: the single Enter is enough, and the
        // dialogue returns after the message.
        EXPECT_TRUE(Save({K(ENTER)}));
    }
    EXPECT_EQ(session->model.configPath, "base.ifk");
    // The flag is set only by a write that succeeded; in NoWritesTheWorkingFile the same key
    // leaves it at 1.
    EXPECT_EQ(session->tempConfigWritten, 0);
    EXPECT_EQ(MessagesShown(), (std::vector<std::string>{"Файл не может быть записан|temp.ifk"}));
}

TEST_F(SaveAs, ADirectoryThatTakesNoFile) {
    // The superuser writes in any directory but the system's own.
    const std::filesystem::path back = std::filesystem::current_path();
    const bool root = ::geteuid() == 0;
    // Ordinary files cannot be created in /sys, even by the superuser, whom a missing write
    // permission would not stop.
    const std::filesystem::path dir = root ? std::filesystem::path("/sys") : back / "ro";
    if (!root) {
        std::filesystem::create_directory(dir);
        // Read and execute let the process enter and list the directory; creating a file in it
        // needs the write permission left out here.
        std::filesystem::permissions(dir,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    // The dialogue writes to a name without a directory, so the current directory decides where
    // the file would go.
    std::filesystem::current_path(dir);
    const bool finished = Save(Keys{K(RIGHT), K(ENTER)} + Type("mine") + Keys{K(ESC)});
    // The directory and its permissions are put back before anything is checked, because a failed
    // ASSERT returns from the test at once and would leave the process in the other directory.
    std::filesystem::current_path(back);
    if (!root) std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    EXPECT_TRUE(finished);
    EXPECT_EQ(session->model.configPath, "base.ifk");
    const std::vector<std::string> shown = MessagesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Файл не может быть записан|mine.ifk");
}

// --- the password ---

TEST_F(Construction, Password) {
    struct Case {
        const char* what;
        const char* password;
        int16_t allowed;
        Keys keys;
        kvl::PasswordAnswer answer;
        bool wrongShown;
    };
    // The comparison covers case and full length: "Word" and "words" are both wrong for "word".
    // Esc cancels even when the right word stands in the field. The fifteenth character ends the
    // entry without Enter, so that script has none. With allowed at 0 the call returns without
    // reading a key.
    const Case cases[] = {
        {"right", "word", 1, Type("word"), kvl::PasswordAnswer::Right, false},
        {"wrong", "word", 1, Type("Word"), kvl::PasswordAnswer::Wrong, true},
        {"longer", "word", 1, Type("words"), kvl::PasswordAnswer::Wrong, true},
        {"empty", "word", 1, {K(ENTER)}, kvl::PasswordAnswer::Wrong, true},
        {"Esc compares nothing", "word", 1, pctest::Keys("word") + Keys{K(ESC)},
         kvl::PasswordAnswer::Cancelled, false},
        {"fifteen characters end the entry", "abcdefghijklmno", 1, pctest::Keys("abcdefghijklmno"),
         kvl::PasswordAnswer::Right, false},
        {"no argument", "", 0, {}, kvl::PasswordAnswer::NoPassword, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        session->constructionAllowed = c.allowed;
        session->password = c.password;
        kvl::PasswordAnswer answer{};
        EXPECT_TRUE(Run([&] { answer = kvl::ConfigAskPassword(*session); }, c.keys));
        EXPECT_EQ(answer, c.answer);
        const std::vector<Shown> m = Messages(*frontEnd);
        // Only a wrong password brings up a message; a right one, a cancelled entry and a missing
        // argument show none.
        ASSERT_EQ(m.size(), c.wrongShown ? 1u : 0u);
        if (c.wrongShown) {
            EXPECT_EQ(m[0].ms, 1000u);
            EXPECT_NE(RowOf(m[0].screen, 0, 0, 2000).find("ПАРОЛЬ НЕВЕРНЫЙ"), std::string::npos);
        }
        EXPECT_FALSE(ui::WindowIsOpen(kvl::WIN_QUESTION));
        // Typed characters show as stars only.
        for (const Screen& s : frontEnd->waits) {
            const std::string all = RowOf(s, 0, 0, 2000);
            // Without the argument no entry takes place, so there is no typed text to look for.
            if (c.allowed) {
                EXPECT_EQ(all.find(c.password), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace kvltest

namespace kvltest {
namespace {

// The construction menu's first item: the chosen file read, a refused one told and left.
TEST_F(Construction, MenuReadsTheChosenFile) {
    const std::string good = ReadFile("base.ifk");
    WriteFile("bad.ifk", "x");
    // The first number of base.ifk is replaced and the rest kept, from the first blank on, so
    // mine.ifk is a complete file recognisable by its 77777. base.ifk stays in the directory and
    // sorts between the other two, which makes mine.ifk the third.
    WriteFile("mine.ifk", "77777" + good.substr(good.find(' ')));
    // Enter on "Файлы конфигурации": bad.ifk (first), then mine.ifk (third); then to play, НЕТ.
    const Keys keys = {K(ENTER), K(ENTER), K(ENTER), K(DOWN),  K(DOWN),
                       K(ENTER), K(DOWN),  K(DOWN),  K(ENTER), K(ENTER)};
    EXPECT_TRUE(Run([&] { kvl::ConfigMenuRun(*session); }, keys));
    const std::vector<Shown> m = Messages(*frontEnd);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(MessageText(m[0].screen), "Файл bad.ifk не принят:|Числа в файле испорчены.");
    EXPECT_EQ(session->configLoaded, 1);
    EXPECT_FLOAT_EQ(session->model.config.values[0], 77777);
    // Choosing mine.ifk does not make it the file in use: НЕТ in the save question writes the
    // values to temp.ifk, and the path follows that write.
    EXPECT_EQ(session->model.configPath, "temp.ifk");
    EXPECT_EQ(ReadFile("temp.ifk").rfind("77777 ", 0), 0u);
    EXPECT_EQ(session->model.portfolio.currentAccount, 77777) << "applied";
}

// Without any file listed the configuration file is read again.
TEST_F(Construction, MenuWithoutFilesReadsTheConfigurationAgain) {
    const std::string good = ReadFile("base.ifk");
    std::filesystem::create_directory("sub");
    // The chooser looks in the current directory only, so this file is not listed, while
    // configPath still leads to it. Its 66666 shows which file was read.
    WriteFile("sub/base.ifk", "66666" + good.substr(good.find(' ')));
    std::remove("base.ifk");
    session->model.configPath = "sub/base.ifk";
    // False is expected: after reading the file the menu goes on and asks for another key, and the
    // script has only the one Enter.
    EXPECT_FALSE(Run([&] { kvl::ConfigMenuRun(*session); }, {K(ENTER)}));
    EXPECT_FLOAT_EQ(session->model.config.values[0], 66666);
    EXPECT_EQ(session->model.configPath, "sub/base.ifk");
    const std::vector<Shown> m = Messages(*frontEnd);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(RowOf(m[0].screen, 0, 0, 2000).find("ФАЙЛОВ НЕТ"), std::string::npos);
}

}  // namespace
}  // namespace kvltest

namespace kvltest {
namespace {

using pc::keyword::F;

// F7 with the password after a day: the block not saved starts again in its first column from
// the values edited in the construction mode, though no file holds them (the new name given up).
TEST_F(Construction, F7EndsTheBlockAndPlaysTheEditsKeptInMemory) {
    session->constructionAllowed = 1;
    session->constructionDone = 1;
    session->password = "pw";
    // F2 plays a day, F7 asks for the password, and Right with Enter leaves the block unsaved. In
    // the menu, Down and Enter open the value editor, ДА and 77777 change the first value, and two
    // Escs leave both editors. Two Downs then reach the item that goes on to play, as they do
    // after the first item in MenuReadsTheChosenFile, so the highlight must start from the top
    // again each time.
    const Keys keys = Keys{K(F(2)), K(F(7))} + Type("pw") + Keys{K(RIGHT), K(ENTER)} +  // not saved
                      Keys{K(DOWN), K(ENTER), K(RIGHT), K(ENTER)} + Type("77777") + Keys{K(ESC), K(ESC)} +
                      Keys{K(DOWN), K(DOWN), K(ENTER), K(RIGHT), K(ENTER), K(ESC)};  // ДА, then Esc
    Script(keys);
    RunLoop();
    ASSERT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session->model.configPath, "base.ifk");
    EXPECT_FALSE(std::filesystem::exists("temp.ifk"));
    // The next pass must not load base.ifk again: it still holds 50000, and reading it would
    // replace the 77777 that exists only in memory.
    EXPECT_EQ(session->configLoaded, 1);
    // The next pass starts the block.
    Script({});
    RunLoop();
    EXPECT_EQ(session->model.portfolio.currentAccount, 77777);
    EXPECT_EQ(session->model.portfolio.turn, 0);
    const kvl::InvestmentHistory& h = session->model.history;
    // The abandoned day leaves no trace in the history: there is still one block, and column 0 is
    // written over with the new opening state instead of a column being added.
    EXPECT_EQ(h.blockCount, 1);
    EXPECT_EQ(h.lastSlot, 0) << "the block again in its own first column";
    EXPECT_FLOAT_EQ(h.HistoryTable[0][0], 77777) << "its opening state";
    // The file on disk still begins with the old account, so the 77777 above can only have come
    // from the record in memory.
    EXPECT_EQ(ReadFile("base.ifk").rfind("50000 ", 0), 0u);
}

}  // namespace
}  // namespace kvltest

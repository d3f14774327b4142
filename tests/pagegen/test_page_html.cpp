// The pages' HTML: the title, paragraphs, lists and links as the help panel reads them; the letters outside
// ASCII as entities that the panel turns back into the screen's bytes; what no font shows is refused; the
// generator writes every page into both language archives and fails on a fault of a source.
#include "PageHtml.h"
#include "PageSource.h"

#include "UIF/CUIFHTMLPanel.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves the declaration of `environ` to the program; `generate` hands it on so that the
// tool runs in the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(PageHtml, aPage_isItsBoldTitle_itsParagraphs_andItsListsWithTheirLinks)
{
    // The link leads to w4869, which is no page here. That passes because neither `readPages` nor
    // `pageHtml` looks for a link's target; `checkPages` does, over a whole set.
    std::vector<pagegen::SPage> pages;
    std::string error;
    ASSERT_TRUE(
        pagegen::readPages("page p\nen Width & length\n  Turn <knob> 1.\n\n  - One\n  - See [two](w4869).\n"
                           "de B\n  B.\n",
                           "p.txt", pages, error))
        << error;
    std::string html;
    // `texts[0]` is the English text and `texts[1]` the German one, whatever the page holds. The
    // link written as `w4869` comes out with its entry name, `w4869.htm`.
    ASSERT_TRUE(pagegen::pageHtml(pages.front().texts[0], html, error)) << error;
    EXPECT_EQ(html,
              "<html><body><b>Width &amp; length</b><p>Turn &lt;knob&gt; 1.</p>"
              "<ul><li>One</li><li>See <a href=\"w4869.htm\">two</a>.</li></ul></body></html>");
}

TEST(PageHtml, lettersOutsideAscii_becomeEntities_thatThePanelTurnsIntoTheScreensBytes)
{
    struct SCase {
        const char* utf8;
        const char* encoded;
        const char* shown;
    };
    // Some literals are split because a hex escape takes every hex digit that follows: in "\x9Fe"
    // the letter e would become part of the escape. The shown bytes are those of Windows-1252, so
    // the euro sign is \x80. Two signs come back plainer than they went in: the closing German
    // quote, `&ldquo;`, as a straight quote and the dash, `&ndash;`, as a hyphen.
    const SCase cases[] = {
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         "Gr&ouml;&szlig;e",
         "Gr\xF6\xDF"
         "e"},
        {"\xC3\x84rmel \xC3\x9C"
         "ber",
         "&Auml;rmel &Uuml;ber",
         "\xC4rmel \xDC"
         "ber"},
        {"5\xC2\xA0mm \xC2\xB1 1\xC2\xB0", "5&nbsp;mm &plusmn; 1&deg;", "5\xA0mm \xB1 1\xB0"},
        {"\xE2\x80\x9EJa\xE2\x80\x9C \xE2\x80\x93 \xE2\x82\xAC", "&bdquo;Ja&ldquo; &ndash; &euro;", "\x84Ja\" - \x80"},
        {"it\xE2\x80\x99s\xE2\x80\xA6", "it&rsquo;s&hellip;", "it\x92s\x85"},
        {"\"a\" & b", "&quot;a&quot; &amp; b", "\"a\" & b"},
    };
    for (const SCase& c : cases) {
        std::string encoded;
        std::string fault;
        ASSERT_TRUE(pagegen::encodeText(c.utf8, encoded, fault)) << c.utf8 << ": " << fault;
        EXPECT_EQ(encoded, c.encoded);
        EXPECT_EQ(UIF::CUIFHTMLPanel::decodeEntities(encoded), c.shown) << c.utf8;
    }
}

TEST(PageHtml, whatNoFontShows_andBytesThatAreNoUtf8_areRefused)
{
    struct SCase {
        const char* text;
        const char* fault;
    };
    // Well-formed letters are refused by number, written with at least four hex digits: \xD0\x96
    // gives 0x10 * 64 + 0x16 = U+0416, and \xF4\x8F\xBF\xBF is the highest code point there is. A
    // tab is refused too, although it is ASCII. The last three are broken sequences: a byte that
    // starts no UTF-8 letter, and two letters cut off before their end.
    const SCase cases[] = {
        {"\xE2\x86\x92", "the letter U+2192 is not in the screen's fonts"},
        {"\xD0\x96", "the letter U+0416 is not in the screen's fonts"},
        {"tab\there", "the letter U+0009 is not in the screen's fonts"},
        {"\xF0\x9F\x98\x80", "the letter U+1F600 is not in the screen's fonts"},
        {"\xF4\x8F\xBF\xBF", "the letter U+10FFFF is not in the screen's fonts"},
        {"\xF6", "the text is no UTF-8"},
        {"\xC3", "the text is no UTF-8"},
        {"\xE2\x80", "the text is no UTF-8"},
    };
    for (const SCase& c : cases) {
        std::string encoded;
        std::string fault;
        EXPECT_FALSE(pagegen::encodeText(c.text, encoded, fault)) << c.text;
        EXPECT_EQ(fault, c.fault);
    }
}

std::string readFile(const fs::path& path)
{
    return testsupport::readFile(path);
}

// Runs the generator on `sources` into `out`; its exit code, its output in `output`.
int generate(const fs::path& out, const std::vector<std::string>& sources, std::string& output)
{
    // The log lies beside `out`, not in it, so it never mixes with the generated files. The parent
    // folder must exist already, since opening the log creates no folders.
    const fs::path log = out.parent_path() / "log.txt";
    // `argv` points into these strings, so the list must be complete before the first pointer is
    // taken: a later insert could move them. The first word is the program's own name, as a called
    // program expects.
    std::vector<std::string> words{VXK_PAGEGEN_TOOL, out.string()};
    words.insert(words.end(), sources.begin(), sources.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // The argument list has no count; the null pointer is what ends it.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the error stream goes to the log, so `output` holds the fault messages and nothing from
    // standard output. O_TRUNC empties the log for each run; otherwise a search could find the
    // message of the run before.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, VXK_PAGEGEN_TOOL, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // -1 lies outside the exit codes 0 to 255, so it cannot be taken for an answer of the tool. It
    // covers a failed start, a failed wait and an end by a signal; `output` then keeps its old
    // text. After a failed start there is no child to wait for, hence the order of the tests.
    if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    output = readFile(log);
    return WEXITSTATUS(status);
}

class PageGenerator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        m_folder = fs::temp_directory_path() / ("pagegen_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder of an aborted run may still be there; removing
        // one that does not exist is no error.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string source(const std::string& name, const std::string& text)
    {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(m_folder / name, std::ios::binary) << text;
        return (m_folder / name).string();
    }

    fs::path m_folder;
};

TEST_F(PageGenerator, writesEveryPageUnderEachOfItsNamesIntoBothArchives_andFailsOnAFaultWithItsFileAndLine)
{
    // The link to b is satisfied only by the second source, so this file passes together with
    // `two` and fails alone.
    const std::string one = source("one.txt", "page a\nen A\n  See [b](b).\nde A\n  Siehe [b](b).\n");
    const std::string two = source("two.txt", "page b also_b.htm\nen B\n  Bee.\nde B\n  Biene.\n");
    const fs::path out = m_folder / "out";
    std::string output;
    ASSERT_EQ(generate(out, {one, two}, output), 0) << output;
    // The archives are plain folders here that carry a zip name, so a page can be read as an
    // ordinary file.
    EXPECT_EQ(readFile(out / "ui_language_german.zip" / "a.htm"),
              "<html><body><b>A</b><p>Siehe <a href=\"b.htm\">b</a>.</p></body></html>");
    EXPECT_EQ(readFile(out / "ui_language_english.zip" / "also_b.htm"),
              "<html><body><b>B</b><p>Bee.</p></body></html>");
    EXPECT_EQ(readFile(out / "ui_language_english.zip" / "b.htm"),
              readFile(out / "ui_language_english.zip" / "also_b.htm"));

    // Without the page it links to; and a letter no font has: nothing of the earlier run stays.
    EXPECT_EQ(generate(out, {one}, output), 1);
    EXPECT_NE(output.find("one.txt:3: the link to \"b\" leads to no page"), std::string::npos) << output;
    const std::string arrow = source("three.txt", "page c\nen C\n  Go \xE2\x86\x92 on.\nde C\n  Weiter.\n");
    EXPECT_EQ(generate(out, {arrow}, output), 1);
    EXPECT_NE(output.find("three.txt:2: the letter U+2192 is not in the screen's fonts"), std::string::npos) << output;
    // The first run wrote this page, so its absence shows that a failed run does not leave older
    // pages behind.
    EXPECT_FALSE(fs::exists(out / "ui_language_english.zip" / "a.htm"));
}

}  // namespace

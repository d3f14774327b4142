// The settings store: case-insensitive keys and names, value types and lengths, persistence
// between store objects on one file, atomic rewrites, recovery from damaged files, the choice
// of the file from the environment, and writers in several threads and processes.
#include "os/CSettingsStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using os::CSettingsStore;
using os::SettingsType;
using os::SettingsValue;

constexpr const char* kKey = "Software\\Velmora\\Vxk\\PFGWin32";

class SettingsStoreTest : public ::testing::Test {
protected:
    ostest::TempFolder m_folder;
    // Initialised from m_folder, so it must stay declared after it. The folders Velmora and Vxk do
    // not exist at first: either the store makes them on a write or placeFile() does.
    const std::string m_path = m_folder.file("Velmora/Vxk/registry");

    // Writes a file by hand where the store expects it.
    void placeFile(const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(m_path).parent_path());
        ostest::writeFile(m_path, bytes);
    }
};

// Counts newline characters, so a last line without one is not counted. The tests use it to count
// error messages on stderr.
std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// ---- keys and names ---------------------------------------------------------------------------

struct CaseRow {
    // The first pair is the spelling that is written first and must be kept; the second pair names
    // the same key and value in another spelling.
    const char* writeKey;
    const char* writeName;
    const char* readKey;
    const char* readName;
};

const CaseRow kCaseRows[] = {
    {kKey, "DisplayItems", "SOFTWARE\\VELMORA\\VXK\\PFGWIN32", "displayitems"},
    {"Software\\Velmora\\Vxk\\UUIWin32\\MainWindow", "xTopLeft", "software\\velmora\\vxk\\uuiwin32\\mainwindow",
     "XTOPLEFT"},
    // Empty path parts are dropped, so stray backslashes name the same key.
    {"Soft\\Key", "Value", "\\soft\\\\KEY\\", "value"},
    // The unnamed value of a key.
    {"Soft\\Key", "", "SOFT\\KEY", ""},
    // Only ASCII letters are folded; other bytes must match as they are.
    {"Soft\\Stichlänge", "Größe", "SOFT\\STICHLäNGE", "GRößE"},
};

TEST_F(SettingsStoreTest, keysAndNames_matchWithoutCase_keepFirstWrittenCase)
{
    for (const CaseRow& row : kCaseRows) {
        SCOPED_TRACE(std::string(row.writeKey) + " / " + row.writeName);
        CSettingsStore store(m_path);
        ASSERT_TRUE(store.writeDword(row.writeKey, row.writeName, 7));
        EXPECT_EQ(store.readDword(row.readKey, row.readName), 7U);
        EXPECT_TRUE(store.keyExists(row.readKey));

        // A second write under the other spelling replaces the value, not the spelling.
        ASSERT_TRUE(store.writeDword(row.readKey, row.readName, 9));
        // A second object has nothing in memory, so the spelling checked below comes from the
        // file.
        CSettingsStore other(m_path);
        EXPECT_EQ(other.readDword(row.writeKey, row.writeName), 9U);
        EXPECT_EQ(other.valueNames(row.readKey), std::vector<std::string>{row.writeName});
        // The rows share one file, so each removes its key again. The third and fourth rows both
        // use Soft\Key, and the fourth expects the unnamed value to be the only one there.
        EXPECT_TRUE(other.deleteKey(row.readKey));
        EXPECT_FALSE(other.keyExists(row.writeKey));
    }
}

TEST_F(SettingsStoreTest, similarNames_areDifferentValues)
{
    CSettingsStore store(m_path);
    ASSERT_TRUE(store.writeDword(kKey, "DisplayItems", 1));
    // Near misses must not match: a name one letter shorter, one with a trailing space, and the
    // right name in the key above or below.
    EXPECT_FALSE(store.readDword(kKey, "DisplayItem").has_value());
    EXPECT_FALSE(store.readDword(kKey, "DisplayItems ").has_value());
    EXPECT_FALSE(store.readDword("Software\\Velmora\\Vxk", "DisplayItems").has_value());
    EXPECT_FALSE(store.readDword("Software\\Velmora\\Vxk\\PFGWin32\\Sub", "DisplayItems").has_value());
}

TEST_F(SettingsStoreTest, newKeyBelowExistingOne_takesItsCase)
{
    CSettingsStore store(m_path);
    ASSERT_TRUE(store.createKey("Software\\Velmora\\Vxk"));
    // The parts that exist already, Software\Velmora\Vxk, keep their stored spelling, and only
    // PFE\Expressions\Rotor is taken as given. For the next write Software\Velmora exists only as
    // the upper part of longer keys, and its spelling is still taken over.
    ASSERT_TRUE(store.createKey("SOFTWARE\\VELMORA\\VXK\\PFE\\Expressions\\Rotor"));
    ASSERT_TRUE(store.writeDword("software\\velmora\\Other", "v", 1));
    const std::string text = ostest::readFile(m_path);
    EXPECT_NE(text.find("key \"Software\\Velmora\\Vxk\\PFE\\Expressions\\Rotor\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("key \"Software\\Velmora\\Other\"\n"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, keys_createExistDeleteAndListValues)
{
    CSettingsStore store(m_path);
    EXPECT_FALSE(store.keyExists("Software"));
    ASSERT_TRUE(store.createKey("Software\\Velmora\\Vxk\\Empty"));
    // Creating a key that is already there succeeds as well.
    ASSERT_TRUE(store.createKey("Software\\Velmora\\Vxk\\Empty"));
    ASSERT_TRUE(store.writeString("Software\\VelmoraX", "keep", "me"));
    ASSERT_TRUE(store.writeDword(kKey, "b", 2));
    ASSERT_TRUE(store.writeDword(kKey, "A", 1));
    ASSERT_TRUE(store.writeDword(kKey, "c", 3));

    CSettingsStore other(m_path);
    EXPECT_TRUE(other.keyExists("Software\\Velmora\\Vxk\\Empty"));
    // Keys on the way to a created key exist too, although nothing created them by name.
    // Software\Velm is only the beginning of a part's text and so is no key.
    EXPECT_TRUE(other.keyExists("Software\\Velmora"));
    EXPECT_FALSE(other.keyExists("Software\\Velm"));
    EXPECT_TRUE(other.valueNames("Software\\Velmora\\Vxk\\Empty").empty());
    // The names come back sorted, not in the order b, A, c in which they were written.
    EXPECT_EQ(other.valueNames(kKey), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_TRUE(other.valueExists(kKey, "B"));

    EXPECT_TRUE(other.deleteValue(kKey, "B"));
    // False here means that there was nothing to delete, since the line above has just removed the
    // value stored as "b".
    EXPECT_FALSE(other.deleteValue(kKey, "b"));
    EXPECT_FALSE(other.deleteValue("No\\Such\\Key", "b"));
    // The deletion was made through the other object, and this one has to notice it.
    EXPECT_EQ(store.valueNames(kKey), (std::vector<std::string>{"A", "c"}));

    // A key goes with everything below it; a key that merely starts with the same letters stays.
    EXPECT_TRUE(other.deleteKey("software\\velmora"));
    EXPECT_FALSE(other.deleteKey("software\\velmora"));
    EXPECT_FALSE(store.keyExists(kKey));
    EXPECT_FALSE(store.keyExists("Software\\Velmora\\Vxk\\Empty"));
    EXPECT_EQ(store.readString("Software\\VelmoraX", "keep"), "me");
}

TEST_F(SettingsStoreTest, keyPathsWithoutAnyName_areRefused)
{
    CSettingsStore store(m_path);
    // After empty parts are dropped, none of these paths has a part left. Each call must refuse
    // them, and the check after the loop shows that the refused writes did not even create the
    // file.
    for (const char* path : {"", "\\", "\\\\\\"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(store.createKey(path));
        EXPECT_FALSE(store.writeDword(path, "v", 1));
        EXPECT_FALSE(store.keyExists(path));
        EXPECT_FALSE(store.deleteKey(path));
    }
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

// ---- types and lengths ------------------------------------------------------------------------

std::vector<std::uint8_t> pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // As 7 is odd, i * 7 takes all 256 byte values before it repeats. Adding i / 256 shifts
        // every further block by one: byte 0 is 0, while byte 256 is 1792 + 1, which is 1 as a
        // byte. Blocks swapped or repeated in a long value would therefore be noticed.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    }
    return bytes;
}

std::vector<std::uint8_t> bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

struct ValueRow {
    const char* name;
    SettingsValue value;
};

const std::vector<ValueRow>& valueRows()
{
    // The names are test data as much as the values: quotes, percent signs, a space at the end,
    // bytes beyond ASCII and the empty name all have to get through the text format. The name that
    // begins with %41 would come back beginning with "A" if its percent sign were written
    // unescaped and then read as an escape.
    static const std::vector<ValueRow> rows = {
        {"dword", {SettingsType::Dword, {0xD4, 0xC3, 0xB2, 0xA1}}},
        {"empty binary", {SettingsType::Binary, {}}},
        {"one zero byte", {SettingsType::Binary, {0x00}}},
        {"4096 bytes", {SettingsType::Binary, pattern(4096)}},
        {"empty string", {SettingsType::String, {}}},
        {"string \"quoted\" 100%", {SettingsType::String, bytesOf("a \"b\" 100%\nnext\tline\\end")}},
        {"Stichlänge", {SettingsType::String, bytesOf("Stichlänge 2,5 mm")}},
        // Like the EEPROM mirror: a DWORD-typed value of any length.
        {"0", {SettingsType::Dword, pattern(256)}},
        {"2496", {SettingsType::Dword, {0x01, 0x02}}},
        {"", {SettingsType::Binary, {0xFF}}},
        {"%41 \"=\" ", {SettingsType::Binary, {0x41}}},
    };
    return rows;
}

TEST_F(SettingsStoreTest, everyTypeAndLength_survivesAnotherStoreObject)
{
    {
        // The inner block ends this object before the other one is made, so all that is compared
        // later has gone through the file.
        CSettingsStore store(m_path);
        for (const ValueRow& row : valueRows()) {
            ASSERT_TRUE(store.writeValue(kKey, row.name, row.value)) << row.name;
        }
    }
    CSettingsStore other(m_path);
    // The equal count shows that no two names were merged into one and that none was added.
    EXPECT_EQ(other.valueNames(kKey).size(), valueRows().size());
    for (const ValueRow& row : valueRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(other.readValue(kKey, row.name), row.value);
    }
}

TEST_F(SettingsStoreTest, typedAccess_roundTripsAndRefusesOtherTypes)
{
    CSettingsStore store(m_path);
    ASSERT_TRUE(store.writeDword(kKey, "dword", 0xA1B2C3D4));
    ASSERT_TRUE(store.writeBinary(kKey, "binary", std::vector<std::uint8_t>{1, 2, 3, 4}));
    ASSERT_TRUE(store.writeString(kKey, "string", "text"));
    // The type and the length may disagree in writeValue(). This DWORD of two bytes is stored as
    // it is, and readDword() refuses it below because it needs four bytes.
    ASSERT_TRUE(store.writeValue(kKey, "short dword", {SettingsType::Dword, {1, 2}}));

    EXPECT_EQ(store.readDword(kKey, "dword"), 0xA1B2C3D4U);
    EXPECT_EQ(store.readBinary(kKey, "binary"), (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(store.readString(kKey, "string"), "text");
    // DWORDs are stored little-endian.
    EXPECT_EQ(store.readValue(kKey, "dword")->bytes, (std::vector<std::uint8_t>{0xD4, 0xC3, 0xB2, 0xA1}));

    // The type decides, not the length: this value has exactly four bytes and is still no DWORD.
    EXPECT_FALSE(store.readDword(kKey, "binary").has_value());
    EXPECT_FALSE(store.readDword(kKey, "short dword").has_value());
    EXPECT_FALSE(store.readBinary(kKey, "dword").has_value());
    EXPECT_FALSE(store.readString(kKey, "binary").has_value());
    EXPECT_FALSE(store.readDword(kKey, "missing").has_value());

    // A value written again under another type takes that type.
    ASSERT_TRUE(store.writeBinary(kKey, "dword", std::vector<std::uint8_t>(8, 0)));
    EXPECT_EQ(store.readValue(kKey, "dword"), (SettingsValue{SettingsType::Binary, std::vector<std::uint8_t>(8, 0)}));
}

// ---- persistence and atomic rewrites ----------------------------------------------------------

TEST_F(SettingsStoreTest, changesOfOneStoreObject_areSeenByAnotherOnTheSameFile)
{
    CSettingsStore first(m_path);
    CSettingsStore second(m_path);
    // This read happens before the file exists, so the second object must later notice that the
    // file has appeared.
    EXPECT_FALSE(second.readDword(kKey, "n").has_value());
    // Quick rewrites of equal size: each must be noticed although size and time may not change.
    for (std::uint32_t n = 0; n < 50; ++n) {
        // The roles swap in each round: for n = 0 the first object writes and the second reads,
        // for n = 1 the other way round. Each object thus has to give up what it remembers from
        // its own last write.
        CSettingsStore& writer = n % 2 == 0 ? first : second;
        CSettingsStore& reader = n % 2 == 0 ? second : first;
        ASSERT_TRUE(writer.writeDword(kKey, "n", n));
        ASSERT_EQ(reader.readDword(kKey, "n"), n);
    }
    ASSERT_TRUE(first.deleteValue(kKey, "n"));
    EXPECT_FALSE(second.valueExists(kKey, "n"));
    ASSERT_TRUE(first.writeDword(kKey, "n", 1));
    // The second object has not yet seen the "n" written just before. Its write must take in the
    // file's present content first, or "n" would be lost.
    ASSERT_TRUE(second.writeDword(kKey, "m", 2));
    EXPECT_EQ(first.valueNames(kKey), (std::vector<std::string>{"m", "n"}));
}

TEST_F(SettingsStoreTest, fileReplacedWithSameSizeAndTime_isReadAgain)
{
    CSettingsStore store(m_path);
    ASSERT_TRUE(store.writeDword(kKey, "v", 1));
    ASSERT_EQ(store.readDword(kKey, "v"), 1U);
    struct stat old {};
    ASSERT_EQ(::stat(m_path.c_str(), &old), 0);

    // Like a backup put back with its time kept: another file, same size, same modification time.
    std::string text = ostest::readFile(m_path);
    // 01000000 is the DWORD 1 as little-endian hex digits. The replacement has the same eight
    // characters, so the size of the file does not change.
    text.replace(text.find("01000000"), 8, "02000000");
    const std::string restored = m_path + ".restored";
    ostest::writeFile(restored, text);
    // utimensat() expects the access time first and the modification time second.
    const timespec times[2] = {old.st_atim, old.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, restored.c_str(), times, 0), 0);
    // The path now leads to another inode whose size and modification time equal the old ones. A
    // store that compared only those two would go on answering 1.
    ASSERT_EQ(::rename(restored.c_str(), m_path.c_str()), 0);

    EXPECT_EQ(store.readDword(kKey, "v"), 2U);
}

TEST_F(SettingsStoreTest, rewrite_leavesOnlyTheFileAndItsLock)
{
    CSettingsStore store(m_path);
    // The value sizes run from 0 to 190 bytes, so the file grows with nearly every rewrite. A
    // temporary file left by any of them would show up in the folder listing below.
    for (std::uint32_t n = 0; n < 20; ++n) {
        ASSERT_TRUE(store.writeBinary(kKey, "v" + std::to_string(n), pattern(n * 10)));
    }
    ASSERT_TRUE(store.deleteValue(kKey, "v3"));
    EXPECT_EQ(m_folder.entries(),
              (std::set<std::string>{"Velmora", "Velmora/Vxk", "Velmora/Vxk/registry", "Velmora/Vxk/registry.lock"}));
    struct stat info {};
    ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    const std::string text = ostest::readFile(m_path);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins so. The full key follows the version line directly: Software and
    // Software\Velmora, which were only implied, get no lines of their own.
    EXPECT_EQ(text.rfind("vxk-settings 1\nkey \"Software\\Velmora\\Vxk\\PFGWin32\"\n", 0), 0U) << text;
    EXPECT_TRUE(text.ends_with("\nend\n")) << text;
}

TEST_F(SettingsStoreTest, readsAndUnchangedWrites_doNotWrite)
{
    CSettingsStore store(m_path);
    EXPECT_FALSE(store.readDword(kKey, "v").has_value());
    EXPECT_FALSE(store.keyExists(kKey));
    // Neither a read nor a question about a key may create the folder, let alone the file.
    EXPECT_FALSE(std::filesystem::exists(m_folder.file("Velmora")));

    ASSERT_TRUE(store.writeDword(kKey, "v", 5));
    struct stat before {};
    ASSERT_EQ(::stat(m_path.c_str(), &before), 0);
    // The same value again and a key that exists already change nothing, and both calls still
    // report success. A rewrite would put a new file in place, so the unchanged inode shows that
    // none took place.
    ASSERT_TRUE(store.writeDword(kKey, "v", 5));
    ASSERT_TRUE(store.createKey(kKey));
    struct stat after {};
    ASSERT_EQ(::stat(m_path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
}

TEST_F(SettingsStoreTest, unwritableFolder_failsWithOneErrorLine)
{
    // The store's folder cannot be made where a plain file stands.
    ostest::writeFile(m_folder.file("Velmora"), "not a folder");
    CSettingsStore store(m_path);
    // The capture spans two failed writes and a read, yet only one line may appear: the failure is
    // reported once and not at each call.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.writeDword(kKey, "v", 1));
    EXPECT_FALSE(store.writeDword(kKey, "v", 2));
    EXPECT_FALSE(store.readDword(kKey, "v").has_value());
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(errors), 1U) << errors;
    EXPECT_NE(errors.find(m_path), std::string::npos) << errors;
}

TEST_F(SettingsStoreTest, folderRemovedWhileInUse_isMadeAgainOnTheNextWrite)
{
    CSettingsStore store(m_path);
    ASSERT_TRUE(store.writeDword(kKey, "v", 1));
    // This takes the lock file away along with the settings, so the next write has to make the
    // folders and the lock anew.
    std::filesystem::remove_all(m_folder.file("Velmora"));
    EXPECT_FALSE(store.valueExists(kKey, "v"));
    ASSERT_TRUE(store.writeDword(kKey, "w", 2));
    EXPECT_TRUE(std::filesystem::exists(m_path + ".lock"));
    CSettingsStore other(m_path);
    // Only "w" may be there. Finding "v" again would mean that the store had written back its
    // memory of the deleted file.
    EXPECT_EQ(other.valueNames(kKey), std::vector<std::string>{"w"});
}

// ---- damaged files ----------------------------------------------------------------------------

const std::string kGoodStart = "vxk-settings 1\nkey \"Software\\Velmora\"\n";

// The content is a std::string and not a plain pointer because one row contains a zero byte.
struct DamageRow {
    const char* what;
    std::string content;
};

const std::vector<DamageRow>& damageRows()
{
    // Rows that begin with kGoodStart are valid up to the open key, so what follows is the only
    // damage. In "no end line" every line is whole, and only the missing end mark tells that
    // something was cut off.
    static const std::vector<DamageRow> rows = {
        {"garbage", "This is not what the store writes.\n"},
        {"binary junk", std::string("\x00\x01\xFF\xFE\n", 5)},
        {"empty file", ""},
        {"wrong version", "vxk-settings 2\nend\n"},
        {"cut in a line", kGoodStart + "value \"DisplayItems\" dword 000"},
        {"no end line", kGoodStart + "value \"DisplayItems\" dword 00000000\n"},
        {"text after the end", kGoodStart + "end\nkey \"More\"\n"},
        {"bad hex digits", kGoodStart + "value \"v\" binary 0g\nend\n"},
        {"odd hex digits", kGoodStart + "value \"v\" binary abc\nend\n"},
        {"empty hex field", kGoodStart + "value \"v\" binary \nend\n"},
        {"unknown type", kGoodStart + "value \"v\" qword 00\nend\n"},
        {"value outside a key", "vxk-settings 1\nvalue \"v\" dword 00000000\nend\n"},
        {"cut escape", kGoodStart + "value \"v%4\" dword 00000000\nend\n"},
        {"unescaped space", kGoodStart + "value \"a b\" dword 00000000\nend\n"},
        {"unquoted name", kGoodStart + "value v dword 00000000\nend\n"},
        {"key without a name", "vxk-settings 1\nkey \"\\\\\"\nend\n"},
        {"carriage returns", "vxk-settings 1\r\nend\r\n"},
        {"blank line", kGoodStart + "\nend\n"},
    };
    return rows;
}

TEST_F(SettingsStoreTest, damagedFile_givesEmptyStoreOneErrorLineAndKeepsTheCopy)
{
    for (const DamageRow& row : damageRows()) {
        SCOPED_TRACE(row.what);
        placeFile(row.content);
        CSettingsStore store(m_path);

        // Three reads give one error line: the first finds the damage and moves the file aside,
        // and for the others there is simply no file.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(store.keyExists("Software\\Velmora"));
        EXPECT_TRUE(store.valueNames("Software\\Velmora").empty());
        EXPECT_FALSE(store.readDword("Software\\Velmora", "DisplayItems").has_value());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(errors), 1U) << errors;
        EXPECT_NE(errors.find("damaged"), std::string::npos) << errors;
        EXPECT_NE(errors.find(m_path + ".damaged"), std::string::npos) << errors;

        // The copy must match byte for byte, so that nothing the damaged file held is lost.
        EXPECT_EQ(ostest::readFile(m_path + ".damaged"), row.content);
        EXPECT_FALSE(std::filesystem::exists(m_path));

        // The store goes on working, and what it writes is read back without complaint.
        ASSERT_TRUE(store.writeDword(kKey, "DisplayItems", 1));
        testing::internal::CaptureStderr();
        CSettingsStore other(m_path);
        EXPECT_EQ(other.readDword(kKey, "DisplayItems"), 1U);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

        // Without this the next row's copy would have to take another name, since an existing copy
        // is not replaced, and the check for ".damaged" would compare the wrong content.
        std::filesystem::remove(m_path + ".damaged");
    }
}

TEST_F(SettingsStoreTest, fileCutAtAnyByte_isNoticed)
{
    {
        CSettingsStore store(m_path);
        ASSERT_TRUE(store.writeDword(kKey, "DisplayItems", 0));
        ASSERT_TRUE(store.writeBinary("Software\\Velmora\\Vxk\\Sim\\EEPROM", "0", pattern(16)));
        ASSERT_TRUE(store.writeString("Other", "", "x"));
    }
    const std::string whole = ostest::readFile(m_path);
    // Sizes run from the empty file to one byte short of the whole. In the last case only the
    // newline after "end" is missing, and that counts as damage too.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        placeFile(whole.substr(0, size));
        CSettingsStore store(m_path);
        testing::internal::CaptureStderr();
        // The answer is kept in a variable so that the capture ends before anything is checked; a
        // failure message then does not vanish into the captured text.
        const bool found = store.valueExists(kKey, "DisplayItems");
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(found);
        // remove() returns true only if the copy existed. This is the real proof that the cut was
        // noticed, since a file cut early would not contain the value anyway.
        ASSERT_TRUE(std::filesystem::remove(m_path + ".damaged"));
    }
}

TEST_F(SettingsStoreTest, secondDamagedFile_doesNotReplaceTheFirstCopy)
{
    CSettingsStore store(m_path);
    testing::internal::CaptureStderr();
    placeFile("first\n");
    EXPECT_FALSE(store.keyExists(kKey));
    placeFile("second\n");
    EXPECT_FALSE(store.keyExists(kKey));
    const std::string errors = testing::internal::GetCapturedStderr();
    // The one error line holds for each damaged file, not for the life of the store object: the
    // second file is reported again.
    EXPECT_EQ(lineCount(errors), 2U) << errors;
    EXPECT_EQ(ostest::readFile(m_path + ".damaged"), "first\n");
    EXPECT_EQ(ostest::readFile(m_path + ".damaged.1"), "second\n");
}

TEST_F(SettingsStoreTest, damagedFileReplacedByAGoodOne_isReadAgain)
{
    CSettingsStore store(m_path);
    ASSERT_TRUE(store.writeDword(kKey, "v", 3));
    const std::string good = ostest::readFile(m_path);
    testing::internal::CaptureStderr();
    placeFile("broken\n");
    // This read leaves the store empty. That state must not stick once a good file is back under
    // the same path.
    EXPECT_FALSE(store.valueExists(kKey, "v"));
    testing::internal::GetCapturedStderr();
    placeFile(good);
    EXPECT_EQ(store.readDword(kKey, "v"), 3U);
}

// ---- where the file is ------------------------------------------------------------------------

struct PathRow {
    // A null pointer stands for a variable that is not set, which differs from one set to the
    // empty string.
    const char* xdgConfigHome;
    const char* home;
    const char* expected;
};

const PathRow kPathRows[] = {
    {"/x/cfg", "/home/u", "/x/cfg/Velmora/Vxk/registry"},
    {"", "/home/u", "/home/u/.config/Velmora/Vxk/registry"},
    {nullptr, "/home/u", "/home/u/.config/Velmora/Vxk/registry"},
    // A relative XDG_CONFIG_HOME is not valid and does not count.
    {"relative/cfg", "/home/u", "/home/u/.config/Velmora/Vxk/registry"},
    {"/x/cfg", nullptr, "/x/cfg/Velmora/Vxk/registry"},
};

TEST(SettingsStorePath, xdgConfigHomeWinsOverHome)
{
    for (const PathRow& row : kPathRows) {
        // A std::string must not be built from a null pointer, hence the substitute text for the
        // trace.
        SCOPED_TRACE(std::string(row.xdgConfigHome ? row.xdgConfigHome : "(unset)"));
        EXPECT_EQ(CSettingsStore::pathFor(row.xdgConfigHome, row.home), row.expected);
    }
}

// Sets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            // The value is copied because the setenv() call that follows may invalidate the
            // pointer from getenv().
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~EnvironmentVariable()
    {
        // An empty m_old means that the variable was not set before, so it is removed again. A
        // variable that was set but empty is put back as empty.
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    // A copy would put the old value back a second time, at the end of its own life.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(SettingsStorePath, processStore_usesTheEnvironmentAtFirstUse)
{
    ostest::TempFolder folder;
    const EnvironmentVariable xdg("XDG_CONFIG_HOME", folder.path());
    {
        const EnvironmentVariable home("HOME", folder.file("home"));
        EXPECT_EQ(CSettingsStore::defaultPath(), folder.file("Velmora/Vxk/registry"));
    }
    {
        // This hides the outer value only within the block. Its destructor puts the folder's path
        // back, which the process store below depends on.
        const EnvironmentVariable empty("XDG_CONFIG_HOME", "");
        const EnvironmentVariable home("HOME", folder.file("home"));
        EXPECT_EQ(CSettingsStore::defaultPath(), folder.file("home/.config/Velmora/Vxk/registry"));
    }
    // instance() hands out one shared object for the whole program, so XDG_CONFIG_HOME has to be
    // set before its first call. A test that called it earlier could fix another path.
    CSettingsStore& store = CSettingsStore::instance();
    EXPECT_EQ(&store, &CSettingsStore::instance());
    EXPECT_EQ(store.path(), folder.file("Velmora/Vxk/registry"));
    ASSERT_TRUE(store.writeDword(kKey, "DisplayItems", 0));
    EXPECT_TRUE(std::filesystem::exists(folder.file("Velmora/Vxk/registry")));
}

// ---- several writers --------------------------------------------------------------------------

constexpr int kWritesPerWriter = 100;

bool writeMany(CSettingsStore& store, const std::string& prefix)
{
    bool allWritten = true;
    for (int n = 0; n < kWritesPerWriter; ++n) {
        // The write stands left of && so that it still runs after an earlier failure. The other
        // way round, one failed write would skip all the rest.
        allWritten = store.writeDword(kKey, prefix + std::to_string(n), static_cast<std::uint32_t>(n)) && allWritten;
    }
    return allWritten;
}

// The prefixes must not let names coincide: "a" and "a1" would both produce "a10". With two
// prefixes the count has to be 200, and each value must equal the number in its name.
void expectAllWritten(const std::string& path, const std::vector<std::string>& prefixes)
{
    CSettingsStore check(path);
    EXPECT_EQ(check.valueNames(kKey).size(), prefixes.size() * kWritesPerWriter);
    for (const std::string& prefix : prefixes) {
        for (int n = 0; n < kWritesPerWriter; ++n) {
            EXPECT_EQ(check.readDword(kKey, prefix + std::to_string(n)), static_cast<std::uint32_t>(n)) << prefix << n;
        }
    }
}

TEST_F(SettingsStoreTest, twoThreadsOnOneStore_loseNothing)
{
    CSettingsStore store(m_path);
    // Each flag is written by one thread and read only after join(), so the flags need no lock.
    bool firstOk = false;
    bool secondOk = false;
    std::thread first([&]() { firstOk = writeMany(store, "a"); });
    std::thread second([&]() { secondOk = writeMany(store, "b"); });
    first.join();
    second.join();
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    expectAllWritten(m_path, {"a", "b"});
}

TEST_F(SettingsStoreTest, twoThreadsWithTheirOwnStores_loseNothing)
{
    bool firstOk = false;
    bool secondOk = false;
    std::thread first([&]() {
        // With an object for each thread, the two share nothing but the file and its lock. Every
        // write must therefore build on what the other thread wrote last, or that value would
        // disappear.
        CSettingsStore store(m_path);
        firstOk = writeMany(store, "a");
    });
    std::thread second([&]() {
        CSettingsStore store(m_path);
        secondOk = writeMany(store, "b");
    });
    first.join();
    second.join();
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    expectAllWritten(m_path, {"a", "b"});
}

TEST_F(SettingsStoreTest, twoProcesses_loseNothing)
{
    // The fork comes before this test makes a store, so neither process inherits one from the
    // other.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit(), so it never returns into the test runner to go on with the
    // tests a second time. Its result travels in the exit status: 0 if every write succeeded,
    // otherwise 1.
    if (child == 0) {
        CSettingsStore store(m_path);
        ::_exit(writeMany(store, "child") ? 0 : 1);
    }
    CSettingsStore store(m_path);
    // A failure here does not end the test, so the child is still waited for.
    EXPECT_TRUE(writeMany(store, "parent"));
    int status = 0;
    // Waiting first makes sure that the child's writes are finished before they are counted. Its
    // exit status has a meaning only if it ended normally and not by a signal, so that is checked
    // before the status is read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    expectAllWritten(m_path, {"child", "parent"});
}

}  // namespace

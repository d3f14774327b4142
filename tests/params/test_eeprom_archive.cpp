// The EEPROM parameter archive: its stored "Values" stream, reading bad input, and the archive's operations.
#include "ParamMsgFixture.h"
#include "StorageDoubles.h"

#include "PARI/CParamSetPacker.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CRwParamSet.h"
#include "BTI/CByteArray.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace paramstest {
namespace {

using PARI::CParameter;
using PARI::CParameterEEPromArchive;
using PARI::CParameterRef;
using PARI::CVariant;

// Builds a stream by hand, for input that `encodeValues` would not produce. The flush comes before
// the return so that nothing still held by the writer is missing from the result.
std::string craft(const std::function<void(SERI::CBinaryBufferWriter&)>& write)
{
    std::string bytes;
    SERI::CBinaryBufferWriter writer(bytes);
    write(writer);
    writer.flush();
    return bytes;
}

// A held long; the archive's `setValue` takes a copy and leaves it to its holder.
PARI::CVariantRef held(std::int32_t value)
{
    // Passed as `held(5).get()`, the temporary reference lives until the end of the statement,
    // long enough for the archive to make its copy.
    return PARI::CVariantRef(new CVariant(value));
}

// An archive set holding `value` as TEMP of `id`.
void archive(PARI::CRwParamSet& set, std::uint16_t id, CVariant* value)
{
    // A local variable named `archive` hides this function, so tests that need both fill their
    // sets before they declare the variable.
    const CParameterRef parameter(new CParameter(id));
    parameter->setValue(value);
    set.insertParameter(parameter);
}

// The archive is a singleton that reads its stored data when it is first asked for. Destroying it
// after each test lets the next one start with a new archive, and it goes before the base fixture
// is torn down.
class EEPromArchiveTest : public ParamMsgFixture {
protected:
    void TearDown() override
    {
        CParameterEEPromArchive::destroyInstance();
        ParamMsgFixture::TearDown();
    }

    std::size_t countPariLines(std::int32_t level, const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::PARI, level, part);
    }
};

// Numbers are little-endian: 307 is 0x0133 and appears as "33 01", followed by type 2 and the four
// bytes of the value 5. An empty set is still a count of 0, not an empty string.
TEST_F(EEPromArchiveTest, values_areCountThenIdTypeAndValue_inIdOrder)
{
    PARI::CRwParamSet set;
    EXPECT_EQ(toHex(CParameterEEPromArchive::encodeValues(set)), "00 00 00 00");

    archive(set, 307, new CVariant(std::int32_t{5}));
    EXPECT_EQ(toHex(CParameterEEPromArchive::encodeValues(set)), "01 00 00 00 33 01 02 00 05 00 00 00");

    // 74 is inserted after 307 but written before it, since the order is by id. 848 has no value:
    // it counts as an entry, with type 0 and no value bytes after it.
    archive(set, 74, new CVariant(std::int32_t{3}));
    set.insertParameter(CParameterRef(new CParameter(848)));
    EXPECT_EQ(toHex(CParameterEEPromArchive::encodeValues(set)),
              "03 00 00 00 4A 00 02 00 03 00 00 00 33 01 02 00 05 00 00 00 50 03 00 00");
}

// Each id is paired with a value of that parameter's own type, because decoding converts or drops
// a value of another type and the comparison of types would then fail.
TEST_F(EEPromArchiveTest, everyValueType_readsBackAsWritten)
{
    PARI::CRwParamSet set;
    archive(set, 20, new CVariant(true));
    archive(set, 3, new CVariant(2.5f));
    archive(set, 18, new CVariant("pattern"));
    archive(set, 379, new CVariant(CVariant::LongVector{1, -2}));
    archive(set, 330, new CVariant(CVariant::DoubleVector{0.5}));
    archive(set, 211, new CVariant(CVariant::StringVector{"a", "bc"}));
    archive(set, 848, new CVariant(BTI::CByteArray("\x01\x02\x03", 3)));
    const std::string bytes = CParameterEEPromArchive::encodeValues(set);

    PARI::CRwParamSet read;
    ASSERT_TRUE(CParameterEEPromArchive::decodeValues(bytes, read));
    ASSERT_EQ(read.size(), set.size());
    for (const auto& [id, parameter] : set.getParameters()) {
        SCOPED_TRACE(id);
        const CVariant* expected = parameter->getValue();
        const CVariant* actual = read.find(id)->getValue();
        ASSERT_NE(actual, nullptr);
        EXPECT_EQ(actual->getType(), expected->getType());
        EXPECT_EQ(actual->toString(), expected->toString());
    }
    // Encoding the decoded set again must give identical bytes, which also covers differences that
    // `toString` might not show.
    EXPECT_EQ(CParameterEEPromArchive::encodeValues(read), bytes);
}

// The count promises three values, but 900 is no parameter id, so reading ends there. 307 is kept,
// the good entry for 731 behind it is not reached, and the result is false although the set is not
// empty.
TEST_F(EEPromArchiveTest, invalidId_stopsReading_andKeepsWhatWasReadBefore)
{
    const std::string bytes = craft([](SERI::CBinaryBufferWriter& w) {
        w.writeLong(3);
        w.writeShort(307).writeUShort(2).writeLong(5);
        w.writeShort(900).writeUShort(2).writeLong(6);
        w.writeShort(731).writeUShort(2).writeLong(7);
    });
    PARI::CRwParamSet read;
    EXPECT_FALSE(CParameterEEPromArchive::decodeValues(bytes, read));
    EXPECT_EQ(read.size(), 1U);
    EXPECT_TRUE(read.contains(307));
    EXPECT_EQ(countPariLines(TCSI::kError, "No valid ParamId: 900. Stop!"), 1U);
}

// Decoding reports failure in each case, yet `kept` may be above 0: values completed before the
// error stay in the set. Callers must not take false to mean an empty set.
TEST_F(EEPromArchiveTest, malformedInput_isAFormatOrReadError_neverACrash)
{
    struct SCase {
        const char* name;
        std::string bytes;
        std::size_t kept;
    };
    const SCase cases[] = {
        {"unknown type code", craft([](SERI::CBinaryBufferWriter& w) {
             w.writeLong(1);
             w.writeShort(307).writeUShort(9).writeLong(5);
         }),
         0},
        {"count beyond the data", craft([](SERI::CBinaryBufferWriter& w) {
             // The count is only a promise: the one value present is read and kept, then the data
             // runs out.
             w.writeLong(1000000);
             w.writeShort(307).writeUShort(2).writeLong(5);
         }),
         1},
        {"string longer than the data", craft([](SERI::CBinaryBufferWriter& w) {
             w.writeLong(1);
             // The length says 500 characters and none follow, so the entry is incomplete and is
             // not kept.
             w.writeShort(18).writeUShort(4).writeUShort(500);
         }),
         0},
        {"negative count", craft([](SERI::CBinaryBufferWriter& w) { w.writeLong(-1); }), 0},
        {"empty", std::string(), 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        PARI::CRwParamSet read;
        EXPECT_FALSE(CParameterEEPromArchive::decodeValues(c.bytes, read));
        EXPECT_EQ(read.size(), c.kept);
    }
}

// A mismatch of type is no format error: decoding goes on and returns true. The float 6.75 becomes
// the long 6, cut off rather than rounded, while the string is left out with one error line.
TEST_F(EEPromArchiveTest, valueOfAnotherNumericType_isConverted_otherTypesDropped)
{
    const std::string bytes = craft([](SERI::CBinaryBufferWriter& w) {
        w.writeLong(2);
        w.writeShort(307).writeUShort(3).writeFloat(6.75f);  // a float for a long id
        w.writeShort(731).writeUShort(4).writeString("x");   // a string for a long id
    });
    PARI::CRwParamSet read;
    EXPECT_TRUE(CParameterEEPromArchive::decodeValues(bytes, read));
    ASSERT_TRUE(read.contains(307));
    EXPECT_TRUE(read.find(307)->getValue()->isLong());
    EXPECT_EQ(read.find(307)->getValue()->getLong(), 6);
    EXPECT_FALSE(read.contains(731));
    EXPECT_EQ(countPariLines(TCSI::kError, "dropped"), 1U);
}

// No storage doubles are installed here, so there is no device to write to. The archive still
// works as a store in memory and stays modified after `synchronizeEEProm`, since the values have
// not reached an EEPROM.
TEST_F(EEPromArchiveTest, withoutDevice_valuesAreKeptInMemory_andNothingIsWritten)
{
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();
    EXPECT_EQ(archive.getArchivedCount(), 0U);

    archive.setValue(307, held(5).get());
    archive.setValue(74, held(80).get());
    EXPECT_EQ(archive.getValue(307)->getLong(), 5);
    // Without a device the header ids are archived like the others.
    EXPECT_EQ(archive.getValue(74)->getLong(), 80);
    EXPECT_TRUE(archive.isModified());
    archive.synchronizeEEProm();
    EXPECT_TRUE(archive.isModified());

    // Setting null does not remove the entry. A null reference from `getValue` means "not
    // archived", a reference to a null variant means "archived without a value"; `removeValue` is
    // the way to drop an id.
    archive.setValue(307, nullptr);
    EXPECT_TRUE(archive.isArchived(307));
    // Archived without a value: a null variant, stored as type 0.
    ASSERT_FALSE(archive.getValue(307).isNull());
    EXPECT_TRUE(archive.getValue(307)->isNull());
}

// The return value says whether the id was archived. Removing an absent id is allowed and leaves
// no warning.
TEST_F(EEPromArchiveTest, removeValue_tracesOnlyWhenSomethingWasArchived)
{
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();
    EXPECT_FALSE(archive.removeValue(731));
    EXPECT_EQ(countPariLines(TCSI::kWarning, "cleared param"), 0U);

    archive.setValue(731, held(1).get());
    EXPECT_TRUE(archive.removeValue(731));
    EXPECT_FALSE(archive.isArchived(731));
    EXPECT_EQ(countPariLines(TCSI::kWarning, "CParameterEEPromArchive cleared param: "), 1U);
}

// 900 is refused with an error line and nothing is stored, so `getValue` gives a null reference.
TEST_F(EEPromArchiveTest, idOutsideTheTable_isNotArchived)
{
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();
    archive.setValue(900, held(1).get());
    EXPECT_EQ(countPariLines(TCSI::kError, "no parameter id 900"), 1U);
    EXPECT_FALSE(archive.isArchived(900));
    EXPECT_TRUE(archive.getValue(900).isNull());
}

// --- With the EEPROM device and the file access -------------------------

constexpr const char* kBackup = "ParamEEPromBackup.bin";
// The encoded set with the single long 5 for id 307: count 1, id 0x0133, type 2, value 5.
constexpr const char* kOneValue = "01 00 00 00 33 01 02 00 05 00 00 00";

// Uses the archive's own encoder, so that the prepared EEPROM or file content has exactly the
// stored format.
std::string valuesOf(const std::function<void(PARI::CRwParamSet&)>& fill)
{
    PARI::CRwParamSet set;
    fill(set);
    return CParameterEEPromArchive::encodeValues(set);
}

TEST_F(EEPromArchiveTest, synchronize_writesTheSameBytesToTheEepromAndTheBackup)
{
    // The doubles must be in place before the first `getInstance`, because the archive reads the
    // EEPROM and the backup when it is created.
    CStorageDoubles storage;
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();
    EXPECT_FALSE(archive.isModified());

    archive.setValue(307, held(5).get());
    archive.synchronizeEEProm();

    EXPECT_EQ(toHex(storage.eeprom().paramData), kOneValue);
    EXPECT_EQ(toHex(storage.files()[kBackup]), kOneValue);
    EXPECT_FALSE(archive.isModified());

    // Nothing changed: nothing is written.
    archive.setValue(307, held(5).get());
    // Setting an equal value does not mark the archive as modified, so this call writes nothing
    // and the count of writes stays at 1.
    archive.synchronizeEEProm();
    EXPECT_EQ(storage.eeprom().paramWrites, 1);

    EXPECT_TRUE(archive.removeValue(307));
    archive.synchronizeEEProm();
    // Removing the last value writes an empty set, a count of 0. Without that write the old value
    // would return at the next start.
    EXPECT_EQ(toHex(storage.eeprom().paramData), "00 00 00 00");
    EXPECT_EQ(toHex(storage.files()[kBackup]), "00 00 00 00");
}

// The test does not call `synchronizeEEProm`: creating the archive drops 241 and writes the
// cleaned set to the EEPROM and the backup itself. That is why it is not modified afterwards.
TEST_F(EEPromArchiveTest, idNoLongerResident_isDroppedAtStart_andBothCopiesRewritten)
{
    CStorageDoubles storage;
    storage.eeprom().hasParamData = true;
    storage.eeprom().paramData = valuesOf([](PARI::CRwParamSet& set) {
        archive(set, 241, new CVariant(std::int32_t{9}));
        archive(set, 307, new CVariant(std::int32_t{5}));
    });

    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();

    EXPECT_FALSE(archive.isArchived(241));
    EXPECT_TRUE(archive.isArchived(307));
    EXPECT_EQ(countPariLines(TCSI::kWarning, "CParameterEEPromArchive param:241 not supported in EEPROM anymore"), 1U);
    EXPECT_EQ(toHex(storage.eeprom().paramData), kOneValue);
    EXPECT_EQ(toHex(storage.files()[kBackup]), kOneValue);
    EXPECT_FALSE(archive.isModified());
}

TEST_F(EEPromArchiveTest, emptyEeprom_isRestoredFromTheBackupFile)
{
    // `hasParamData` keeps its default of false, so the device has no parameters to offer and the
    // archive turns to the file.
    CStorageDoubles storage;
    storage.files()[kBackup] =
        valuesOf([](PARI::CRwParamSet& set) { archive(set, 307, new CVariant(std::int32_t{5})); });

    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();

    EXPECT_EQ(archive.getValue(307)->getLong(), 5);
    EXPECT_EQ(countPariLines(TCSI::kWarning,
                             "CParameterEEPromArchive read EEPromParams from Backupfile: " + std::string(kBackup)),
              1U);
    // The restored values are written back to the EEPROM during the start, without a call to
    // `synchronizeEEProm`.
    EXPECT_EQ(toHex(storage.eeprom().paramData), kOneValue);
}

// The two copies differ, 5 against 6, so the value shows which one was read. Matching ids and a
// readable EEPROM give no reason to write at the start.
TEST_F(EEPromArchiveTest, eepromContent_winsOverTheBackupFile)
{
    CStorageDoubles storage;
    storage.eeprom().hasParamData = true;
    storage.eeprom().paramData =
        valuesOf([](PARI::CRwParamSet& set) { archive(set, 307, new CVariant(std::int32_t{5})); });
    storage.files()[kBackup] =
        valuesOf([](PARI::CRwParamSet& set) { archive(set, 307, new CVariant(std::int32_t{6})); });

    EXPECT_EQ(CParameterEEPromArchive::getInstance().getValue(307)->getLong(), 5);
    EXPECT_EQ(storage.eeprom().paramWrites, 0);
}

// The backup does not depend on the EEPROM write. After the failure the archive stays modified,
// and that is what makes the next `synchronizeEEProm` try again without a new `setValue`.
TEST_F(EEPromArchiveTest, failedEepromWrite_isReported_backupStillWritten_andRetried)
{
    CStorageDoubles storage;
    storage.eeprom().failParamWrites = true;
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();

    archive.setValue(307, held(5).get());
    archive.synchronizeEEProm();
    EXPECT_EQ(countPariLines(TCSI::kError, "CParameterEEPromArchive::synchronizeEEProm failed!"), 1U);
    EXPECT_EQ(toHex(storage.files()[kBackup]), kOneValue);
    EXPECT_TRUE(archive.isModified());

    storage.eeprom().failParamWrites = false;
    archive.synchronizeEEProm();
    EXPECT_EQ(toHex(storage.eeprom().paramData), kOneValue);
    EXPECT_FALSE(archive.isModified());
}

// While a device is present, 74 and 75 live in the fixed words 2 and 3. A write to them takes
// effect at once, without `synchronizeEEProm`, and leaves the archive unmodified.
TEST_F(EEPromArchiveTest, contrastAndBrightness_areHeaderWordsWhileTheDeviceAnswers)
{
    CStorageDoubles storage;
    storage.eeprom().hasParamData = true;
    storage.eeprom().paramData = valuesOf([](PARI::CRwParamSet& set) {
        archive(set, 74, new CVariant(std::int32_t{3}));
        archive(set, 307, new CVariant(std::int32_t{5}));
    });
    storage.eeprom().fixedData[2] = 60;
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();

    // The stored 74 with value 3 is still loaded and counted, but `getValue` answers with the
    // fixed word, 60.
    EXPECT_EQ(archive.getArchivedCount(), 2U);
    EXPECT_TRUE(archive.isArchived(74));
    EXPECT_EQ(archive.getValue(74)->getLong(), 60);

    archive.setValue(74, held(80).get());
    archive.setValue(75, held(90).get());
    EXPECT_EQ(storage.eeprom().fixedData[2], 80);
    EXPECT_EQ(storage.eeprom().fixedData[3], 90);
    EXPECT_FALSE(archive.isArchived(75));
    EXPECT_FALSE(archive.isModified());

    // Without a device they are archived like any other id.
    storage.removeDevice();
    archive.setValue(75, held(91).get());
    EXPECT_EQ(archive.getValue(75)->getLong(), 91);
}

TEST_F(EEPromArchiveTest, contrastAndBrightness_takeOnlyNumbers)
{
    CStorageDoubles storage;
    storage.eeprom().fixedData[2] = 60;
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();

    // A string cannot go into a fixed word. It is refused with an error, and it is not archived
    // instead either, so the old 60 remains.
    archive.setValue(74, PARI::CVariantRef(new CVariant("bright")).get());

    EXPECT_EQ(storage.eeprom().fixedData[2], 60);
    EXPECT_FALSE(archive.isArchived(74));
    EXPECT_EQ(countPariLines(TCSI::kError, "VXK_DISPLAY_CONTRAST needs a number"), 1U);
}

// Whatever the backup file holds, the archive either reads it or starts
// empty; a file far too large for an archive is not even read.
TEST_F(EEPromArchiveTest, backupFileThatIsNoArchive_leavesTheArchiveEmpty)
{
    const std::string oneValue = valuesOf([](PARI::CRwParamSet& set) { archive(set, 307, held(5).get()); });
    std::string tooLarge = oneValue;
    // The file begins with a valid archive and is one byte over the limit. Were it decoded, 307
    // would turn up, so a count of 0 shows that the size check comes first.
    tooLarge.resize(static_cast<std::size_t>(CParameterEEPromArchive::kMaxBackupSize) + 1, '\0');
    const struct {
        const char* name;
        std::string content;
        std::size_t errors;
    } cases[] = {
        {"empty", std::string(), 0},
        {"truncated", oneValue.substr(0, oneValue.size() - 1), 0},
        {"larger than any archive", tooLarge, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines of an earlier case would otherwise be counted again in this one.
        m_trace.clearLines();
        CStorageDoubles storage;
        storage.files()[kBackup] = c.content;

        EXPECT_EQ(CParameterEEPromArchive::getInstance().getArchivedCount(), 0U);
        EXPECT_EQ(countPariLines(TCSI::kError, "ParamEEPromBackup.bin too large, ignored"), c.errors);
    }
}

TEST_F(EEPromArchiveTest, unreadableBackupFile_leavesTheArchiveEmpty)
{
    CStorageDoubles storage;
    // The content is shorter than the four-byte count, so reading fails before the first entry.
    storage.files()[kBackup] = "\x05\x00";
    CParameterEEPromArchive& archive = CParameterEEPromArchive::getInstance();
    EXPECT_EQ(archive.getArchivedCount(), 0U);
}

TEST_F(EEPromArchiveTest, residentUserValue_survivesARestart)
{
    // 375 carries attributes 1 and 64: resident, not clearable.
    CStorageDoubles storage;
    {
        PARI::CParamSetPacker packer("TST");
        const CParameterRef resident(new CParameter(375, new CVariant(std::int32_t{0})));
        resident->setUserValue(new CVariant(std::int32_t{44}));
        packer.getSet().insertParameter(resident);
        // Storing the packer writes its USER stream, which archives 375.
        std::string bytes;
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        // Only the effect on the archive matters here; the bytes themselves are thrown away, so
        // the writer needs no flush, unlike the one below.
        out.streamComplexType(packer);
    }
    // Drops the archive held in memory, so the 44 found at the end can only come from the stored
    // state.
    storage.restart();

    // The stored set lost its USER value (say an older copy was loaded); the EEPROM still has it.
    PARI::CParamSetPacker packer("TST");
    packer.getSet().insertParameter(CParameterRef(new CParameter(375, new CVariant(std::int32_t{0}))));
    std::string bytes;
    {
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        // This store has no USER value for 375. As the parameter is not clearable, its archived
        // value must survive the store.
        out.streamComplexType(packer);
        writer.flush();
    }
    PARI::CParamSetPacker read("TST");
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj in(reader);
    in.streamComplexType(read);
    ASSERT_EQ(in.getState(), SERI::kStateGood);
    // The stream held only the value 0 and no USER layer, so a USER value after reading must have
    // been filled in from the archive.
    ASSERT_NE(read.getParameter(375)->getValue(PARI::kLayerUser, false), nullptr);
    EXPECT_EQ(read.getParameter(375)->getValue(PARI::kLayerUser, false)->getLong(), 44);
}

// The counterpart to 375 above: for a clearable parameter, a missing USER value at the next store
// means that the user removed it, so the archived copy must go as well. Otherwise it would come
// back at the next start.
TEST_F(EEPromArchiveTest, clearedClearableUserValue_leavesTheEepromAtTheNextStore)
{
    CStorageDoubles storage;
    // 571 carries attributes 1, 2 and 64.
    PARI::CParamSetPacker packer("TST");
    const CParameterRef resident(new CParameter(571, new CVariant(std::int32_t{0})));
    resident->setUserValue(new CVariant(std::int32_t{3}));
    packer.getSet().insertParameter(resident);
    // Storing is run for its side effect on the archive and the EEPROM; the bytes are dropped on
    // return.
    auto store = [&] {
        std::string bytes;
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        out.streamComplexType(packer);
    };
    store();
    EXPECT_TRUE(CParameterEEPromArchive::getInstance().isArchived(571));

    ASSERT_TRUE(packer.getParameter(571)->clearLayer(PARI::kLayerUser));
    store();
    EXPECT_FALSE(CParameterEEPromArchive::getInstance().isArchived(571));
    // The test does not synchronize, so the store itself has brought the EEPROM up to date, down
    // to an empty set.
    EXPECT_EQ(toHex(storage.eeprom().paramData), "00 00 00 00");
}

}  // namespace
}  // namespace paramstest

// The EEPROM image on the simulated chip: formatting, fixed data, the parameter area, the counter record, service data and power-down.
#include "PersistenceFixture.h"

#include "FSAI/IEepromDevice.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PLA/CCounterRecordCodec.h"
#include "PLA/CEepromDevice.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>

using persistencetest::CEepromTest;
using persistencetest::CProbeIicDevice;
using persistencetest::hex;

namespace {

using CounterRecord = FSAI::IEepromDevice::CounterRecord;

constexpr CounterRecord kOneToNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

std::string filled(std::size_t count, char value)
{
    return std::string(count, value);
}

std::string randomBytes(std::size_t count)
{
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

class EepromDevice : public CEepromTest {
protected:
    EepromDevice() : m_device(std::make_unique<PLA::CEepromDevice>(*m_chip)) {}

    // A new run: a new chip and device on the same file and settings store.
    void restartDevice()
    {
        m_device.reset();
        restart();
        m_device = std::make_unique<PLA::CEepromDevice>(*m_chip);
    }

    std::unique_ptr<PLA::CEepromDevice> m_device;
};

}  // namespace

// Formatting writes the image complete: both counter copies sealed and an
// empty parameter image, so that neither this start nor the next one warns.
TEST_F(EepromDevice, blankImage_isFormattedOnFirstUse)
{
    CounterRecord counters{};
    counters.fill(7);
    ASSERT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, CounterRecord{});

    const std::string bytes = image();
    ASSERT_EQ(bytes.size(), 4080u);
    PLA::CCounterRecordCodec::Bytes sealedBytes{};
    ASSERT_TRUE(PLA::CCounterRecordCodec::seal(CounterRecord{}, sealedBytes));
    const std::string sealed(sealedBytes.begin(), sealedBytes.end());
    std::string expected = "VELMORA";
    expected += filled(1, '\xFF');
    expected += std::string("\x01\x00\x00\x00", 4) + filled(4, '\0') + std::string("\x23\x00\x00\x00", 4) +
                std::string("\x55\x00\x00\x00", 4) + sealed + std::string("\x01\x00\x00\x00", 4) + filled(4, '\xFF') +
                filled(4, '\0') + filled(16, '\xFF') + sealed + filled(256 - 124, '\xFF');
    ASSERT_EQ(expected.size(), 256u);
    EXPECT_EQ(hex(bytes.substr(0, 256)), hex(expected));
    const auto streamLength = static_cast<std::size_t>(static_cast<unsigned char>(bytes[256]) |
                                                       (static_cast<unsigned char>(bytes[257]) << 8));
    EXPECT_EQ(bytes.substr(258, 2), filled(2, '\0'));
    ASSERT_GT(streamLength, 0u);
    ASSERT_LT(streamLength, 64u);
    EXPECT_EQ(bytes.substr(260 + streamLength), filled(4080 - 260 - streamLength, '\xFF'));

    std::string parameters = "stale";
    EXPECT_TRUE(m_device->readParamData(parameters));
    EXPECT_EQ(parameters, "");
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("invalid EEPROM-Version - EEPROM will be formatted and initialized!"), std::string::npos);
    EXPECT_EQ(trace.find("without CRC"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("may be dirty"), std::string::npos) << trace;
}

// The start after the one that formatted reads everything without a line.
TEST_F(EepromDevice, freshlyFormattedImage_isReadWithoutAWarningAtTheNextStart)
{
    std::int32_t word = 0;
    ASSERT_TRUE(m_device->readFixedData(2, word));
    restartDevice();
    takeTrace();
    CounterRecord counters{};
    counters.fill(7);
    EXPECT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, CounterRecord{});
    std::string parameters = "stale";
    EXPECT_TRUE(m_device->readParamData(parameters));
    EXPECT_EQ(parameters, "");
    EXPECT_TRUE(m_device->readFixedData(2, word));
    EXPECT_EQ(word, 35);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(EepromDevice, wrongLayoutVersion_isReformattedAndKeepsWord15)
{
    ASSERT_TRUE(m_device->writeFixedData(15, 0x12345678));
    ASSERT_TRUE(m_device->writeFixedData(0, 2));
    restartDevice();
    takeTrace();

    std::int32_t value = 0;
    ASSERT_TRUE(m_device->readFixedData(15, value));
    EXPECT_EQ(value, 0x12345678);
    ASSERT_TRUE(m_device->readFixedData(0, value));
    EXPECT_EQ(value, 1);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("CEepromDevice::checkLayout: wrong Layoutversion!"), std::string::npos);
    EXPECT_NE(trace.find("old header: 56 45 4c 4d 4f 52 41 ff 02 00 00 00"), std::string::npos) << trace;
}

TEST_F(EepromDevice, misreadMagic_isReadAgainBeforeTheImageIsFormatted)
{
    ASSERT_TRUE(m_device->writeFixedData(14, 4711));
    for (const std::int32_t garbled : {1, 2}) {
        SCOPED_TRACE(garbled);
        CProbeIicDevice probe(*m_chip);
        PLA::CEepromDevice device(probe);
        probe.garbledReads = garbled;
        takeTrace();
        std::int32_t value = 0;
        ASSERT_TRUE(device.readFixedData(14, value));
        const std::string trace = takeTrace();
        if (garbled == 1) {
            // One bad read costs nothing.
            EXPECT_EQ(value, 4711);
            EXPECT_EQ(trace.find("EEPROM will be formatted"), std::string::npos) << trace;
        } else {
            EXPECT_EQ(value, -1);
            EXPECT_NE(trace.find("CEepromDevice::checkLayout: old header: 56 45 4c 4d 4f 52 41 ff 01 00 00 00"),
                      std::string::npos)
                << trace;
            EXPECT_NE(trace.find("invalid EEPROM-Version - EEPROM will be formatted and initialized!"),
                      std::string::npos);
        }
    }
}

TEST_F(EepromDevice, fixedData_counterWordsAreRefused)
{
    std::int32_t value = 0;
    EXPECT_FALSE(m_device->readFixedData(4, value));
    EXPECT_FALSE(m_device->readFixedData(12, value));
    EXPECT_FALSE(m_device->readFixedData(-1, value));
    ASSERT_TRUE(m_device->readFixedData(14, value));
    EXPECT_EQ(value, -1);
    ASSERT_TRUE(m_device->writeFixedData(14, 4711));
    ASSERT_TRUE(m_device->readFixedData(14, value));
    EXPECT_EQ(value, 4711);
    ASSERT_TRUE(m_device->readFixedData(2, value));
    EXPECT_EQ(value, 35);

    // The last word of the image is the last index; beyond it an index
    // times four would wrap around into the header.
    ASSERT_TRUE(m_device->writeFixedData(1021, 0x0A0B0C0D));
    EXPECT_EQ(hex(image().substr(4092, 4)), "0d 0c 0b 0a");
    const std::string before = image();
    for (const std::int32_t index : {1022, 0x40000004, 0x7FFFFFFF}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(m_device->writeFixedData(index, 77));
        EXPECT_FALSE(m_device->readFixedData(index, value));
    }
    EXPECT_EQ(image(), before);
}

TEST_F(EepromDevice, failingChip_everyOperationGivesUpAfterItsRetries)
{
    CProbeIicDevice probe(*m_chip);
    PLA::CEepromDevice device(probe);
    device.setTransferDeadline(5);
    std::int32_t value = 0;
    ASSERT_TRUE(device.readFixedData(2, value));
    struct Case {
        const char* name;
        std::function<bool()> operation;
        std::int32_t reads;
        std::int32_t writes;
    };
    std::string bytes;
    CounterRecord counters{};
    // Each raw transfer is tried three times inside each of the operation's own attempts.
    const std::vector<Case> cases{
        {"readFixedData", [&] { return device.readFixedData(2, value); }, 3, 0},
        {"readParamData", [&] { return device.readParamData(bytes); }, 9, 0},
        {"readServiceData", [&] { return device.readServiceData(0, bytes, 4); }, 3, 0},
        {"readCounters", [&] { return device.readCounters(counters); }, 18, 0},
        {"writeFixedData", [&] { return device.writeFixedData(2, 1); }, 0, 3},
        {"writeParamData", [&] { return device.writeParamData("p"); }, 0, 9},
        {"writeCounters verified", [&] { return device.writeCounters(kOneToNine, true); }, 0, 9},
        {"writeCounters once", [&] { return device.writeCounters(kOneToNine, false); }, 0, 3},
    };
    for (const auto mode : {CProbeIicDevice::Mode::Fail, CProbeIicDevice::Mode::Silent}) {
        probe.mode = mode;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (mode == CProbeIicDevice::Mode::Fail ? " failing" : " silent"));
            probe.reads = 0;
            probe.writes = 0;
            EXPECT_FALSE(c.operation());
            EXPECT_EQ(probe.reads, c.reads);
            EXPECT_EQ(probe.writes, c.writes);
        }
    }
}

TEST_F(EepromDevice, manualClock_retriesDoNotWaitForTheClockToMove)
{
    struct CManualClock {
        CManualClock() { OMClock::useManual(); }
        ~CManualClock() { OMClock::useReal(); }
    } manual;
    // An image without parameters: three attempts, each followed by a pause.
    std::int32_t word = 0;
    ASSERT_TRUE(m_device->readFixedData(2, word));
    const std::uint8_t none[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(m_device->writeRaw(256, none, 4));
    std::string bytes;
    EXPECT_FALSE(m_device->readParamData(bytes));
    EXPECT_NE(takeTrace().find("invalid data-size: 4294967295 - may be dirty!"), std::string::npos);
    CProbeIicDevice probe(*m_chip);
    PLA::CEepromDevice device(probe);
    probe.mode = CProbeIicDevice::Mode::Fail;
    CounterRecord counters{};
    EXPECT_FALSE(device.readCounters(counters));
    EXPECT_EQ(probe.reads, 3);
}

TEST_F(EepromDevice, chipRegisteredAsIoPoint_isTheOneUsed)
{
    static IOPMgr::CIOPointMGR points;
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(&points);
    }
    CProbeIicDevice probe(*m_chip);
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(PLA::CEepromDevice::kIicPointName, &probe);
    {
        PLA::CEepromDevice device;
        std::int32_t value = 0;
        EXPECT_TRUE(device.readFixedData(3, value));
        EXPECT_EQ(value, 85);
    }
    EXPECT_GT(probe.reads, 0);
    EXPECT_GT(probe.writes, 0);
    EXPECT_EQ(image().substr(0, 7), "VELMORA");
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(PLA::CEepromDevice::kIicPointName);
}

TEST_F(EepromDevice, counters_areSealedWrittenTwiceAndReadFromTheBackup)
{
    ASSERT_TRUE(m_device->writeCounters(kOneToNine, true));
    const std::string sealed =
        "01 00 00 f0 02 00 00 90 03 00 00 00 04 00 00 00 05 00 00 00 06 00 00 00 "
        "07 00 00 00 08 00 00 00 09 00 00 00";
    std::string bytes = image();
    EXPECT_EQ(hex(bytes.substr(24, 36)), sealed);
    EXPECT_EQ(hex(bytes.substr(88, 36)), sealed);

    bytes[30] = static_cast<char>(bytes[30] ^ 0x40);
    storagetest::writeFile(imagePath(), bytes);
    restartDevice();
    takeTrace();

    CounterRecord counters{};
    ASSERT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, kOneToNine);
    EXPECT_NE(takeTrace().find("Could not read stitch counter and operation time. Try read from backup"),
              std::string::npos);

    bytes[94] = static_cast<char>(bytes[94] ^ 0x01);
    storagetest::writeFile(imagePath(), bytes);
    restartDevice();
    EXPECT_FALSE(m_device->readCounters(counters));
    EXPECT_NE(takeTrace().find("Could not read stitch counter and operation time. Backup is also invalid"),
              std::string::npos);
}

TEST_F(EepromDevice, counters_outOfRangeValuesDoNotSurvive)
{
    CounterRecord tooLarge = kOneToNine;
    tooLarge[8] = 1u << 28;
    EXPECT_FALSE(m_device->writeCounters(tooLarge, true));
    // Value 1 carries only 24 bits beside the CRC.
    CounterRecord wide = kOneToNine;
    wide[1] = 1u << 24;
    EXPECT_FALSE(m_device->writeCounters(wide, true));
    CounterRecord largest = kOneToNine;
    largest[0] = (1u << 28) - 1;
    largest[1] = (1u << 24) - 1;
    ASSERT_TRUE(m_device->writeCounters(largest, true));
    CounterRecord counters{};
    ASSERT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, largest);
}

TEST_F(EepromDevice, paramData_roundTripsAndSurvivesARestart)
{
    const std::string parameters = "parameter image " + filled(300, 'x');
    ASSERT_TRUE(m_device->writeParamData(parameters));
    restartDevice();
    std::string read;
    ASSERT_TRUE(m_device->readParamData(read));
    EXPECT_EQ(read, parameters);
}

TEST_F(EepromDevice, paramData_neverReachesTheServiceData)
{
    const std::string service = filled(64, 'S');
    ASSERT_TRUE(m_device->writeServiceData(0, service));
    EXPECT_TRUE(m_device->writeParamData(filled(2240, 'a')));
    EXPECT_FALSE(m_device->writeParamData(filled(2241, 'a')));
    // Incompressible bytes grow when deflated: the input size alone would let them in.
    EXPECT_FALSE(m_device->writeParamData(randomBytes(2240)));
    EXPECT_NE(takeTrace().find("CEepromDevice::writeParamData: request to overwrite parts of Service-Data!"),
              std::string::npos);
    std::string read;
    ASSERT_TRUE(m_device->readServiceData(0, read, 64));
    EXPECT_EQ(read, service);
    ASSERT_TRUE(m_device->readParamData(read));
    EXPECT_EQ(read, filled(2240, 'a'));
}

TEST_F(EepromDevice, paramData_withoutStreamIsReadAsNone)
{
    std::int32_t formatted = 0;
    ASSERT_TRUE(m_device->readFixedData(2, formatted));
    for (const std::uint32_t length : {0u, 0xFFFFFFFFu, 2237u}) {
        SCOPED_TRACE(length);
        const std::uint8_t word[4] = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                      static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
        ASSERT_TRUE(m_device->writeRaw(256, word, 4));
        takeTrace();
        std::string read = "old";
        EXPECT_FALSE(m_device->readParamData(read));
        const std::string trace = takeTrace();
        std::size_t warnings = 0;
        for (std::size_t at = trace.find("invalid data-size"); at != std::string::npos;
             at = trace.find("invalid data-size", at + 1)) {
            ++warnings;
        }
        EXPECT_EQ(warnings, 3u) << trace;
    }
}

TEST_F(EepromDevice, paramData_damagedStreamFailsToInflate)
{
    ASSERT_TRUE(m_device->writeParamData(filled(100, 'p')));
    std::string bytes = image();
    bytes[262] = static_cast<char>(bytes[262] ^ 0xFF);
    storagetest::writeFile(imagePath(), bytes);
    takeTrace();
    std::string read;
    EXPECT_FALSE(m_device->readParamData(read));
    EXPECT_NE(takeTrace().find("CEepromDevice::readParamData: failed to inflate data!"), std::string::npos);
}

TEST_F(EepromDevice, raw_accessBehindTheImageIsRefusedWithoutTouchingTheChip)
{
    CProbeIicDevice probe(*m_chip);
    PLA::CEepromDevice device(probe);
    std::uint8_t buffer[2] = {};
    EXPECT_FALSE(device.readRaw(4095, buffer, 2));
    EXPECT_FALSE(device.writeRaw(4096, buffer, 1));
    EXPECT_TRUE(device.readRaw(4095, buffer, 0));
    EXPECT_EQ(probe.reads + probe.writes, 0);
    EXPECT_NE(takeTrace().find("CEepromDevice::readRaw: trying to read behind EEPROM-Size!"), std::string::npos);
}

TEST_F(EepromDevice, raw_failingChipIsTriedThreeTimes)
{
    CProbeIicDevice probe(*m_chip);
    PLA::CEepromDevice device(probe);
    device.setTransferDeadline(50);
    std::uint8_t buffer[4] = {};
    for (const auto mode : {CProbeIicDevice::Mode::Fail, CProbeIicDevice::Mode::Silent}) {
        probe.mode = mode;
        probe.reads = 0;
        EXPECT_FALSE(device.readRaw(0, buffer, 4));
        EXPECT_EQ(probe.reads, 3);
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("PLA/FatalError/Default> CEepromDevice::readRaw failed in EEProm"), std::string::npos)
            << trace;
    }
    probe.mode = CProbeIicDevice::Mode::Fail;
    EXPECT_FALSE(device.writeRaw(0, buffer, 4));
    EXPECT_EQ(probe.writes, 3);
    EXPECT_NE(takeTrace().find("CEepromDevice::writeRaw failed in EEProm"), std::string::npos);
}

TEST_F(EepromDevice, powerDown_keepsOnlyTheCountersWritable)
{
    ASSERT_TRUE(m_device->writeParamData("before"));
    const std::string before = image();
    m_device->onPowerDown();

    EXPECT_TRUE(m_device->writeParamData("after"));
    EXPECT_EQ(image(), before);
    std::int32_t value = 0;
    std::string bytes;
    EXPECT_FALSE(m_device->readFixedData(2, value));
    EXPECT_FALSE(m_device->writeFixedData(2, 1));
    EXPECT_FALSE(m_device->readParamData(bytes));
    EXPECT_FALSE(m_device->readServiceData(0, bytes, 4));
    EXPECT_FALSE(m_device->writeServiceData(0, "x"));
    EXPECT_FALSE(m_device->format());

    ASSERT_TRUE(m_device->writeCounters(kOneToNine, false));
    CounterRecord counters{};
    ASSERT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, kOneToNine);
    EXPECT_TRUE(m_device->readEndBlock(bytes));
    EXPECT_EQ(bytes.size(), 16u);
}

TEST_F(EepromDevice, lostFile_isRebuiltFromTheMirror)
{
    ASSERT_TRUE(m_device->writeCounters(kOneToNine, true));
    ASSERT_TRUE(m_device->writeFixedData(14, 321));
    ASSERT_TRUE(m_device->writeParamData("kept in the mirror"));
    const std::string before = image();
    ASSERT_TRUE(std::remove(imagePath().c_str()) == 0);
    restartDevice();

    CounterRecord counters{};
    ASSERT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, kOneToNine);
    std::int32_t value = 0;
    ASSERT_TRUE(m_device->readFixedData(14, value));
    EXPECT_EQ(value, 321);
    std::string parameters;
    ASSERT_TRUE(m_device->readParamData(parameters));
    EXPECT_EQ(parameters, "kept in the mirror");
    EXPECT_EQ(hex(image().substr(0, 256)), hex(before.substr(0, 256)));
}

// A chip whose file can no longer be written (its name is taken by a folder)
// still has every byte in its mirror, yet a write must not pass for stored.
TEST_F(EepromDevice, chipFileThatCannotBeWritten_writesAnswerFalse)
{
    ASSERT_TRUE(m_device->writeCounters(kOneToNine, true));
    ASSERT_TRUE(m_device->writeParamData("before"));
    ASSERT_EQ(std::remove(imagePath().c_str()), 0);
    storagetest::makeFolder(imagePath());
    const CounterRecord other{9, 8, 7, 6, 5, 4, 3, 2, 1};
    const struct {
        const char* what;
        std::function<bool()> write;
    } cases[] = {
        {"counters with verify", [&] { return m_device->writeCounters(other, true); }},
        {"counters without verify", [&] { return m_device->writeCounters(other, false); }},
        {"parameter data", [&] { return m_device->writeParamData("after"); }},
        {"fixed data", [&] { return m_device->writeFixedData(14, 5); }},
    };
    for (const auto& c : cases) {
        takeTrace();
        EXPECT_FALSE(c.write()) << c.what;
        EXPECT_NE(takeTrace().find("CEepromDevice::writeRaw failed in EEProm"), std::string::npos) << c.what;
    }
}

// A settings store that cannot be written (its folder's name is taken by a
// file, as a read-only folder refuses it) leaves the chip's file as the only
// copy: formatting and every write succeed with the file, and each mirror
// that failed is an Error line.
TEST_F(EepromDevice, settingsStoreThatCannotBeWritten_transfersSucceedWithTheFile)
{
    storagetest::writeFile(m_folder.file("readonly"), "a file, not a folder");
    os::CSettingsStore readOnly(m_folder.file("readonly/registry"));
    {
        PLA::CSimulatedIicDevice chip(imagePath(), readOnly, kMirrorKey);
        PLA::CEepromDevice device(chip);
        takeTrace();
        testing::internal::CaptureStderr();
        CounterRecord counters{};
        EXPECT_TRUE(device.readCounters(counters));
        EXPECT_TRUE(device.writeCounters(kOneToNine, true));
        EXPECT_TRUE(device.writeParamData("kept in the file"));
        EXPECT_TRUE(device.writeFixedData(14, 321));
        EXPECT_TRUE(device.writeServiceData(0, "service"));
        testing::internal::GetCapturedStderr();
        const std::string trace = takeTrace();
        EXPECT_EQ(trace.find("failed to format EERPOM!"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("writeRaw failed"), std::string::npos) << trace;
        EXPECT_NE(trace.find("PLA/Error/Default> CSimulatedIicDevice: could not mirror"), std::string::npos) << trace;
    }
    restartDevice();
    CounterRecord counters{};
    ASSERT_TRUE(m_device->readCounters(counters));
    EXPECT_EQ(counters, kOneToNine);
    std::string parameters;
    ASSERT_TRUE(m_device->readParamData(parameters));
    EXPECT_EQ(parameters, "kept in the file");
    std::int32_t value = 0;
    ASSERT_TRUE(m_device->readFixedData(14, value));
    EXPECT_EQ(value, 321);
}

// -- the simulated chip and its mirror --------------------------------------

// Temporaries that killed writes left beside the chip's file go at the next
// start; other files stay.
TEST_F(CEepromTest, chip_startRemovesStaleTemporariesOfItsFile)
{
    const std::uint8_t data[2] = {1, 2};
    m_chip->write(0, data, 2, nullptr);
    const std::vector<std::string> stale{"EEPROM.tmp.a1B2c3", "EEPROM.tmp.XXXXXX"};
    const std::vector<std::string> others{"EEPROM.tmp.abc", "EEPROM.tmp.abcdefg", "OTHER.tmp.a1B2c3", "EEPROM.bak"};
    for (const auto& name : stale) {
        storagetest::writeFile(m_folder.file(name), "left by a killed write");
    }
    for (const auto& name : others) {
        storagetest::writeFile(m_folder.file(name), "not ours");
    }
    restart();
    for (const auto& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(m_folder.file(name))) << name;
    }
    for (const auto& name : others) {
        EXPECT_TRUE(std::filesystem::exists(m_folder.file(name))) << name;
    }
    EXPECT_EQ(image().substr(0, 2), "\x01\x02");
}

TEST_F(CEepromTest, chip_fileWinsOverTheMirrorAndRefreshesIt)
{
    const std::uint8_t data[4] = {1, 2, 3, 4};
    m_chip->write(256, data, 4, nullptr);
    m_chip->write(0, data, 4, nullptr);
    std::string bytes = image();
    bytes[257] = 9;
    bytes[1] = 8;
    storagetest::writeFile(imagePath(), bytes);
    restart();

    std::uint8_t read[4] = {};
    m_chip->read(256, read, 4, nullptr);
    EXPECT_EQ(read[1], 9);
    m_chip->read(0, read, 4, nullptr);
    EXPECT_EQ(read[1], 8);
    const auto high = m_store.readValue(kMirrorKey, "256");
    ASSERT_TRUE(high.has_value());
    EXPECT_EQ(high->type, os::SettingsType::Dword);
    EXPECT_EQ(high->bytes, (std::vector<std::uint8_t>{1, 9, 3, 4}));
    const auto block = m_store.readValue(kMirrorKey, "0");
    ASSERT_TRUE(block.has_value());
    ASSERT_EQ(block->bytes.size(), 256u);
    EXPECT_EQ(block->bytes[1], 8);
}

TEST_F(CEepromTest, chip_writeBeforeAnyReadKeepsTheStoredBlock)
{
    const std::uint8_t first[2] = {0xAA, 0xBB};
    m_chip->write(10, first, 2, nullptr);
    ASSERT_EQ(std::remove(imagePath().c_str()), 0);
    restart();
    const std::uint8_t last = 0x5A;
    m_chip->write(255, &last, 1, nullptr);
    const auto block = m_store.readValue(kMirrorKey, "0");
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->bytes[10], 0xAA);
    EXPECT_EQ(block->bytes[11], 0xBB);
    EXPECT_EQ(block->bytes[255], 0x5A);
}

TEST_F(CEepromTest, chip_gapsReadAsZeroAndTheMirrorRebuildsAShortFile)
{
    const std::uint8_t data[2] = {7, 7};
    m_chip->write(300, data, 2, nullptr);
    EXPECT_EQ(image(), std::string(300, '\0') + "\x07\x07");
    ASSERT_EQ(std::remove(imagePath().c_str()), 0);
    restart();

    // The first read puts back everything the mirror holds.
    std::uint8_t one = 0x33;
    m_chip->read(300, &one, 1, nullptr);
    EXPECT_EQ(one, 7);
    EXPECT_EQ(image(), std::string(300, '\0') + "\x07\x07");
    // Beyond what file and mirror hold, the chip keeps what the caller's buffer held.
    std::uint8_t three[3] = {0x11, 0x11, 0x11};
    m_chip->read(300, three, 3, nullptr);
    EXPECT_EQ(three[0], 7);
    EXPECT_EQ(three[2], 0x11);
    EXPECT_EQ(image(), std::string(300, '\0') + "\x07\x07\x11");
}

// -- the EEPROM object archive ----------------------------------------------

class EepromArchive : public EepromDevice {
protected:
    void SetUp() override
    {
        EepromDevice::SetUp();
        FSAI::IEepromDevice::setInstance(m_device.get());
    }
    void TearDown() override
    {
        m_device.reset();
        EXPECT_FALSE(FSAI::IEepromDevice::isAvailable());
        EepromDevice::TearDown();
    }

    FSAWin32::CEepRomArchiveSimulation m_archive;
};

TEST_F(EepromArchive, serviceObjects_haveFixedSizes)
{
    EXPECT_FALSE(m_archive.writeObject(1032, 201, filled(57, 'b')));
    EXPECT_NE(takeTrace().find("FSAWin32/Error/Default> EEPRom::writeServiceObject: block is too big!"),
              std::string::npos);
    ASSERT_TRUE(m_archive.writeObject(1032, 201, filled(56, 'b')));
    ASSERT_TRUE(m_archive.writeObject(1032, 102, "short"));
    std::string read;
    ASSERT_TRUE(m_archive.readObject(1032, 201, read));
    EXPECT_EQ(read, filled(56, 'b'));
    ASSERT_TRUE(m_archive.readObject(0, 102, read));
    EXPECT_EQ(read.size(), 64u);
    EXPECT_EQ(read.substr(0, 5), "short");
    EXPECT_EQ(image().substr(2496 + 384, 56), filled(56, 'b'));
    EXPECT_FALSE(m_archive.readObject(1032, 999, read));
    EXPECT_FALSE(m_archive.writeObject(1032, 999, "x"));
    EXPECT_TRUE(m_archive.deleteObject(1032, 801));
    EXPECT_FALSE(m_archive.deleteObject(1032, 800));
}

TEST_F(EepromArchive, serviceObjects_areListedByAscendingId)
{
    std::vector<std::uint16_t> ids;
    std::uint16_t objectId = 0;
    std::uint16_t classId = 0;
    for (bool more = m_archive.getFirstObjectId(objectId, classId); more;
         more = m_archive.getNextObjectId(objectId, classId)) {
        EXPECT_EQ(classId, 1032);
        ids.push_back(objectId);
    }
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{101, 102, 201, 203, 602, 701, 801, 901}));
    EXPECT_TRUE(m_archive.collectGarbage(0));
    EXPECT_FALSE(m_archive.patchObjectIds(1032, {{101, 102}}));
}

TEST_F(EepromDevice, backupImages_areTakenOnlyWithHeaderLayoutAndACounterRecordThatVerifies)
{
    // A formatted image (the first use formats the blank one), as a backup saves it.
    std::int32_t contrast = 0;
    ASSERT_TRUE(m_device->readFixedData(2, contrast));
    std::string saved(4096, '\0');
    ASSERT_TRUE(m_device->readRaw(0, reinterpret_cast<std::uint8_t*>(saved.data()), 4096));
    const auto changed = [&saved](std::initializer_list<std::pair<std::size_t, int>> changes) {
        std::string bytes = saved;
        for (const auto& [offset, delta] : changes) {
            bytes[offset] = static_cast<char>(bytes[offset] + delta);
        }
        return bytes;
    };
    struct SCase {
        const char* what;
        std::string image;
        bool valid;
    };
    const std::vector<SCase> cases = {
        {"as saved", saved, true},
        {"primary record damaged, backup intact", changed({{31, 0x10}}), true},
        {"backup damaged, primary intact", changed({{95, 0x10}}), true},
        {"both records damaged", changed({{31, 0x10}, {95, 0x10}}), false},
        {"magic damaged", changed({{0, 1}}), false},
        {"layout version 2", changed({{8, 1}}), false},
        {"one byte short", saved.substr(0, 4095), false},
        {"one byte long", saved + "x", false},
        {"zeros", std::string(4096, '\0'), false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m_device->isValidImage(c.image), c.valid);
    }

    std::vector<std::int32_t> writable;
    for (std::int32_t index = -1; index <= 63; ++index) {
        if (m_device->isWritableFixedData(index)) {
            writable.push_back(index);
        }
    }
    EXPECT_EQ(writable, (std::vector<std::int32_t>{1,  2,  3,  13, 14, 15, 16, 17, 18, 19, 29, 30, 31, 32, 33,
                                                   34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                                   49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 63}));
}

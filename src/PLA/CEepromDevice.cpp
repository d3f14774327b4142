#include "PLA/CEepromDevice.h"

#include "PLA/CCounterRecordCodec.h"
#include "PLA/CDeflateBufferWriter.h"
#include "PLA/CInflateBufferReader.h"
#include "PLA/CSimulatedIicDevice.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IIicDevice.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace PLA {

namespace {

constexpr std::array<std::uint8_t, 7> kMagic{'V', 'E', 'L', 'M', 'O', 'R', 'A'};
constexpr std::uint32_t kNoParameters = 0xFFFFFFFF;
constexpr std::uint32_t kParamStreamStart = CEepromDevice::kParamAreaStart + 4;
// The length word and the stream must end before the service data.
constexpr std::uint32_t kParamStreamLimit = CEepromDevice::kServiceAreaStart - kParamStreamStart;
// Fixed-data words that hold the counter record and its backup.
constexpr std::int32_t kFirstCounterWord = 4;
constexpr std::int32_t kLastCounterWord = 12;
constexpr std::int32_t kFirstBackupWord = 20;
constexpr std::int32_t kLastFormattedBackupWord = 26;
constexpr std::int32_t kDefaultContrast = 35;
constexpr std::int32_t kDefaultBrightness = 85;
constexpr std::uint32_t kOldHeaderBytes = 16;

void traceEepromDevice(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, level)) {
        TCSI::trace(TCSI::Channel::PLA, level, TCSI::kDefault, text);
    }
}

bool isFixedDataIndex(std::int32_t index)
{
    return index >= 0 && index <= CEepromDevice::kLastFixedDataIndex;
}

std::uint32_t wordAddress(std::int32_t index)
{
    return CEepromDevice::kFixedDataBase + 4 * static_cast<std::uint32_t>(index);
}

void encodeWord(std::int32_t value, std::uint8_t* bytes)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

std::int32_t decodeWord(const std::uint8_t* bytes)
{
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                               (static_cast<std::uint32_t>(bytes[2]) << 16) |
                               (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

bool deflateParamData(const std::string& bytes, std::string& compressed)
{
    compressed.clear();
    CDeflateBufferWriter writer(compressed, true);
    writer.writeUShort(static_cast<std::uint16_t>(bytes.size()));
    writer.writeRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    writer.flush();
    return writer.isGood();
}

}  // namespace

CEepromDevice::CEepromDevice() = default;

CEepromDevice::CEepromDevice(IOPI::IIicDevice& device) : m_device(&device)
{
}

CEepromDevice::~CEepromDevice()
{
    delete m_eventFlag;
}

// -- transfers ---------------------------------------------------------------

bool CEepromDevice::attach()
{
    if (m_device == nullptr) {
        IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
        if (points != nullptr && points->existsIOPoint(kIicPointName)) {
            m_device = dynamic_cast<IOPI::IIicDevice*>(points->getIOPoint(kIicPointName));
        }
        if (m_device == nullptr) {
            m_ownDevice = std::make_unique<CSimulatedIicDevice>();
            m_device = m_ownDevice.get();
        }
        m_device->isAvailable();
        m_device->open();
    }
    if (m_eventFlag == nullptr) {
        m_eventFlag = OMOSFactory::instance()->createOMOSEventFlag();
        VXK_CHECK(m_eventFlag != nullptr, "CEepromDevice", 120);
    }
    return m_device != nullptr && m_eventFlag != nullptr;
}

bool CEepromDevice::transfer(Direction direction, std::uint32_t address, std::uint8_t* buffer, std::uint32_t length)
{
    const bool reading = direction == Direction::Read;
    if (length == 0) {
        return true;
    }
    if (address > kImageSize || length > kImageSize - address) {
        traceEepromDevice(TCSI::kError, reading ? "CEepromDevice::readRaw: trying to read behind EEPROM-Size!"
                                                : "CEepromDevice::writeRaw: trying to write behind EEPROM-Size!");
        return false;
    }
    if (!attach()) {
        return false;
    }
    const char* failure =
        reading ? "CEepromDevice::readRaw failed in EEProm" : "CEepromDevice::writeRaw failed in EEProm";
    for (std::int32_t attempt = 0; attempt < kRetries; ++attempt) {
        m_transferDone = false;
        m_eventFlag->reset();
        if (reading) {
            m_device->read(address, buffer, static_cast<std::int32_t>(length), this);
        } else {
            m_device->write(address, buffer, static_cast<std::int32_t>(length), this);
        }
        if (!m_eventFlag->wait(m_transferDeadlineMs)) {
            traceEepromDevice(TCSI::kError, "CEepromDevice: the EEPROM did not report the end of a transfer in time");
        } else if (m_transferDone) {
            return true;
        }
        pause();
        traceEepromDevice(TCSI::kError, failure);
    }
    if (reading) {
        traceEepromDevice(TCSI::kFatalError, failure);
    }
    return false;
}

void CEepromDevice::onError(std::int32_t /*code*/)
{
    m_transferDone = false;
    m_eventFlag->signal();
}

void CEepromDevice::onReadDone()
{
    m_transferDone = true;
    m_eventFlag->signal();
}

void CEepromDevice::onWriteDone()
{
    m_transferDone = true;
    m_eventFlag->signal();
}

void CEepromDevice::pause()
{
    // The pause only lets the chip settle.
    OMOSFactory::instance()->delayCurrentThread(kRetryPauseMs);
}

bool CEepromDevice::readRaw(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length)
{
    return transfer(Direction::Read, address, buffer, length);
}

bool CEepromDevice::writeRaw(std::uint32_t address, const std::uint8_t* data, std::uint32_t length)
{
    // The chip only reads from the buffer of a write.
    return transfer(Direction::Write, address, const_cast<std::uint8_t*>(data), length);
}

bool CEepromDevice::readWord(std::uint32_t address, std::int32_t& value)
{
    std::array<std::uint8_t, 4> bytes{};
    if (!readRaw(address, bytes.data(), 4)) {
        return false;
    }
    value = decodeWord(bytes.data());
    return true;
}

bool CEepromDevice::writeWord(std::uint32_t address, std::int32_t value)
{
    std::array<std::uint8_t, 4> bytes{};
    encodeWord(value, bytes.data());
    return writeRaw(address, bytes.data(), 4);
}

// -- layout ------------------------------------------------------------------

bool CEepromDevice::readHeader(bool& magicIntact, bool& versionValid)
{
    std::array<std::uint8_t, kMagic.size()> magic{};
    if (!readRaw(0, magic.data(), static_cast<std::uint32_t>(magic.size()))) {
        return false;
    }
    magicIntact = magic == kMagic;
    versionValid = false;
    if (magicIntact) {
        std::int32_t version = 0;
        versionValid = readWord(wordAddress(0), version) && version == kLayoutVersion;
    }
    return true;
}

void CEepromDevice::logOldHeader()
{
    std::array<std::uint8_t, kOldHeaderBytes> header{};
    if (!readRaw(0, header.data(), kOldHeaderBytes)) {
        return;
    }
    std::string text = "CEepromDevice::checkLayout: old header:";
    for (std::uint8_t byte : header) {
        std::array<char, 4> hex{};
        std::snprintf(hex.data(), hex.size(), " %02x", byte);
        text += hex.data();
    }
    traceEepromDevice(TCSI::kWarning, text);
}

bool CEepromDevice::checkLayout()
{
    if (m_layoutValid) {
        return true;
    }
    if (!attach()) {
        return false;
    }
    bool magicIntact = false;
    bool versionValid = false;
    if (!readHeader(magicIntact, versionValid)) {
        traceEepromDevice(TCSI::kFatalError, "CEepromDevice::checkLayout: failed to read from EERPOM!");
        return false;
    }
    if (magicIntact && versionValid) {
        m_layoutValid = true;
        return true;
    }
    // A single bad read must not cost the machine its settings: look again
    // before the image is given up.
    if (!readHeader(magicIntact, versionValid)) {
        traceEepromDevice(TCSI::kFatalError, "CEepromDevice::checkLayout: failed to read from EERPOM!");
        return false;
    }
    if (magicIntact && versionValid) {
        m_layoutValid = true;
        return true;
    }
    if (magicIntact) {
        traceEepromDevice(TCSI::kError, "CEepromDevice::checkLayout: wrong Layoutversion!");
    }
    std::int32_t word15 = 0;
    if (magicIntact && !readWord(wordAddress(15), word15)) {
        word15 = 0;
    }
    logOldHeader();
    traceEepromDevice(TCSI::kWarning,
                      "CEepromDevice::checkLayout: invalid EEPROM-Version - EEPROM will be formatted and initialized!");
    m_layoutValid = formatAndInitialise(word15);
    if (!m_layoutValid) {
        traceEepromDevice(TCSI::kFatalError, "CEepromDevice::checkLayout: failed to format EERPOM!");
    }
    return m_layoutValid;
}

bool CEepromDevice::formatAndInitialise(std::int32_t word15)
{
    if (!format() || !writeRaw(0, kMagic.data(), static_cast<std::uint32_t>(kMagic.size()))) {
        return false;
    }
    std::array<std::uint8_t, kMagic.size()> check{};
    if (!readRaw(0, check.data(), static_cast<std::uint32_t>(check.size())) || check != kMagic) {
        return false;
    }
    bool written = writeWord(wordAddress(0), kLayoutVersion) && writeWord(wordAddress(1), 0) &&
                   writeWord(wordAddress(2), kDefaultContrast) && writeWord(wordAddress(3), kDefaultBrightness);
    for (std::int32_t word = kFirstCounterWord; written && word <= kLastCounterWord; ++word) {
        written = writeWord(wordAddress(word), 0);
    }
    written = written && writeWord(wordAddress(13), kWord13Value) && writeWord(wordAddress(14), -1) &&
              writeWord(wordAddress(15), word15);
    for (std::int32_t word = kFirstBackupWord; written && word <= kLastFormattedBackupWord; ++word) {
        written = writeWord(wordAddress(word), 0);
    }
    // The image is made complete, so that the next start reads it without a
    // warning: both counter copies sealed, and an empty parameter image.
    CCounterRecordCodec::Bytes zeros{};
    written = written && CCounterRecordCodec::seal(CounterRecord{}, zeros) &&
              writeRaw(kCounterRecordStart, zeros.data(), static_cast<std::uint32_t>(zeros.size())) &&
              writeRaw(kCounterBackupStart, zeros.data(), static_cast<std::uint32_t>(zeros.size()));
    std::string emptyParameters;
    written = written && deflateParamData("", emptyParameters) && tryWriteParamData(emptyParameters);
    return written;
}

bool CEepromDevice::format()
{
    if (m_poweredDown) {
        return false;
    }
    const std::vector<std::uint8_t> filler(kEndBlockStart, 0xFF);
    return writeRaw(0, filler.data(), kEndBlockStart);
}

// -- fixed data --------------------------------------------------------------

bool CEepromDevice::readFixedData(std::int32_t index, std::int32_t& value)
{
    if (m_poweredDown || !isFixedDataIndex(index) || !checkLayout()) {
        return false;
    }
    if (index >= kFirstCounterWord && index <= kLastCounterWord) {
        return false;
    }
    return readWord(wordAddress(index), value);
}

bool CEepromDevice::writeFixedData(std::int32_t index, std::int32_t value)
{
    // A word beyond the image would wrap around into the header.
    if (m_poweredDown || !isFixedDataIndex(index) || !checkLayout()) {
        return false;
    }
    return writeWord(wordAddress(index), value);
}

// -- parameter area ----------------------------------------------------------

bool CEepromDevice::readParamData(std::string& bytes)
{
    if (m_poweredDown || !checkLayout()) {
        return false;
    }
    for (std::int32_t attempt = 0; attempt < kRetries; ++attempt) {
        if (tryReadParamData(bytes)) {
            return true;
        }
        pause();
    }
    return false;
}

bool CEepromDevice::tryReadParamData(std::string& bytes)
{
    std::int32_t stored = static_cast<std::int32_t>(kNoParameters);
    const bool readLength = readWord(kParamAreaStart, stored);
    const auto length = static_cast<std::uint32_t>(stored);
    if (!readLength || length == kNoParameters || length == 0 || length > kParamStreamLimit) {
        traceEepromDevice(TCSI::kWarning, "CEepromDevice::readParamData: invalid data-size: " + std::to_string(length) +
                                              " - may be dirty!");
        return false;
    }
    std::vector<std::uint8_t> compressed(length);
    if (!readRaw(kParamStreamStart, compressed.data(), length)) {
        return false;
    }
    CInflateBufferReader reader(compressed.data(), static_cast<std::int32_t>(length));
    std::uint16_t size = 0;
    reader.readUShort(size);
    std::string image(size, '\0');
    if (reader.isGood() && size > 0) {
        reader.readRaw(image.data(), size);
    }
    if (!reader.isGood()) {
        traceEepromDevice(TCSI::kError, "CEepromDevice::inflateData failed!");
        traceEepromDevice(TCSI::kError, "CEepromDevice::readParamData: failed to inflate data!");
        return false;
    }
    bytes = std::move(image);
    return true;
}

bool CEepromDevice::writeParamData(const std::string& bytes)
{
    if (m_poweredDown) {
        return true;
    }
    if (!checkLayout()) {
        return false;
    }
    const char* tooBig = "CEepromDevice::writeParamData: request to overwrite parts of Service-Data!";
    if (bytes.size() > kServiceAreaStart - kParamAreaStart) {
        traceEepromDevice(TCSI::kError, tooBig);
        return false;
    }
    std::string compressed;
    if (!deflateParamData(bytes, compressed)) {
        traceEepromDevice(TCSI::kError, "CEepromDevice::deflateData failed!");
        return false;
    }
    // Incompressible data grows a little, so the input size alone does not
    // keep the stream out of the service data.
    if (compressed.size() > kParamStreamLimit) {
        traceEepromDevice(TCSI::kError, tooBig);
        return false;
    }
    for (std::int32_t attempt = 0; attempt < kRetries; ++attempt) {
        if (tryWriteParamData(compressed)) {
            return true;
        }
        pause();
    }
    return false;
}

bool CEepromDevice::tryWriteParamData(const std::string& compressed)
{
    // The length word says "none" while the stream is being replaced, so an
    // interrupted write reads as no parameters rather than as a broken stream.
    if (!writeWord(kParamAreaStart, static_cast<std::int32_t>(kNoParameters))) {
        return false;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(compressed.data());
    return writeRaw(kParamStreamStart, data, static_cast<std::uint32_t>(compressed.size())) &&
           writeWord(kParamAreaStart, static_cast<std::int32_t>(compressed.size()));
}

// -- service data and end block ---------------------------------------------

bool CEepromDevice::readServiceData(std::uint32_t offset, std::string& bytes, std::uint32_t length)
{
    if (m_poweredDown || !checkLayout()) {
        return false;
    }
    if (offset > kImageSize || length > kImageSize - offset) {
        traceEepromDevice(TCSI::kError, "CEepromDevice::readRaw: trying to read behind EEPROM-Size!");
        return false;
    }
    bytes.resize(length, '\0');
    return readRaw(kServiceAreaStart + offset, reinterpret_cast<std::uint8_t*>(bytes.data()), length);
}

bool CEepromDevice::writeServiceData(std::uint32_t offset, const std::string& bytes)
{
    if (m_poweredDown || !checkLayout()) {
        return false;
    }
    if (offset > kImageSize) {
        traceEepromDevice(TCSI::kError, "CEepromDevice::writeRaw: trying to write behind EEPROM-Size!");
        return false;
    }
    return writeRaw(kServiceAreaStart + offset, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                    static_cast<std::uint32_t>(bytes.size()));
}

bool CEepromDevice::readEndBlock(std::string& bytes)
{
    if (!checkLayout()) {
        return false;
    }
    bytes.resize(kEndBlockSize, '\0');
    return readRaw(kEndBlockStart, reinterpret_cast<std::uint8_t*>(bytes.data()), kEndBlockSize);
}

// -- counters ----------------------------------------------------------------

bool CEepromDevice::readCounterCopy(std::uint32_t address, CounterRecord& record)
{
    CCounterRecordCodec::Bytes bytes{};
    CCounterRecordCodec::Values values{};
    if (!readRaw(address, bytes.data(), static_cast<std::uint32_t>(bytes.size())) ||
        !CCounterRecordCodec::verify(bytes, values)) {
        return false;
    }
    record = values;
    return true;
}

bool CEepromDevice::readCounters(CounterRecord& record)
{
    if (!checkLayout()) {
        return false;
    }
    for (std::int32_t attempt = 0; attempt < kRetries; ++attempt) {
        if (readCounterCopy(kCounterRecordStart, record)) {
            return true;
        }
    }
    for (std::int32_t attempt = 0; attempt < kRetries; ++attempt) {
        traceEepromDevice(TCSI::kWarning, "Could not read stitch counter and operation time. Try read from backup");
        if (readCounterCopy(kCounterBackupStart, record)) {
            return true;
        }
    }
    traceEepromDevice(TCSI::kError, "Could not read stitch counter and operation time. Backup is also invalid");
    return false;
}

bool CEepromDevice::writeCounters(const CounterRecord& record, bool verify)
{
    if (!checkLayout()) {
        return false;
    }
    const std::int32_t attempts = verify ? kRetries : 1;
    for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
        CCounterRecordCodec::Bytes sealed{};
        if (!CCounterRecordCodec::seal(record, sealed) ||
            !writeRaw(kCounterRecordStart, sealed.data(), static_cast<std::uint32_t>(sealed.size()))) {
            continue;
        }
        if (!verify) {
            return true;
        }
        CounterRecord readBack{};
        if (readCounterCopy(kCounterRecordStart, readBack)) {
            CCounterRecordCodec::Bytes backup{};
            if (CCounterRecordCodec::seal(readBack, backup)) {
                writeRaw(kCounterBackupStart, backup.data(), static_cast<std::uint32_t>(backup.size()));
            }
            return true;
        }
    }
    return false;
}

// -- power-down --------------------------------------------------------------

void CEepromDevice::onPowerDown()
{
    m_poweredDown = true;
}

bool CEepromDevice::isValidImage(const std::string& image)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.data());
    if (image.size() != kImageSize || !std::equal(kMagic.begin(), kMagic.end(), bytes)) {
        return false;
    }
    std::int32_t version = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        version |= static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[wordAddress(0) + i]) << (8 * i));
    }
    if (version != kLayoutVersion) {
        return false;
    }
    for (const std::uint32_t start : {kCounterRecordStart, kCounterBackupStart}) {
        CCounterRecordCodec::Bytes record{};
        std::copy_n(bytes + start, record.size(), record.begin());
        CCounterRecordCodec::Values values{};
        if (CCounterRecordCodec::verify(record, values)) {
            return true;
        }
    }
    return false;
}

bool CEepromDevice::isWritableFixedData(std::int32_t index)
{
    const bool counterWord =
        (index >= kFirstCounterWord && index <= kLastCounterWord) ||
        (index >= kFirstBackupWord && index <= kFirstBackupWord + kLastCounterWord - kFirstCounterWord);
    const auto parameterLengthWord = static_cast<std::int32_t>((kParamAreaStart - kFixedDataBase) / 4);
    return isFixedDataIndex(index) && index != 0 && !counterWord && index != parameterLengthWord;
}

}  // namespace PLA

#include "PLA/CSimulatedIicDevice.h"

#include "FSAI/IEepromDevice.h"
#include "FSAI/SystemFiles.h"
#include "IOPI/IStreamerClientCB.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "os/CSettingsStore.h"
#include "os/Files.h"
#include "os/System.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace PLA {

namespace {

constexpr const char* kBlockZeroValue = "0";
// The letters `mkostemp` puts behind the temporary's name.
constexpr std::size_t kTemporarySuffixLength = 6;

void traceErrorSimulatedIicDevice(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
    }
}

std::string programFileName()
{
    const std::string path = os::executablePath();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CSimulatedIicDevice::CSimulatedIicDevice()
    : CSimulatedIicDevice(kFileName, os::CSettingsStore::instance(), defaultMirrorKey())
{
    // Only the chip's own operations (formatting, restoring an image) change it.
    FSAI::protectSystemFile(kFileName);
    m_protectsFile = true;
}

CSimulatedIicDevice::~CSimulatedIicDevice()
{
    if (m_protectsFile) {
        FSAI::releaseSystemFile(kFileName);
    }
}

CSimulatedIicDevice::CSimulatedIicDevice(std::string filePath, os::CSettingsStore& store, std::string mirrorKey)
    : m_filePath(std::move(filePath)), m_store(&store), m_mirrorKey(std::move(mirrorKey))
{
    m_blockZero.fill(0xFF);
    removeStaleTemporaries();
}

void CSimulatedIicDevice::removeStaleTemporaries() const
{
    // `os::writeFileAtomically` names its temporaries "<file>.tmp." and six
    // letters or digits; one of those beside the file is left by a write
    // that was killed, as only one program works on the chip's file.
    const std::filesystem::path file(m_filePath);
    const std::string prefix = file.filename().string() + ".tmp.";
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() == prefix.size() + kTemporarySuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }) &&
            entry->is_regular_file(error)) {
            stale.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& path : stale) {
        if (!std::filesystem::remove(path, error)) {
            traceErrorSimulatedIicDevice("CSimulatedIicDevice: could not remove the stale " + path.string() + ": " +
                                         error.message());
        }
    }
}

std::string CSimulatedIicDevice::defaultMirrorKey()
{
    return "Software\\Velmora\\Vxk\\" + programFileName() + "\\EEPROM";
}

bool CSimulatedIicDevice::fits(std::uint32_t address, std::int32_t length)
{
    if (length <= 0 || static_cast<std::int64_t>(address) + length <= kSize) {
        return true;
    }
    traceErrorSimulatedIicDevice("CSimulatedIicDevice: " + std::to_string(length) + " bytes at address " +
                                 std::to_string(address) + " lie beyond the " + std::to_string(kSize) +
                                 " bytes of the chip");
    return false;
}

bool CSimulatedIicDevice::read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
                               IOPI::IStreamerClientCB* callback)
{
    if (!fits(address, length)) {
        if (callback != nullptr) {
            callback->onError(kOutOfRange);
        }
        return false;
    }
    readLocked(address, buffer, length);
    if (callback != nullptr) {
        callback->onReadDone();
    }
    return true;
}

void CSimulatedIicDevice::readLocked(std::uint32_t address, std::uint8_t* buffer, std::int32_t length)
{
    const FSAI::IEepromDevice::CAcquire lock;
    if (length > 0 && buffer != nullptr) {
        const auto count = static_cast<std::uint32_t>(length);
        if (readFile(address, buffer, count)) {
            std::vector<std::uint8_t> mirrored(count, 0);
            readMirror(address, mirrored.data(), count);
            if (!std::equal(mirrored.begin(), mirrored.end(), buffer)) {
                writeMirror(address, buffer, count);
            }
        } else if (!restoreFromMirror() || !readFile(address, buffer, count)) {
            readMirror(address, buffer, count);
            writeFile(address, buffer, count);
        }
    }
}

void CSimulatedIicDevice::write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
                                IOPI::IStreamerClientCB* callback)
{
    if (!fits(address, length)) {
        if (callback != nullptr) {
            callback->onError(kOutOfRange);
        }
        return;
    }
    bool stored = true;
    if (length > 0 && data != nullptr) {
        const FSAI::IEepromDevice::CAcquire lock;
        stored = writeFile(address, data, static_cast<std::uint32_t>(length));
        // The mirror is a second copy only: a settings store that cannot be
        // written is reported (Error line) but does not fail the transfer.
        writeMirror(address, data, static_cast<std::uint32_t>(length));
    }
    if (callback == nullptr) {
        return;
    }
    // A write that did not reach the chip's file is a failed transfer: the
    // EEPROM device retries it and answers false.
    if (stored) {
        callback->onWriteDone();
    } else {
        callback->onError(kWriteFailed);
    }
}

bool CSimulatedIicDevice::loadFile(std::vector<std::uint8_t>& image) const
{
    image.clear();
    std::ifstream file(m_filePath, std::ios::binary | std::ios::ate);
    if (!file) {
        return false;
    }
    // The image is small (4096 bytes); anything far beyond it is not ours to
    // read. Sized by the file, so a transfer of a few bytes does not clear a
    // buffer for the limit.
    constexpr std::streamoff kReadLimit = 1 << 20;
    const std::streamoff size = file.tellg();
    image.resize(static_cast<std::size_t>(std::clamp<std::streamoff>(size, 0, kReadLimit)));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    image.resize(static_cast<std::size_t>(file.gcount()));
    return !file.bad();
}

bool CSimulatedIicDevice::readFile(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length)
{
    std::vector<std::uint8_t> image;
    if (!loadFile(image) || image.size() < static_cast<std::size_t>(address) + length) {
        return false;
    }
    std::copy_n(image.begin() + address, length, buffer);
    return true;
}

bool CSimulatedIicDevice::writeFile(std::uint32_t address, const std::uint8_t* data, std::uint32_t length)
{
    std::vector<std::uint8_t> image;
    loadFile(image);
    const std::size_t end = static_cast<std::size_t>(address) + length;
    if (image.size() < end) {
        image.resize(end, 0);
    }
    std::copy_n(data, length, image.begin() + address);
    if (replaceFile(image)) {
        return true;
    }
    const int error = errno;
    // A full disk has no room for the new image beside the old one; the
    // chip's bytes still fit in place, where the chip itself writes them
    // (the layout's records survive a write cut short).
    if ((error == ENOSPC || error == EDQUOT) &&
        os::overwriteFileRange(m_filePath, address, std::span<const std::uint8_t>(data, length))) {
        return true;
    }
    traceErrorSimulatedIicDevice("CSimulatedIicDevice: could not write " + m_filePath + ": " + std::strerror(error));
    return false;
}

bool CSimulatedIicDevice::replaceFile(const std::vector<std::uint8_t>& image)
{
    return os::writeFileAtomically(m_filePath, std::span<const std::uint8_t>(image));
}

bool CSimulatedIicDevice::restoreFromMirror()
{
    std::vector<std::uint8_t> image;
    loadFile(image);
    const std::size_t fileSize = image.size();
    bool added = false;
    const auto overlay = [&](std::size_t address, const std::uint8_t* bytes, std::size_t count) {
        const std::size_t end = address + count;
        if (end <= fileSize || end > static_cast<std::size_t>(kSize)) {
            return;
        }
        if (image.size() < end) {
            image.resize(end, 0);
        }
        for (std::size_t at = std::max(address, fileSize); at < end; ++at) {
            image[at] = bytes[at - address];
        }
        added = true;
    };
    if (loadBlockZero()) {
        overlay(0, m_blockZero.data(), m_blockZero.size());
    }
    for (const std::string& name : m_store->valueNames(m_mirrorKey)) {
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 4) {
            continue;
        }
        const auto value = m_store->readValue(m_mirrorKey, name);
        const std::size_t address = std::stoul(name);
        if (value && address >= kBlockSize) {
            overlay(address, value->bytes.data(), value->bytes.size());
        }
    }
    if (added && !os::writeFileAtomically(m_filePath, std::span<const std::uint8_t>(image))) {
        traceErrorSimulatedIicDevice("CSimulatedIicDevice: could not write " + m_filePath + ": " +
                                     std::strerror(errno));
        return false;
    }
    return added;
}

bool CSimulatedIicDevice::loadBlockZero()
{
    if (!m_blockZeroLoaded) {
        const auto value = m_store->readValue(m_mirrorKey, kBlockZeroValue);
        if (value && value->bytes.size() == kBlockSize) {
            std::copy(value->bytes.begin(), value->bytes.end(), m_blockZero.begin());
            m_blockZeroLoaded = true;
        }
    }
    return m_blockZeroLoaded;
}

bool CSimulatedIicDevice::readMirror(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length)
{
    if (address >= kBlockSize) {
        const auto value = m_store->readValue(m_mirrorKey, std::to_string(address));
        if (!value || value->bytes.size() > length) {
            return false;
        }
        std::copy(value->bytes.begin(), value->bytes.end(), buffer);
        return true;
    }
    if (!loadBlockZero()) {
        return false;
    }
    const std::uint32_t inBlock = std::min(length, kBlockSize - address);
    std::copy_n(m_blockZero.begin() + address, inBlock, buffer);
    return inBlock == length;
}

bool CSimulatedIicDevice::writeMirror(std::uint32_t address, const std::uint8_t* data, std::uint32_t length)
{
    if (address >= kBlockSize) {
        os::SettingsValue value{os::SettingsType::Dword, std::vector<std::uint8_t>(data, data + length)};
        if (!m_store->writeValue(m_mirrorKey, std::to_string(address), value)) {
            traceErrorSimulatedIicDevice("CSimulatedIicDevice: could not mirror address " + std::to_string(address));
            return false;
        }
        return true;
    }
    // Without this a write before the first read would replace the stored
    // block by filler around the written bytes.
    loadBlockZero();
    const std::uint32_t inBlock = std::min(length, kBlockSize - address);
    std::copy_n(data, inBlock, m_blockZero.begin() + address);
    os::SettingsValue value{os::SettingsType::Dword, std::vector<std::uint8_t>(m_blockZero.begin(), m_blockZero.end())};
    if (!m_store->writeValue(m_mirrorKey, kBlockZeroValue, value)) {
        traceErrorSimulatedIicDevice("CSimulatedIicDevice: could not mirror block 0");
        return false;
    }
    m_blockZeroLoaded = true;
    return true;
}

}  // namespace PLA

// The simulated I2C EEPROM chip: a byte image in the file "EEPROM" of the data directory, mirrored in the settings store.
#pragma once

#include "IOPI/IIicDevice.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace os {
class CSettingsStore;
}

namespace PLA {

// The file is a plain image: byte n is address n. It grows to the highest
// byte written; a gap reads as zero bytes. Every write replaces the file
// atomically (written beside it, synced, renamed), so a crash leaves the old
// or the new image, never a part.
//
// The mirror in the settings store keeps what was accessed, so that the
// image survives the loss of the file: the value "0" holds addresses 0 to
// 255 (block 0) as one value; every access at address 256 or above is kept
// as a value named by its decimal start address with exactly its bytes. All
// values have the DWORD type whatever their length. A read that finds the
// file missing or too short first rebuilds the file from everything the
// mirror holds (bytes the file still has are kept), so that bytes read later
// are not taken for zero gaps; a read the mirror cannot serve then gets the
// caller's buffer written back, as the chip would hold it.
// An access that starts in block 0 and ends beyond it is mirrored (and
// answered from the mirror) for its block-0 part only; the layout does this
// only when it formats, with filler bytes.
//
// The file and the mirror are used under the EEPROM device's shared lock
// (`FSAI::IEepromDevice::CAcquire`), which the EEPROM device already holds
// around its transfers, so the I2C script commands that reach the chip as
// "IO_IicDevice" cannot interleave with it. An access beyond the chip's
// `kSize` bytes is refused with an Error line and `onError` (code
// `kOutOfRange`), the file never grows beyond the chip. It calls back, after
// the lock is released, before `read` and `write` return. A write whose bytes
// did not reach the file is reported through `onError` (code
// `kWriteFailed`), so that the EEPROM device retries and answers false; a
// mirror that cannot be written (a read-only settings store) is an Error line
// only, the transfer succeeds with the file. A read is always answered with
// its bytes (a failed rebuild of the file is not the reader's failure).
// Failed file or store operations are traced on "PLA".
//
// On a full disk, where the image cannot be replaced, the written bytes go
// over the file's in place, as long as the file holds them already.
//
// Made at the start of a run, the device removes the temporaries of its
// file that a killed write left ("EEPROM.tmp.*").
class CSimulatedIicDevice : public IOPI::IIicDevice {
public:
    static constexpr std::int32_t kSize = 4096;
    static constexpr std::uint32_t kBlockSize = 256;
    static constexpr const char* kFileName = "EEPROM";
    static constexpr std::int32_t kWriteFailed = 1;
    static constexpr std::int32_t kOutOfRange = 2;

    // The file "EEPROM" in the current directory, mirrored under the key of
    // this program in the process-wide settings store.
    CSimulatedIicDevice();
    // For tests: another file and mirror key in `store` (not owned).
    CSimulatedIicDevice(std::string filePath, os::CSettingsStore& store, std::string mirrorKey);
    ~CSimulatedIicDevice() override;

    // "Software\Velmora\Vxk\" + the program file's name + "\EEPROM".
    static std::string defaultMirrorKey();

    std::int32_t getSize() override { return kSize; }
    // The file's bytes when it holds them all (the mirror is refreshed where
    // it differs); otherwise the mirror's, which are then written to the file.
    bool read(std::uint32_t address, std::uint8_t* buffer, std::int32_t length,
              IOPI::IStreamerClientCB* callback) override;
    // File first, then the mirror; `onError` when the file write failed.
    void write(std::uint32_t address, const std::uint8_t* data, std::int32_t length,
               IOPI::IStreamerClientCB* callback) override;

    const std::string& getMirrorKey() const { return m_mirrorKey; }

protected:
    // Replaces the chip's file by `image` atomically; false with errno. A
    // full disk (ENOSPC) makes the write go to the bytes in place instead.
    virtual bool replaceFile(const std::vector<std::uint8_t>& image);

private:
    void removeStaleTemporaries() const;
    // True when the access lies within the chip; otherwise an Error line.
    static bool fits(std::uint32_t address, std::int32_t length);
    void readLocked(std::uint32_t address, std::uint8_t* buffer, std::int32_t length);
    bool readFile(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length);
    bool writeFile(std::uint32_t address, const std::uint8_t* data, std::uint32_t length);
    bool readMirror(std::uint32_t address, std::uint8_t* buffer, std::uint32_t length);
    bool writeMirror(std::uint32_t address, const std::uint8_t* data, std::uint32_t length);
    // Extends the file beyond its end by what the mirror holds; false when
    // the mirror added nothing.
    bool restoreFromMirror();
    // Loads value "0" into the block-0 cache once it is there.
    bool loadBlockZero();
    // The whole file; empty when it is missing or unreadable.
    bool loadFile(std::vector<std::uint8_t>& image) const;

    std::string m_filePath;
    os::CSettingsStore* m_store{nullptr};
    std::string m_mirrorKey;
    std::array<std::uint8_t, kBlockSize> m_blockZero{};
    bool m_blockZeroLoaded{false};
    // The chip's file is a system file while the chip of the program is made.
    bool m_protectsFile{false};
};

}  // namespace PLA

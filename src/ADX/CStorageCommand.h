// The base of the host commands that work on a storage device: the host path, the device lookup, the catalog and the walk down a folder path.
#pragma once

#include "ADX/CCmdBase.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CDeviceEnumerator.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SDDI {
class CDeviceEnumerator;
class ILogicDevice;
}  // namespace SDDI

namespace ADX {

class CStorageAnswer;

// One answer of the device manager or of a logical device to one request of a command.
struct SStorageAnswer {
    enum class EKind {
        Device,
        Devices,
        CatalogChanged,
        Error,
        Entry,
        EntryName,
        Folder,
        Reader,
        Writer,
        Success,
    };

    EKind kind{EKind::Error};
    SDDI::ILogicDevice* device{nullptr};
    std::unique_ptr<SDDI::CDeviceEnumerator> devices;
    PCC::CCatalogFolderRef folder;
    PCC::CCatalogEntryRef entry;
    std::string name;
    SDDI::CDeviceCatalogReaderRef reader;
    SDDI::CDeviceCatalogWriterRef writer;
};

// A host path split up: "EBY_PC_CARD/A/B/x.exp" is the device "EBY_PC_CARD",
// the folder path "A/B" and the leaf "x.exp"; the leaf of "PC_CARD/x.exp"
// lies at the root. A path without "/" names the device alone (its rest is "/").
struct SHostPath {
    std::string device;
    std::string rest;
    std::string folderPath;
    std::string leaf;
    bool atRoot{false};
};

// Every request goes out with a callback of its own that holds the command
// (`shared_from_this`) until the one answer came, so a command the service
// has let go after its time-out still takes a late answer harmlessly; the
// answer is handed to `onStorageAnswer` with the request's number. Answers
// come on the storage thread "SDD"; the command's members are written there
// while the service waits for `notifyDone`, and read by it only after that.
class CStorageCommand : public CCmdBase {
public:
    // Request numbers the base uses; commands number theirs from `kFirstOwnRequest`.
    static constexpr std::int32_t kRequestDevice = 0;
    static constexpr std::int32_t kRequestCatalog = 1;
    static constexpr std::int32_t kFirstOwnRequest = 2;
    // The code of a byte value over 65535 bytes.
    static constexpr std::int32_t kErrorValueTooLong = 10;

    bool isAsynchronous() const override { return true; }

    // Called by the request's callback, on the storage thread.
    void takeAnswer(std::int32_t request, SStorageAnswer& answer);

    // `normalizeHostPath`, then the split; `splitLeaf` false keeps the rest whole.
    static SHostPath splitHostPath(std::string path, bool splitLeaf);
    // One name of a folder: 1 to 255 bytes, not "." or "..", without "/",
    // "\" or control characters.
    static bool isHostName(const std::string& name);
    // Upper case, bytewise.
    static std::string upperCase(std::string text);
    // The folder `path` ("A/B", components exactly as stored) leads to below
    // `start`; an empty component stays in its folder. Null when a component
    // is missing or names an entry.
    static PCC::CCatalogFolderRef walkFolderPath(const PCC::CCatalogFolderRef& start, const std::string& path);

    // The first child (in descending order of upper-cased names) whose
    // upper-cased name is `upperName`; only entries when `entriesOnly`.
    static PCC::CCatalogNodeRef findChildIgnoringCase(const PCC::CCatalogFolderRef& folder,
                                                      const std::string& upperName, bool entriesOnly);

protected:
    CStorageCommand() = default;

    // False with an Error line and `code` as the error code when `name` is
    // no `isHostName`.
    bool checkHostName(const std::string& name, const std::string& what, std::int32_t code);
    // Byte values ("Bitmap", "DesignInfo") become catalog properties of at
    // most 65535 bytes: a longer one is an Error line and fails the command
    // with 10 (it is skipped unread).
    bool checkByteValueLength(std::uint32_t valueLength, const char* name);
    // Asks the device manager for the device; without a manager the command
    // completes with 20.
    void lookUpDevice(const std::string& name);
    // The start of a folder command on the embroidery card: `path` split with
    // its leaf into `hostPath`, the leaf one name (upper-cased here), then the
    // device looked up. False with the error code set for a path without a
    // device (21), on another device (25) or with a bad leaf (17).
    bool lookUpEmbroideryFolder(const std::string& path, SHostPath& hostPath);
    // The device of the lookup, for the further requests.
    SDDI::ILogicDevice* getDevice() const { return m_device; }
    // A callback for one request of number `request` to the device or the
    // manager; null (the command completes with 17) when the command is not
    // held by a shared owner.
    CStorageAnswer* makeCallback(std::int32_t request);

    // The catalog root arrived (not null).
    virtual void onCatalog(const PCC::CCatalogFolderRef& root) = 0;
    // Answers to the command's own requests. Base: nothing.
    virtual void onOwnAnswer(std::int32_t request, SStorageAnswer& answer);
    // The code of a device error while the catalog is opened.
    virtual std::int32_t catalogErrorCode() const { return 17; }
    // The code when the device delivers no catalog root.
    virtual std::int32_t missingRootCode() const { return 17; }

    PCC::CCatalogFolderRef m_root;

private:
    SDDI::ILogicDevice* m_device{nullptr};
};

}  // namespace ADX

// "StoreFile": a file of the host becomes a new entry of a storage device's folder.
#pragma once

#include "ADX/CDesignData.h"
#include "ADX/CStorageCommand.h"
#include "ADX/IAdxEmmReaderDoneCallback.h"
#include "EBYI/CMsgEBYLoadStitchData.h"

#include <string>

namespace ADX {

// "Path" (device, folders, file name), "DesignInfo" and "Bitmap" (at most
// 65535 bytes each; catalog properties 79 and 44) and "Action"; the file's
// bytes follow the argument records up to the end of the request and are
// read in the constructor, on the service's thread, so the storage thread
// writes a buffer of the command's own. The entry is named with the file
// name upper-cased; a name in use in the folder (any case) is refused with
// 14, a read-only folder with 13. A store that fails after its entry was
// made deletes the entry again.
//
// "Action" "stitchout" stores nothing: the bytes go to the embroidery in a
// `CAdxEmmReader` beside an entry without parent named with the file name
// (the "DesignInfo" as property 79). The command answers true once the
// embroidery has read them, and false with 25 when the reader is released
// unread (nothing takes the design).
class CCmdStoreFile final : public CStorageCommand,
                            public IAdxEmmReaderDoneCallback,
                            public EBYI::CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataSender {
public:
    CCmdStoreFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "StoreFile"; }

    // From the reader of a stitch-out, on the thread that read or released it.
    void onCancel() override;
    void onReadDone() override;

protected:
    bool readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength) override;
    void onCatalog(const PCC::CCatalogFolderRef& root) override;
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestCreate = kFirstOwnRequest;
    static constexpr std::int32_t kRequestWriter = kFirstOwnRequest + 1;
    static constexpr std::int32_t kRequestUndo = kFirstOwnRequest + 2;

    void write(const SDDI::CDeviceCatalogWriterRef& writer);
    // Hands the bytes to the embroidery; false when the command cannot wait for the reader.
    bool stitchOut();
    // Deletes the new entry again, then completes with `code`.
    void undo(std::int32_t code);

    std::string m_path;
    std::string m_action;
    std::string m_bitmap;
    std::string m_designInfo;
    bool m_pathGiven{false};
    SHostPath m_hostPath;
    CDesignData m_data;
    PCC::CCatalogFolderRef m_folder;
    PCC::CCatalogEntryRef m_entry;
    std::int32_t m_undoCode{0};
};

}  // namespace ADX

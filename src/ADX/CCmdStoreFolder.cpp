#include "ADX/CCmdStoreFolder.h"

#include "ADX/CStorageAnswer.h"
#include "BTI/CByteArray.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDevice.h"

namespace ADX {

namespace {

constexpr std::int32_t kFolderMissingCmdStoreFolder = 17;
constexpr std::int32_t kExistsCmdStoreFolder = 22;

}  // namespace

CCmdStoreFolder::CCmdStoreFolder(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdStoreFolder::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name == "Path") {
        m_path = readTextValue(input, valueLength);
        m_pathGiven = true;
        return true;
    }
    if (name == "Bitmap") {
        if (!checkByteValueLength(valueLength, "Bitmap")) {
            return false;
        }
        m_bitmap = readTextValue(input, valueLength);
        return true;
    }
    return false;
}

bool CCmdStoreFolder::execute()
{
    if (!m_pathGiven || getErrorCode() == kErrorValueTooLong) {
        return false;
    }
    return lookUpEmbroideryFolder(m_path, m_hostPath);
}

void CCmdStoreFolder::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogFolderRef parent = walkFolderPath(root, m_hostPath.folderPath);
    if (parent.isNull()) {
        notifyDone(kFolderMissingCmdStoreFolder);
        return;
    }
    if (entryExists(m_hostPath.device, m_hostPath.folderPath, m_hostPath.leaf)) {
        notifyDone(kExistsCmdStoreFolder);
        return;
    }
    const PCC::CCatalogNodeRef existing = parent->findChild(m_hostPath.leaf);
    if (!existing.isNull() && !existing->isEntry()) {
        finish(PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(existing.get())));
        return;
    }
    if (CStorageAnswer* callback = makeCallback(kRequestCreate)) {
        getDevice()->createFolder(m_hostPath.leaf.c_str(), parent, callback);
    }
}

void CCmdStoreFolder::onOwnAnswer(std::int32_t /*request*/, SStorageAnswer& answer)
{
    using EKind = SStorageAnswer::EKind;
    if (answer.kind == EKind::Folder && !answer.folder.isNull()) {
        finish(answer.folder);
    } else if (answer.kind == EKind::Error || answer.kind == EKind::Folder) {
        notifyDone(kFolderMissingCmdStoreFolder);
    }
}

void CCmdStoreFolder::finish(const PCC::CCatalogFolderRef& folder)
{
    if (!m_bitmap.empty()) {
        const BTI::CByteArray icon(m_bitmap.data(), static_cast<std::uint32_t>(m_bitmap.size()));
        folder->setProperty(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(PCC::kPropertyThumbnail), new PARI::CVariant(icon))));
    }
    folder->setReadOnly(false);
    buildStatusReply(m_reply, true);
    notifyDone(0);
}

}  // namespace ADX

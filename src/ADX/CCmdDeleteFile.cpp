#include "ADX/CCmdDeleteFile.h"

#include "ADX/CStorageAnswer.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDevice.h"

namespace ADX {

namespace {

constexpr std::int32_t kDeviceFailed = 11;
constexpr std::int32_t kFileMissing = 16;
constexpr std::int32_t kFolderMissing = 17;

}  // namespace

CCmdDeleteFile::CCmdDeleteFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdDeleteFile::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name != "Path") {
        return false;
    }
    m_path = readTextValue(input, valueLength);
    m_pathGiven = true;
    return true;
}

bool CCmdDeleteFile::execute()
{
    if (!m_pathGiven) {
        return false;
    }
    m_hostPath = splitHostPath(m_path, true);
    if (!checkHostName(m_hostPath.leaf, "the file name", kFolderMissing)) {
        return false;
    }
    m_hostPath.leaf = upperCase(m_hostPath.leaf);
    lookUpDevice(m_hostPath.device);
    return true;
}

void CCmdDeleteFile::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogFolderRef folder = walkFolderPath(root, m_hostPath.folderPath);
    if (folder.isNull()) {
        notifyDone(kFolderMissing);
        return;
    }
    const PCC::CCatalogNodeRef entry = findChildIgnoringCase(folder, m_hostPath.leaf, true);
    if (entry.isNull()) {
        notifyDone(kFileMissing);
        return;
    }
    if (CStorageAnswer* callback = makeCallback(kRequestDelete)) {
        getDevice()->deleteEntry(entry->getNodeName().c_str(), folder, callback);
    }
}

void CCmdDeleteFile::onOwnAnswer(std::int32_t /*request*/, SStorageAnswer& answer)
{
    using EKind = SStorageAnswer::EKind;
    if (answer.kind == EKind::Success || answer.kind == EKind::CatalogChanged) {
        buildStatusReply(m_reply, true);
        notifyDone(0);
    } else if (answer.kind == EKind::Error) {
        notifyDone(kDeviceFailed);
    }
}

}  // namespace ADX

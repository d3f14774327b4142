#include "ADX/CCmdDeleteFile.h"

#include "ADX/CStorageAnswer.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDevice.h"

namespace ADX {

namespace {

constexpr std::int32_t kDeviceFailed = 11;

}  // namespace

CCmdDeleteFile::CCmdDeleteFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

void CCmdDeleteFile::onEntry(const PCC::CCatalogFolderRef& folder, const PCC::CCatalogNodeRef& entry)
{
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

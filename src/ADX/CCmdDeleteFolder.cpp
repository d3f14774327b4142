#include "ADX/CCmdDeleteFolder.h"

#include "ADX/CStorageAnswer.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDevice.h"

#include <vector>

namespace ADX {

namespace {

constexpr std::int32_t kFolderMissingCmdDeleteFolder = 17;
constexpr std::int32_t kNotFound = 23;
constexpr std::int32_t kNotEmpty = 24;

}  // namespace

CCmdDeleteFolder::CCmdDeleteFolder(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdDeleteFolder::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name != "Path") {
        return false;
    }
    m_path = readTextValue(input, valueLength);
    m_pathGiven = true;
    return true;
}

bool CCmdDeleteFolder::execute()
{
    if (!m_pathGiven) {
        return false;
    }
    return lookUpEmbroideryFolder(m_path, m_hostPath);
}

void CCmdDeleteFolder::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogFolderRef parent = walkFolderPath(root, m_hostPath.folderPath);
    if (parent.isNull()) {
        notifyDone(kFolderMissingCmdDeleteFolder);
        return;
    }
    std::vector<PCC::CCatalogNodeRef> children;
    parent->getSortedChildren(PCC::kPropertyName, false, children);
    for (const PCC::CCatalogNodeRef& child : children) {
        if (child->isEntry() || child->getNodeName() != m_hostPath.leaf) {
            continue;
        }
        std::vector<PCC::CCatalogNodeRef> content;
        static_cast<const PCC::CCatalogFolder&>(*child).getSortedChildren(-1, true, content);
        if (!content.empty()) {
            notifyDone(kNotEmpty);
            return;
        }
        if (CStorageAnswer* callback = makeCallback(kRequestDelete)) {
            getDevice()->deleteFolder(child->getNodeName().c_str(), parent, callback);
        }
        return;
    }
    notifyDone(kNotFound);
}

void CCmdDeleteFolder::onOwnAnswer(std::int32_t /*request*/, SStorageAnswer& answer)
{
    using EKind = SStorageAnswer::EKind;
    // The folder devices answer a deleted folder with its parent.
    if (answer.kind == EKind::Success || answer.kind == EKind::Folder) {
        buildStatusReply(m_reply, true);
        notifyDone(0);
    } else if (answer.kind == EKind::Error) {
        notifyDone(kFolderMissingCmdDeleteFolder);
    }
}

}  // namespace ADX

#include "ADX/CCmdGetDirectory.h"

#include "ADX/AdxRecords.h"
#include "PCC/CCatalogFolder.h"

#include <cstdio>

namespace ADX {

namespace {

constexpr std::int32_t kFolderMissingCmdGetDirectory = 17;

}  // namespace

CCmdGetDirectory::CCmdGetDirectory(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdGetDirectory::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name != "Path") {
        return false;
    }
    m_path = readTextValue(input, valueLength);
    m_pathGiven = true;
    return true;
}

bool CCmdGetDirectory::execute()
{
    if (!m_pathGiven) {
        return false;
    }
    m_hostPath = splitHostPath(m_path, false);
    lookUpDevice(m_hostPath.device);
    return true;
}

void CCmdGetDirectory::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogFolderRef folder = walkFolderPath(root, m_hostPath.rest);
    if (folder.isNull()) {
        notifyDone(kFolderMissingCmdGetDirectory);
        return;
    }
    m_directories.push_back({".", folder->isReadOnly()});
    PCC::CCatalogFolder::CCatalogConstIterator children;
    folder->getChildren(children);
    while (folder->hasNextChild(children)) {
        const PCC::CCatalogNodeRef child = folder->nextChild(children);
        if (child.isNull()) {
            break;
        }
        if (!child->isEntry()) {
            m_directories.push_back({child->getNodeName(), child->isReadOnly()});
            continue;
        }
        char size[16];
        std::snprintf(size, sizeof(size), "%lu",
                      static_cast<unsigned long>(static_cast<std::uint32_t>(child->getSize())));
        m_files.push_back({child->getNodeName(), classifyCatalogNode(child->getNodeName(), child->getProperties()),
                           size, child->isReadOnly()});
    }
    m_listed = true;
    notifyDone(0);
}

std::string CCmdGetDirectory::getReply()
{
    if (!m_listed) {
        return CStorageCommand::getReply();
    }
    m_reply.clear();
    m_reply.reserve(50 * m_directories.size() + 60 * m_files.size() + 20);
    const std::size_t info = beginRecord(m_reply, "DirectoryInfo");
    for (const SDirectoryItem& item : m_directories) {
        const std::size_t record = beginRecord(m_reply, "Directory");
        appendTextRecord(m_reply, "Name", item.name);
        appendTextRecord(m_reply, "ReadOnly", item.readOnly ? "true" : "false");
        patchRecordLength(m_reply, record);
    }
    for (const SFileItem& item : m_files) {
        const std::size_t record = beginRecord(m_reply, "File");
        appendTextRecord(m_reply, "Name", item.name);
        appendTextRecord(m_reply, "Size", item.size);
        appendTextRecord(m_reply, "Type", item.type);
        appendTextRecord(m_reply, "ReadOnly", item.readOnly ? "true" : "false");
        patchRecordLength(m_reply, record);
    }
    patchRecordLength(m_reply, info);
    return m_reply;
}

}  // namespace ADX

#include "ADX/CFileCommand.h"

#include "PCC/CCatalogFolder.h"

namespace ADX {

bool CFileCommand::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name != "Path") {
        return false;
    }
    m_path = readTextValue(input, valueLength);
    m_pathGiven = true;
    return true;
}

bool CFileCommand::execute()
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

void CFileCommand::onCatalog(const PCC::CCatalogFolderRef& root)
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
    onEntry(folder, entry);
}

}  // namespace ADX

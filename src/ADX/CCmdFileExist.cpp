#include "ADX/CCmdFileExist.h"

#include "ADX/AdxRecords.h"

namespace ADX {

namespace {

constexpr std::int32_t kBadName = 17;
constexpr const char* kUserDesignsDevice = "EmbroideryUserDesigns";

}  // namespace

CCmdFileExist::CCmdFileExist(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdFileExist::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name == "Path") {
        m_path = readTextValue(input, valueLength);
    } else if (name == "FileName") {
        m_fileName = readTextValue(input, valueLength);
    } else {
        return false;
    }
    m_given = true;
    return true;
}

bool CCmdFileExist::execute()
{
    if (!m_given) {
        return false;
    }
    m_hostPath = splitHostPath(m_path, true);
    m_fileName = m_hostPath.leaf;
    if (!checkHostName(m_fileName, "the file name", kBadName)) {
        return false;
    }
    m_fileName = upperCase(m_fileName);
    lookUpDevice(m_hostPath.device);
    return true;
}

void CCmdFileExist::onCatalog(const PCC::CCatalogFolderRef& root)
{
    // Only the user designs answer, and a design is where the device keeps
    // it: in the device's own catalog, below the path's folders (a design
    // stored there by a host is found), not among the data directory's
    // files.
    if (m_hostPath.device == kUserDesignsDevice) {
        const PCC::CCatalogFolderRef folder = walkFolderPath(root, m_hostPath.folderPath);
        m_found = !folder.isNull() && !findChildIgnoringCase(folder, m_fileName, true).isNull();
    }
    notifyDone(0);
}

std::string CCmdFileExist::getReply()
{
    std::string name = m_hostPath.device + "/";
    if (!m_hostPath.folderPath.empty()) {
        name += m_hostPath.folderPath + "/";
    }
    name += m_fileName;
    m_reply.clear();
    const std::size_t result = beginRecord(m_reply, "FileExistResult");
    appendTextRecord(m_reply, "FileName", name);
    appendTextRecord(m_reply, "FileFound", m_found ? "true" : "false");
    patchRecordLength(m_reply, result);
    return m_reply;
}

}  // namespace ADX

#include "ADX/CCmdRenameFile.h"

#include "ADX/CStorageAnswer.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDevice.h"

namespace ADX {

namespace {

constexpr std::int32_t kNameExists = 14;
constexpr std::int32_t kDeviceFailed = 15;
constexpr std::int32_t kFileMissing = 16;
constexpr std::int32_t kSourceMissing = 23;

}  // namespace

CCmdRenameFile::CCmdRenameFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdRenameFile::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name == "SourcePath") {
        m_sourcePath = readTextValue(input, valueLength);
        m_sourceGiven = true;
        return true;
    }
    if (name == "DestinationName") {
        m_destination = readTextValue(input, valueLength);
        return true;
    }
    return false;
}

bool CCmdRenameFile::execute()
{
    if (!m_sourceGiven) {
        return false;
    }
    m_hostPath = splitHostPath(m_sourcePath, true);
    if (!checkHostName(m_hostPath.leaf, "the file name", kSourceMissing) ||
        !checkHostName(m_destination, "the new name", kSourceMissing)) {
        return false;
    }
    m_hostPath.leaf = upperCase(m_hostPath.leaf);
    m_destination = upperCase(m_destination);
    adjustPath(m_hostPath.folderPath);
    lookUpDevice(m_hostPath.device);
    return true;
}

void CCmdRenameFile::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogFolderRef folder = walkFolderPath(root, m_hostPath.folderPath);
    if (folder.isNull()) {
        notifyDone(kSourceMissing);
        return;
    }
    if (entryExists(m_hostPath.device, m_hostPath.folderPath, m_destination)) {
        notifyDone(kNameExists);
        return;
    }
    const PCC::CCatalogNodeRef source = findChildIgnoringCase(folder, m_hostPath.leaf, true);
    if (source.isNull()) {
        notifyDone(kFileMissing);
        return;
    }
    const PCC::CCatalogNodeRef other = findChildIgnoringCase(folder, m_destination, false);
    if (!other.isNull() && other.get() != source.get()) {
        notifyDone(kNameExists);
        return;
    }
    const SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    properties->add(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(PCC::kPropertyName), new PARI::CVariant(m_destination))));
    if (CStorageAnswer* callback = makeCallback(kRequestChange)) {
        const PCC::CCatalogEntryRef entry(static_cast<PCC::CCatalogEntry*>(source.get()));
        getDevice()->changeCatalogEntry(entry, properties, false, callback);
    }
}

void CCmdRenameFile::onOwnAnswer(std::int32_t /*request*/, SStorageAnswer& answer)
{
    using EKind = SStorageAnswer::EKind;
    if (answer.kind == EKind::Success || answer.kind == EKind::CatalogChanged || answer.kind == EKind::Entry) {
        buildStatusReply(m_reply, true);
        notifyDone(0);
    } else if (answer.kind == EKind::Error) {
        notifyDone(kDeviceFailed);
    }
}

}  // namespace ADX

#include "ADX/CCmdLoadIcon.h"

#include "ADX/AdxRecords.h"
#include "BTI/CByteArray.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogFolder.h"

#include <string_view>

namespace ADX {

namespace {

constexpr std::int32_t kFileMissing = 16;
constexpr std::int32_t kFolderMissing = 17;
constexpr std::int32_t kNoIcon = 18;

}  // namespace

CCmdLoadIcon::CCmdLoadIcon(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdLoadIcon::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name != "Path") {
        return false;
    }
    m_path = readTextValue(input, valueLength);
    m_pathGiven = true;
    return true;
}

bool CCmdLoadIcon::execute()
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

void CCmdLoadIcon::onCatalog(const PCC::CCatalogFolderRef& root)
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
    const PARI::CParameterRef icon = entry->hasProperty(PCC::kPropertyThumbnail)
                                         ? entry->getProperty(PCC::kPropertyThumbnail)
                                         : PARI::CParameterRef();
    const PARI::CVariant* value = icon.get() != nullptr ? icon->getValue(PARI::kLayerTemp, true) : nullptr;
    if (value == nullptr || !value->isByteArray()) {
        notifyDone(kNoIcon);
        return;
    }
    const BTI::CByteArray& bytes = value->getByteArray();
    m_reply.clear();
    m_reply.reserve(60 + bytes.getSize());
    const std::size_t result = beginRecord(m_reply, "LoadResult");
    appendTextRecord(m_reply, "Valid", "true");
    appendTextRecord(m_reply, "DesignInfo",
                     std::string_view(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()));
    patchRecordLength(m_reply, result);
    notifyDone(0);
}

}  // namespace ADX

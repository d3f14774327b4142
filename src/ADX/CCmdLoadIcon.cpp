#include "ADX/CCmdLoadIcon.h"

#include "ADX/AdxRecords.h"
#include "BTI/CByteArray.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogFolder.h"

#include <string_view>

namespace ADX {

namespace {

constexpr std::int32_t kNoIcon = 18;

}  // namespace

CCmdLoadIcon::CCmdLoadIcon(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

void CCmdLoadIcon::onEntry(const PCC::CCatalogFolderRef& /*folder*/, const PCC::CCatalogNodeRef& entry)
{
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

#include "ADX/CCmdLoadFile.h"

#include "ADX/AdxRecords.h"
#include "ADX/CStorageAnswer.h"
#include "BTI/CByteArray.h"
#include "BTI/ITypedWriter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDevice.h"

#include <algorithm>
#include <string_view>

namespace ADX {

namespace {

constexpr std::int32_t kPieceBytes = 2048;

}  // namespace

CCmdLoadFile::CCmdLoadFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

void CCmdLoadFile::onEntry(const PCC::CCatalogFolderRef& /*folder*/, const PCC::CCatalogNodeRef& entry)
{
    m_entry = entry;
    if (CStorageAnswer* callback = makeCallback(kRequestReader)) {
        getDevice()->openReader(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(m_entry.get())), callback);
    }
}

void CCmdLoadFile::onOwnAnswer(std::int32_t /*request*/, SStorageAnswer& answer)
{
    if (answer.kind != SStorageAnswer::EKind::Reader || answer.reader.isNull() || !answer.reader->read(m_data)) {
        notifyDone(kFolderMissing);
        return;
    }
    const std::string& name = m_entry->getNodeName();
    m_head.clear();
    m_head.reserve(60);
    const std::size_t result = beginRecord(m_head, "LoadResult");
    appendTextRecord(m_head, "FileName", name);
    appendTextRecord(m_head, "Valid", "true");
    appendTextRecord(m_head, "Type", classifyCatalogNode(name, m_entry->getProperties()));
    appendTextRecord(m_head, "ReadOnly", m_entry->isReadOnly() ? "true" : "false");
    if (m_entry->hasProperty(PCC::kPropertyColorInformation)) {
        const PARI::CParameterRef info = m_entry->getProperty(PCC::kPropertyColorInformation);
        const PARI::CVariant* value = info.get() != nullptr ? info->getValue(PARI::kLayerTemp, true) : nullptr;
        if (value != nullptr && value->isByteArray() && !value->getByteArray().isEmpty()) {
            const BTI::CByteArray& bytes = value->getByteArray();
            appendTextRecord(m_head, "DesignInfo",
                             std::string_view(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()));
        }
    }
    patchRecordLength(m_head, result);
    notifyDone(0);
}

void CCmdLoadFile::writeResponseStream(MMU::CRcPtr<BTI::ITypedWriter> writer)
{
    const std::string& bytes = m_data.getBytes();
    for (std::size_t position = 0; position < bytes.size(); position += kPieceBytes) {
        const std::size_t piece = std::min<std::size_t>(kPieceBytes, bytes.size() - position);
        writer->writeRaw(bytes.data() + position, static_cast<std::int32_t>(piece));
    }
    writer.reset();
}

}  // namespace ADX

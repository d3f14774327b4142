#include "ADX/CCmdLoadObject.h"

#include "ADX/AdxRecords.h"
#include "BTI/ITypedWriter.h"
#include "PCC/CCatalogFolder.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferWriter.h"

#include <algorithm>
#include <vector>

namespace ADX {

namespace {

constexpr std::int32_t kObjectMissing = 7;
constexpr std::int32_t kPieceBytes = 2048;

}  // namespace

CCmdLoadObject::CCmdLoadObject(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
    if (hasMalformedArguments()) {
        m_ready = false;
    }
}

bool CCmdLoadObject::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (!m_ready) {
        return false;
    }
    if (name == "ClassName") {
        m_device = readTextValue(input, valueLength);
        return true;
    }
    if (name == "ObjectName") {
        m_objectName = readTextValue(input, valueLength);
        return true;
    }
    if (name == "ObjectId") {
        if (!readInt32Value(input, valueLength, m_objectId)) {
            setErrorCode(kErrorBadId);
            m_ready = false;
            return false;
        }
        m_hasObjectId = true;
        return true;
    }
    return false;
}

bool CCmdLoadObject::execute()
{
    if (!m_ready) {
        return false;
    }
    lookUpDevice(m_device);
    return true;
}

void CCmdLoadObject::onCatalog(const PCC::CCatalogFolderRef& root)
{
    std::vector<PCC::CCatalogNodeRef> children;
    root->getSortedChildren(PCC::kPropertyName, false, children);
    const auto object = std::find_if(children.begin(), children.end(), [&](const PCC::CCatalogNodeRef& child) {
        return child->getNodeName() == m_objectName || (m_hasObjectId && m_objectId >= 0 && m_objectId <= 0xFFFF &&
                                                        child->getObjectId() == static_cast<std::uint16_t>(m_objectId));
    });
    if (object == children.end() || (*object)->isEntry()) {
        notifyDone(kObjectMissing);
        return;
    }
    m_objectText = describeObjectFolder(PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(object->get())));
    notifyDone(0);
}

std::string CCmdLoadObject::describeObjectFolder(const PCC::CCatalogFolderRef& folder)
{
    std::string text = "<OBJECT>\r\n<SRC_INFO ID=\"" + std::to_string(folder->getObjectId()) +
                       " \">\r\n<FolderEntries SIZE=\"0\">\r<Element TYPE=\"CatalogEntry\">\r\n";
    std::vector<PCC::CCatalogNodeRef> children;
    folder->getSortedChildren(PCC::kPropertyName, false, children);
    for (const PCC::CCatalogNodeRef& child : children) {
        if (!child->isEntry()) {
            continue;
        }
        text += "<DataItem name=\"" + child->getNodeName() + "\">\r\n";
        PARI::CReadParamSet properties = child->getProperties();
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLStreamer streamer(writer);
        streamer.streamComplexType(properties);
        writer.flush();
        text += "</DataItem>\r\n";
    }
    text += "</Element>\r\n</FolderEntries>\r\n</SRC_INFO>\r\n</OBJECT>\r\n";
    return text;
}

const std::string& CCmdLoadObject::getReplyHead()
{
    m_head.clear();
    m_head.reserve(60);
    const std::size_t result = beginRecord(m_head, "LoadResult");
    appendTextRecord(m_head, "Valid", "true");
    patchRecordLength(m_head, result);
    return m_head;
}

void CCmdLoadObject::writeResponseStream(MMU::CRcPtr<BTI::ITypedWriter> writer)
{
    for (std::size_t position = 0; position < m_objectText.size(); position += kPieceBytes) {
        const std::size_t piece = std::min<std::size_t>(kPieceBytes, m_objectText.size() - position);
        writer->writeRaw(m_objectText.data() + position, static_cast<std::int32_t>(piece));
    }
    writer.reset();
}

}  // namespace ADX

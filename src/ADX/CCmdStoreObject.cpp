#include "ADX/CCmdStoreObject.h"

#include "ADX/CADXInputStream.h"
#include "ADX/CStorageAnswer.h"
#include "PARI/CReadParamSet.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDevice.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/IStreamer.h"

#include <vector>

namespace ADX {

namespace {

constexpr std::int32_t kObjectMissing = 7;

}  // namespace

CCmdStoreObject::CCmdStoreObject(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
    if (hasMalformedArguments()) {
        return;
    }
    // The rest of the message is the object text; its length is bounded by the message's.
    const std::int32_t left = input->getMessageLength() - input->getCurrentPos();
    if (left > 0) {
        m_objectText = readTextValue(*input, static_cast<std::uint32_t>(left));
    }
}

bool CCmdStoreObject::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name == "ClassName") {
        m_device = readTextValue(input, valueLength);
        return true;
    }
    if (name == "ObjectName") {
        m_objectName = readTextValue(input, valueLength);
        return true;
    }
    return false;
}

bool CCmdStoreObject::execute()
{
    lookUpDevice(m_device);
    return true;
}

std::string CCmdStoreObject::findPropertyText(const std::string& objectText, const std::string& name)
{
    const std::string marker = "<DataItem name=\"" + name + "\">";
    const std::size_t itemStart = objectText.find(marker);
    if (itemStart == std::string::npos) {
        return {};
    }
    const std::size_t bodyStart = itemStart + marker.size();
    const std::size_t itemEnd = objectText.find("</DataItem>", bodyStart);
    if (itemEnd == std::string::npos) {
        return {};
    }
    const std::string item = objectText.substr(bodyStart, itemEnd - bodyStart);
    const std::size_t content = item.find("<Content");
    const std::size_t setEnd = item.rfind("</ParameterSet>");
    if (content == std::string::npos || setEnd == std::string::npos || setEnd < content) {
        return {};
    }
    return item.substr(content, setEnd - content + 1);
}

void CCmdStoreObject::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogNodeRef object = root->findChild(m_objectName);
    if (m_objectName.empty() || object.isNull() || object->isEntry()) {
        notifyDone(kObjectMissing);
        return;
    }
    std::vector<PCC::CCatalogNodeRef> children;
    static_cast<const PCC::CCatalogFolder&>(*object).getSortedChildren(PCC::kPropertyName, false, children);
    for (const PCC::CCatalogNodeRef& child : children) {
        if (!child->isEntry()) {
            continue;
        }
        const std::string text = findPropertyText(m_objectText, child->getNodeName());
        if (text.empty()) {
            continue;
        }
        PARI::CReadParamSet properties;
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXML2ObjStreamer streamer(reader);
        streamer.streamNested(properties);
        if (streamer.getState() != SERI::kStateGood) {
            continue;
        }
        const SDDI::CCountedParamSetRef changed(new SDDI::CCountedParamSet(properties));
        if (CStorageAnswer* callback = makeCallback(kRequestChange)) {
            const PCC::CCatalogEntryRef entry(static_cast<PCC::CCatalogEntry*>(child.get()));
            getDevice()->changeCatalogEntry(entry, changed, false, callback);
        }
    }
    buildStatusReply(m_reply, true);
    notifyDone(0);
}

}  // namespace ADX

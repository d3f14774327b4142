#include "ADX/CCmdStoreFile.h"

#include "ADX/CADXInputStream.h"
#include "ADX/CAdxEmmReader.h"
#include "ADX/CDesignLoader.h"
#include "ADX/CStorageAnswer.h"
#include "BTI/CByteArray.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDevice.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace ADX {

namespace {

constexpr std::int32_t kNoSpace = 8;
constexpr std::int32_t kReadOnly = 13;
constexpr std::int32_t kExistsCmdStoreFile = 14;
constexpr std::int32_t kFolderMissingCmdStoreFile = 17;
constexpr std::int32_t kNoDeviceName = 21;
constexpr std::int32_t kStitchOutCancelled = 25;

PARI::CParameterRef byteProperty(std::int32_t id, const std::string& bytes)
{
    const BTI::CByteArray value(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

}  // namespace

CCmdStoreFile::CCmdStoreFile(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
    if (hasMalformedArguments()) {
        return;
    }
    // The file's bytes: the rest of the message, bounded by the message's length.
    const std::int32_t left = input->getMessageLength() - input->getCurrentPos();
    if (left > 0) {
        m_data.rawBytes() = readTextValue(*input, static_cast<std::uint32_t>(left));
    }
}

bool CCmdStoreFile::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    if (name == "Path") {
        m_path = readTextValue(input, valueLength);
        m_pathGiven = true;
        return true;
    }
    if (name == "Action") {
        m_action = readTextValue(input, valueLength);
        return true;
    }
    if (name == "Bitmap" || name == "DesignInfo") {
        if (!checkByteValueLength(valueLength, name.c_str())) {
            return false;
        }
        (name == "Bitmap" ? m_bitmap : m_designInfo) = readTextValue(input, valueLength);
        return true;
    }
    return false;
}

bool CCmdStoreFile::execute()
{
    if (!m_pathGiven || getErrorCode() == kErrorValueTooLong) {
        return false;
    }
    m_hostPath = splitHostPath(m_path, true);
    if (m_action == "stitchout") {
        return stitchOut();
    }
    if (m_hostPath.device.empty()) {
        setErrorCode(kNoDeviceName);
        return false;
    }
    if (!checkHostName(m_hostPath.leaf, "the file name", kFolderMissingCmdStoreFile)) {
        return false;
    }
    m_hostPath.leaf = upperCase(m_hostPath.leaf);
    lookUpDevice(m_hostPath.device);
    return true;
}

bool CCmdStoreFile::stitchOut()
{
    std::shared_ptr<CCmdBase> self = weak_from_this().lock();
    if (self == nullptr) {
        setErrorCode(kStitchOutCancelled);
        return false;
    }
    const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry(m_hostPath.leaf, nullptr));
    if (!m_designInfo.empty()) {
        entry->setProperty(byteProperty(PCC::kPropertyColorInformation, m_designInfo));
    }
    // The reader holds the command until it reports, whenever that comes.
    std::shared_ptr<IAdxEmmReaderDoneCallback> callback(self, static_cast<IAdxEmmReaderDoneCallback*>(this));
    const SDDI::CDeviceCatalogReaderRef reader(new CAdxEmmReader(m_data.getBytes(), std::move(callback)));
    // A message that is not delivered releases the reader: `onCancel` answers.
    sendMsgEBYLoadStitchData(reader, entry);
    return true;
}

void CCmdStoreFile::onCancel()
{
    TCSI::trace(TCSI::Channel::ADX, TCSI::kWarning, TCSI::kDefault,
                "Data exchange command \"StoreFile\": the stitch-out design was released unread");
    setErrorCode(kStitchOutCancelled);
    buildStatusReply(m_reply, false);
    notifyDone(kStitchOutCancelled);
}

void CCmdStoreFile::onReadDone()
{
    buildStatusReply(m_reply, true);
    notifyDone(0);
}

void CCmdStoreFile::onCatalog(const PCC::CCatalogFolderRef& root)
{
    m_folder = walkFolderPath(root, m_hostPath.folderPath);
    if (m_folder.isNull()) {
        notifyDone(kFolderMissingCmdStoreFile);
        return;
    }
    if (m_folder->isReadOnly()) {
        notifyDone(kReadOnly);
        return;
    }
    if (entryExists(m_hostPath.device, m_hostPath.folderPath, m_hostPath.leaf) ||
        !findChildIgnoringCase(m_folder, m_hostPath.leaf, false).isNull()) {
        notifyDone(kExistsCmdStoreFile);
        return;
    }
    const SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    if (!m_bitmap.empty()) {
        properties->add(byteProperty(PCC::kPropertyThumbnail, m_bitmap));
    }
    if (!m_designInfo.empty()) {
        properties->add(byteProperty(PCC::kPropertyColorInformation, m_designInfo));
    }
    properties->add(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(PCC::kPropertyReadOnly), new PARI::CVariant(false))));
    if (CStorageAnswer* callback = makeCallback(kRequestCreate)) {
        getDevice()->createEntry(m_hostPath.leaf.c_str(), properties, m_folder, callback);
    }
}

void CCmdStoreFile::onOwnAnswer(std::int32_t request, SStorageAnswer& answer)
{
    using EKind = SStorageAnswer::EKind;
    switch (request) {
    case kRequestCreate:
        if (answer.kind == EKind::Entry && !answer.entry.isNull()) {
            m_entry = answer.entry;
            if (CStorageAnswer* callback = makeCallback(kRequestWriter)) {
                getDevice()->openWriter(m_entry, callback);
            }
        } else if (answer.kind == EKind::Error || answer.kind == EKind::Entry) {
            notifyDone(kFolderMissingCmdStoreFile);
        }
        break;
    case kRequestWriter:
        if (answer.kind == EKind::Writer && !answer.writer.isNull()) {
            write(answer.writer);
        } else {
            undo(kFolderMissingCmdStoreFile);
        }
        break;
    case kRequestUndo:
        notifyDone(m_undoCode);
        break;
    default:
        break;
    }
}

void CCmdStoreFile::write(const SDDI::CDeviceCatalogWriterRef& writer)
{
    const double freeSpace = getDevice()->getFreeSpace();
    if (static_cast<double>(m_data.getBytes().size()) > freeSpace) {
        undo(kNoSpace);
        return;
    }
    if (!writer->write(m_data)) {
        undo(kNoSpace);
        return;
    }
    buildStatusReply(m_reply, true);
    // The stored file is sewing data: the sewing controller loads it as the
    // new combination, from the device the user sees it on.
    const std::string device = m_hostPath.device == "PersonalBinary" ? std::string("Personal") : m_hostPath.device;
    const std::string::size_type dot = m_hostPath.leaf.rfind('.');
    const bool sewingData = dot != std::string::npos && m_hostPath.leaf.compare(dot, std::string::npos, ".USD") == 0;
    const std::string folderPath = m_hostPath.folderPath;
    const std::string fileName = m_hostPath.leaf;
    notifyDone(0);
    if (sewingData) {
        CDesignLoader::start(device, folderPath, fileName);
    }
}

void CCmdStoreFile::undo(std::int32_t code)
{
    m_undoCode = code;
    CStorageAnswer* callback = makeCallback(kRequestUndo);
    if (callback == nullptr) {
        return;
    }
    getDevice()->deleteEntry(m_entry->getNodeName().c_str(), m_folder, callback);
}

}  // namespace ADX

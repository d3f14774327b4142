#include "ADX/CStorageCommand.h"

#include "ADX/CStorageAnswer.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "TCSI/ModuleChannels.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ADX {

namespace {

constexpr std::size_t kMaxHostNameLength = 255;
constexpr std::int32_t kNoDevice = 20;
constexpr std::uint32_t kMaxByteValueLength = 0xFFFF;
// The error codes of `lookUpEmbroideryFolder`, and the only device it serves.
constexpr std::int32_t kFolderBadName = 17;
constexpr std::int32_t kFolderNoDeviceName = 21;
constexpr std::int32_t kFolderWrongDevice = 25;
const std::string kEmbroideryCard = "EBY_PC_CARD";

}  // namespace

SHostPath CStorageCommand::splitHostPath(std::string path, bool splitLeaf)
{
    normalizeHostPath(path);
    SHostPath parts;
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) {
        parts.device = path;
        parts.rest = "/";
    } else {
        parts.device = path.substr(0, slash);
        parts.rest = path.substr(slash + 1);
    }
    if (!splitLeaf) {
        return parts;
    }
    const std::size_t last = parts.rest.rfind('/');
    if (last == std::string::npos) {
        parts.leaf = parts.rest;
    } else {
        parts.folderPath = parts.rest.substr(0, last);
        parts.leaf = parts.rest.substr(last + 1);
    }
    parts.atRoot = parts.folderPath.empty();
    return parts;
}

bool CStorageCommand::isHostName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxHostNameLength || name == "." || name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

std::string CStorageCommand::upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

PCC::CCatalogFolderRef CStorageCommand::walkFolderPath(const PCC::CCatalogFolderRef& start, const std::string& path)
{
    PCC::CCatalogFolderRef folder = start;
    std::size_t position = 0;
    while (!folder.isNull() && position <= path.size()) {
        const std::size_t slash = std::min(path.find('/', position), path.size());
        const std::string component = path.substr(position, slash - position);
        position = slash + 1;
        if (component.empty()) {
            continue;
        }
        const PCC::CCatalogNodeRef child = folder->findChild(component);
        if (child.isNull() || child->isEntry()) {
            return {};
        }
        folder = PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(child.get()));
    }
    return folder;
}

PCC::CCatalogNodeRef CStorageCommand::findChildIgnoringCase(const PCC::CCatalogFolderRef& folder,
                                                            const std::string& upperName, bool entriesOnly)
{
    std::vector<PCC::CCatalogNodeRef> children;
    folder->getSortedChildren(PCC::kPropertyName, false, children);
    for (const PCC::CCatalogNodeRef& child : children) {
        if ((!entriesOnly || child->isEntry()) && upperCase(child->getNodeName()) == upperName) {
            return child;
        }
    }
    return {};
}

bool CStorageCommand::lookUpEmbroideryFolder(const std::string& path, SHostPath& hostPath)
{
    hostPath = splitHostPath(path, true);
    if (hostPath.device.empty()) {
        setErrorCode(kFolderNoDeviceName);
        return false;
    }
    if (hostPath.device != kEmbroideryCard) {
        setErrorCode(kFolderWrongDevice);
        return false;
    }
    if (!checkHostName(hostPath.leaf, "the folder name", kFolderBadName)) {
        return false;
    }
    hostPath.leaf = upperCase(hostPath.leaf);
    lookUpDevice(hostPath.device);
    return true;
}

bool CStorageCommand::checkHostName(const std::string& name, const std::string& what, std::int32_t code)
{
    if (isHostName(name)) {
        return true;
    }
    std::string shown;
    for (const char c : name.substr(0, 64)) {
        shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
    }
    tellHostError("Data exchange command \"" + getName() + "\": " + what + " \"" + shown +
                  "\" is not one name of a folder");
    setErrorCode(code);
    return false;
}

bool CStorageCommand::checkByteValueLength(std::uint32_t valueLength, const char* name)
{
    if (valueLength <= kMaxByteValueLength) {
        return true;
    }
    tellHostError("Data exchange command \"" + getName() + "\": its \"" + name + "\" of " +
                  std::to_string(valueLength) + " bytes is longer than 65535 bytes");
    setErrorCode(kErrorValueTooLong);
    return false;
}

CStorageAnswer* CStorageCommand::makeCallback(std::int32_t request)
{
    std::shared_ptr<CCmdBase> self = weak_from_this().lock();
    if (self == nullptr) {
        notifyDone(17);
        return nullptr;
    }
    return new CStorageAnswer(std::static_pointer_cast<CStorageCommand>(self), request);
}

void CStorageCommand::lookUpDevice(const std::string& name)
{
    SDDI::IDeviceMGR* devices = SDDI::IDeviceMGR::getInstance();
    if (devices == nullptr) {
        notifyDone(kNoDevice);
        return;
    }
    if (CStorageAnswer* callback = makeCallback(kRequestDevice)) {
        devices->getDeviceByName(name.c_str(), callback);
    }
}

void CStorageCommand::takeAnswer(std::int32_t request, SStorageAnswer& answer)
{
    using EKind = SStorageAnswer::EKind;
    if (request == kRequestDevice) {
        m_device = answer.device;
        if (m_device == nullptr) {
            notifyDone(kNoDevice);
        } else if (CStorageAnswer* callback = makeCallback(kRequestCatalog)) {
            m_device->openCatalog(callback);
        }
        return;
    }
    if (request == kRequestCatalog) {
        if (answer.kind == EKind::Error) {
            notifyDone(catalogErrorCode());
        } else if (answer.kind != EKind::Folder || answer.folder.isNull()) {
            notifyDone(missingRootCode());
        } else {
            m_root = answer.folder;
            onCatalog(m_root);
        }
        return;
    }
    onOwnAnswer(request, answer);
}

void CStorageCommand::onOwnAnswer(std::int32_t /*request*/, SStorageAnswer& /*answer*/)
{
}

}  // namespace ADX

#include "ADX/CDesignLoader.h"

#include "ADX/CStorageAnswer.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/ILogicDevice.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>

namespace ADX {

namespace {

constexpr std::int32_t kNoDevice = 20;

}  // namespace

void CDesignLoader::start(const std::string& deviceName, const std::string& folderPath, const std::string& fileName)
{
    auto loader = std::make_shared<CDesignLoader>(deviceName, folderPath, fileName);
    loader->execute();
}

CDesignLoader::CDesignLoader(std::string deviceName, std::string folderPath, std::string fileName)
    : m_deviceName(std::move(deviceName)), m_folderPath(std::move(folderPath)), m_fileName(std::move(fileName))
{
}

bool CDesignLoader::execute()
{
    lookUpDevice(m_deviceName);
    return true;
}

void CDesignLoader::notifyDone(std::int32_t code)
{
    if (code == kNoDevice && !isDone()) {
        TCSI::trace(TCSI::Channel::ADX, TCSI::kError, TCSI::kDefault,
                    "CCmdStoreFile::CDesignLoader::deviceNotificationReceiveDevice: device is null!");
    }
    CStorageCommand::notifyDone(code);
}

void CDesignLoader::onCatalog(const PCC::CCatalogFolderRef& root)
{
    const PCC::CCatalogFolderRef folder = walkFolderPath(root, m_folderPath);
    const PCC::CCatalogNodeRef node =
        folder.isNull() ? PCC::CCatalogNodeRef() : findChildIgnoringCase(folder, upperCase(m_fileName), true);
    if (node.isNull() || node->getNodeName() != m_fileName) {
        notifyDone(0);
        return;
    }
    if (CStorageAnswer* callback = makeCallback(kRequestReader)) {
        getDevice()->openReader(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(node.get())), callback);
    }
}

void CDesignLoader::onOwnAnswer(std::int32_t request, SStorageAnswer& answer)
{
    if (request == kRequestReader && answer.kind == SStorageAnswer::EKind::Reader && !answer.reader.isNull()) {
        sendMsgSWCLoadNewCombination(answer.reader);
    }
    notifyDone(0);
}

}  // namespace ADX

// What a screen implements to use a file browser: which nodes are listed, what was opened, read, written or named, and the screen's requests.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IConstCatalogVisitor.h"
#include "PARI/CParameter.h"

#include <string>

namespace SDDI {
class ILogicDevice;
}

namespace UICUtil {

class CUIStorageDeviceCatalog;

// Runs on the browser's thread, except `getEntryInfo` of nodes whose
// thumbnails are made off that thread. The request operations do nothing
// while no browser is attached (`CUIStorageDeviceCatalog::setCatalogCB`).
class ICatalogCB : public PCC::IConstCatalogVisitor {
public:
    ICatalogCB() = default;
    ICatalogCB(const ICatalogCB&) = delete;
    ICatalogCB& operator=(const ICatalogCB&) = delete;
    ~ICatalogCB() override;

    // A node handed to the client: the browser lets the node accept the callback.
    void visitEntry(const CEntryRef& entry) override = 0;
    void visitFolder(const CFolderRef& folder) override = 0;
    virtual void onCatalogError() {}
    virtual void onCatalogChanged() {}
    virtual void onReaderReceived(const SDDI::CDeviceCatalogReaderRef& /*reader*/, const PCC::CCatalogNodeRef& /*node*/)
    {
    }
    virtual void onWriterReceived(const SDDI::CDeviceCatalogWriterRef& /*writer*/, const PCC::CCatalogNodeRef& /*node*/)
    {
    }
    virtual bool acceptEntry(const PCC::CCatalogEntry& /*entry*/) { return true; }
    virtual bool acceptFolder(const PCC::CCatalogFolder& /*folder*/) { return true; }
    virtual void onFolderOpened(const PCC::CCatalogNodeRef& /*folder*/) {}
    // A counted `VXK_THUMBNAIL` parameter with the entry's thumbnail, or null.
    virtual PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                             const PCC::CCatalogEntry& entry);
    virtual void onUniqueEntryName(const std::string& /*name*/) {}

    // Requests to the attached browser; each sets the node of the request first.
    void openCatalogEntry(const PCC::CCatalogNodeRef& node);
    // False without a browser.
    bool makeUniqueEntryName();
    void changeCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties, bool flag);
    void createCatalogEntry(const std::string& name, const SDDI::CCountedParamSetRef& properties);
    void deleteCatalogEntry(const std::string& name);
    void overwriteCatalogEntry(const PCC::CCatalogNodeRef& node, const SDDI::CCountedParamSetRef& properties);

    const PCC::CCatalogNodeRef& getNode() const { return m_node; }
    void setNode(const PCC::CCatalogNodeRef& node) { m_node = node; }
    CUIStorageDeviceCatalog* getBrowser() const { return m_browser; }
    // Only `CUIStorageDeviceCatalog::setCatalogCB` sets it.
    void setBrowser(CUIStorageDeviceCatalog* browser) { m_browser = browser; }

private:
    PCC::CCatalogNodeRef m_node;
    CUIStorageDeviceCatalog* m_browser{nullptr};
};

}  // namespace UICUtil

// The models and actions the file browser hands to the windows: free space, device state, filter results, folder-name
// lookup, has-entries, go-to-parent and the selected node; open-device, free-space device, filter and delete-all.
#pragma once

#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "UICI/IUIAction.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include "PCC/IConstCatalogVisitor.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UICUtil {

// Every model and action below holds a pointer to its browser, which
// outlives it; they are used on the browser's thread only.

// Free space of a device in percent (0 to 100), cached until reset.
class CUIStorageDeviceCatalog::CModelDeviceFreeSpacePercentage : public UIF::CUIFValueModel {
public:
    // A null device follows the browser's current device.
    CModelDeviceFreeSpacePercentage(CUIStorageDeviceCatalog* browser, SDDI::ILogicDevice* device);

    float value() override;
    float minimum() override { return 0.0f; }
    float maximum() override { return 100.0f; }
    float defaultValue() override { return 0.0f; }
    bool isPressed() override { return value() <= 0.0f; }
    bool isEnabled() override { return !isPressed(); }

    // Forgets the cached percentage and notifies.
    void reset();
    void bindDevice(SDDI::ILogicDevice* device) { m_device = device; }
    SDDI::ILogicDevice* getBoundDevice() const { return m_device; }

private:
    float m_percentage{-1.0f};
    CUIStorageDeviceCatalog* m_browser;
    SDDI::ILogicDevice* m_device;
};

// Shows a device name; selected while the browser holds this very name.
class CUIStorageDeviceCatalog::CModelDeviceState : public UIF::CUIFSimpleTextPresentationModel {
public:
    CModelDeviceState(CUIStorageDeviceCatalog* browser, const char* name);

    bool isSelected() override;
    const char* getName() const { return m_name; }

private:
    const char* m_name;
    CUIStorageDeviceCatalog* m_browser;
};

// How many entries of the current folder match the filter parameter.
class CUIStorageDeviceCatalog::CModelFilterResult : public UIF::CUIFValueModel {
public:
    CModelFilterResult(CUIStorageDeviceCatalog* browser, const PARI::CParameterRef& filter);

    float value() override;
    bool isVisible() override { return value() > 0.0f; }
    bool isEnabled() override { return value() > 0.0f; }

    // Forgets the cached count and notifies.
    void reset();
    const PARI::CParameterRef& getFilter() const { return m_filter; }

private:
    PARI::CParameterRef m_filter;
    std::int32_t m_count{-1};
    CUIStorageDeviceCatalog* m_browser;
};

// Position of the current folder's name (or, in top-level mode, of the
// folder below the root on the way to it) in a list of names; -1 when absent.
class CUIStorageDeviceCatalog::CModelFolderNameLookup : public UIF::CUIFValueModel, public UIF::CUIFModelCB {
public:
    // `names` separated by ","; an empty last piece is dropped.
    CModelFolderNameLookup(CUIStorageDeviceCatalog* browser, const char* names, bool topLevel);
    ~CModelFolderNameLookup() override;

    float value() override;
    float minimum() override { return -1.0f; }
    float maximum() override { return static_cast<float>(m_names.size()); }
    float defaultValue() override { return 0.0f; }
    // Every change of the browser.
    void modelChanged() override { notifyObservers(); }

    const std::vector<std::string>& getNames() const { return m_names; }

private:
    std::vector<std::string> m_names;
    bool m_topLevel;
    CUIStorageDeviceCatalog* m_browser;
};

// Visible and enabled while the browser lists at least one entry.
class CUIStorageDeviceCatalog::CModelHasEntries : public UIF::CUIFDefaultPresentationModel {
public:
    explicit CModelHasEntries(CUIStorageDeviceCatalog* browser);

    bool isVisible() override;
    bool isEnabled() override { return isVisible(); }

private:
    CUIStorageDeviceCatalog* m_browser;
};

// Value: depth of the current folder; visible while it has a parent.
// Setting any value opens the parent.
class CUIStorageDeviceCatalog::CGoToParentFolderModel : public UIF::CUIFValueModel {
public:
    explicit CGoToParentFolderModel(CUIStorageDeviceCatalog* browser);

    float value() override;
    void setValue(float value) override;
    bool isVisible() override;

private:
    CUIStorageDeviceCatalog* m_browser;
};

// Bitmap, text and help page of the node the browser has selected.
class CUIStorageDeviceCatalog::CSelectedNodePresentationModel : public UIF::CUIFDefaultPresentationModel {
public:
    explicit CSelectedNodePresentationModel(CUIStorageDeviceCatalog* browser);

    UIF::IUIFBitmapProvider* bitmapProvider() override;
    UIF::IUIFTextProvider* textProvider() override;
    const char* helpPage() override;

private:
    UIF::CUIFPresentationModel* selectedModel();

    CUIStorageDeviceCatalog* m_browser;
};

class CUIStorageDeviceCatalog::CActionOpenDevice : public UICI::IUIAction {
public:
    CActionOpenDevice(CUIStorageDeviceCatalog* browser, const char* name, const PARI::CParameterRef& start,
                      std::int32_t notify);
    void run(float context) override;

private:
    const char* m_name;
    PARI::CParameterRef m_start;
    std::int32_t m_notify;
    CUIStorageDeviceCatalog* m_browser;
};

class CUIStorageDeviceCatalog::CActionChangeFreeSpaceDevice : public UICI::IUIAction {
public:
    CActionChangeFreeSpaceDevice(CUIStorageDeviceCatalog* browser, const std::string& name);
    void run(float context) override;

private:
    std::string m_name;
    CUIStorageDeviceCatalog* m_browser;
};

class CUIStorageDeviceCatalog::CActionSetFilterProperty : public UICI::IUIAction {
public:
    CActionSetFilterProperty(CUIStorageDeviceCatalog* browser, const PARI::CParameterRef& filter);
    void run(float context) override;

private:
    PARI::CParameterRef m_filter;
    CUIStorageDeviceCatalog* m_browser;
};

class CUIStorageDeviceCatalog::CActionDeleteAllEntries : public UICI::IUIAction {
public:
    explicit CActionDeleteAllEntries(CUIStorageDeviceCatalog* browser);
    void run(float context) override;

private:
    CUIStorageDeviceCatalog* m_browser;
};

// Tells the kind of a node by letting it accept the visitor.
class CUIStorageDeviceCatalog::CCheckCatalogNodeType : public PCC::IConstCatalogVisitor {
public:
    explicit CCheckCatalogNodeType(const PCC::CCatalogNodeRef& node) : m_node(node) {}

    // The node as an entry, or null when it is none (or there is no node).
    CEntryRef getEntry();
    // The node as a folder, or null.
    CFolderRef getFolder();

    void visitEntry(const CEntryRef& entry) override { m_entry = entry; }
    void visitFolder(const CFolderRef& folder) override { m_folder = folder; }

private:
    void check();

    PCC::CCatalogNodeRef m_node;
    CEntryRef m_entry;
    CFolderRef m_folder;
};

}  // namespace UICUtil

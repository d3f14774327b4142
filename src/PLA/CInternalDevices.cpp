/*
 * Creates the internal sewing and embroidery devices, keeps them in m_devices and registers them
 * with a device manager. mount builds the devices in a fixed order and then lets shareLayouts give
 * those of one class a common table, from which a lost catalog list can be rebuilt. registerAll
 * and unregisterAll walk the same list, so mount has to come first. Release runs backwards,
 * because a later device may depend on an earlier one.
 */
#include "PLA/CInternalDevices.h"

#include "PLA/CArchiveBasedDevice.h"
#include "PLA/CFileBasedDevice.h"
#include "PLA/CFlatDevice.h"
#include "PLA/CFolderBasedDevice.h"
#include "PLA/CStorageHandler.h"
#include "PLA/CXMLFileDevice.h"
#include "PLA/IClassClass.h"
#include "FSAI/InterruptedWrites.h"
#include "SDDI/CatalogServices.h"
#include "SDDI/IDeviceMGR.h"
#include "SERI/FileFormat.h"

#include <map>

namespace PLA {

namespace {

constexpr const char* kSewClass = "INTERN_SEW_STITCHES";
constexpr const char* kDesignClass = "INTERN_EBY_DESIGNS";

// The id of each device's own catalog folder, as the shipped child lists
// number them: what a lost top list is made again from.
struct CFolderListId {
    const char* deviceName;
    std::uint16_t listId;
};
// Ids are counted per class, so 2 appears for both class devices. The lookup uses the device name
// alone, so a name may appear only once in the whole table. A changed id would tie a rebuilt
// folder to another folder's list.
constexpr CFolderListId kFolderListIds[] = {
    {kSewClass, 2},
    {"SewAlphabets", 3},
    {"Buttonhole", 4},
    {"Decorative", 5},
    {"Quilt", 6},
    {"Practical", 7},
    {"MyCombination", 8},
    {"PatternFamilies", 9},
    {"Utility", 10},
    {"ZRG", 11},
    {"SrcFeedDogBalanceStitches", 12},
    {"SrcDurationRunStitches", 13},
    {"OverlockStitches", 14},
    {"PTButtonhole", 15},
    {"PTFeedDogBalanceStitches", 16},
    {kDesignClass, 2},
    {"EmbroideryUserDesigns", 3},
    {"EmbroideryTestDesigns", 4},
    {"EbyAlphabets", 5},
    {"Motifs", 6},
    {"MyDesign", 7},
};

// Returns 0 for a device without a row, such as OverlockStitchesFlat; the rebuild skips such
// devices.
std::uint16_t folderListIdOf(const std::string& deviceName)
{
    for (const CFolderListId& row : kFolderListIds) {
        if (deviceName == row.deviceName) {
            return row.listId;
        }
    }
    return 0;
}

}  // namespace

CInternalDevices::CInternalDevices() = default;

CInternalDevices::~CInternalDevices()
{
    // Without a manager the devices are only released. If they were registered, unregisterAll must
    // have been called with the manager before.
    unregisterAll(nullptr);
}

// Decides by the archive name: ".zip" anywhere in it selects the XML-file device in mount. If the
// class is missing, the answer is false and the archive device is used.
bool CInternalDevices::isPracticalXmlFile(const CStorageHandler& handler)
{
    const IClassClass* practical = IClassClass::findClassIn(handler.getClasses(), "Practical");
    return practical != nullptr && practical->getArchiveName().find(".zip") != std::string::npos;
}

void CInternalDevices::add(SDDI::ILogicDeviceProvider* device)
{
    m_devices.emplace_back(device);
}

void CInternalDevices::mount(CStorageHandler& handler)
{
    CStorageHandler* const storage = &handler;
    // Returns the device so that mount can go on configuring it or use it as a source; the list
    // holds the reference.
    const auto sew = [this, storage](const char* name, std::int32_t maxEntries = kNoLimit) {
        auto* device = new CArchiveBasedDevice(kSewClass, name, 2, storage, kSewingRoot, maxEntries);
        add(device);
        return device;
    };
    const auto designs = [this, storage](const char* name, std::int32_t rootListId, const char* path,
                                         const char* suffix = "", std::int32_t maxEntries = kNoLimit) {
        add(new CFileBasedDevice(kDesignClass, name, rootListId, storage, path, suffix, maxEntries));
    };
    // Writes a crash cut short leave their temporaries beside the files.
    for (const char* folder : {"Personal", "EBY_DATA"}) {
        // Done before the devices are created, so no write of theirs can be under way in these
        // folders.
        FSAI::removeInterruptedWrites(folder, true);
    }
    // The devices get bare pointers to the filters, so the members must live longer. The
    // destructor empties m_devices in its body, before any member is destroyed.
    m_personalFilter = SDDI::makeSewFileFilter();
    m_personalBinaryFilter = SDDI::makeSewFileFilter();

    add(new CArchiveBasedDevice(kSewClass, kSewClass, 1, storage, "SEW_DATA", kNoLimit));
    for (const char* name : {"SewAlphabets", "Buttonhole", "Decorative", "Quilt"}) {
        sew(name);
    }
    if (isPracticalXmlFile(handler)) {
        add(new CXMLFileDevice("Practical"));
    } else {
        sew("Practical");
    }
    add(new CFolderBasedDevice("Personal", "Personal", "personal", m_personalFilter.get(), SERI::kFormatXml, storage,
                               96));
    // Works on the same folder as the device above, but in the binary format and without the limit
    // of 96 entries.
    add(new CFolderBasedDevice("PersonalBinary", "Personal", "personal", m_personalBinaryFilter.get(),
                               SERI::kFormatBinary, storage, kNoLimit));
    sew("MyCombination", 80)->setLimitParameterId(kCombinationFoldersParameter);
    for (const char* name : {"PatternFamilies", "Utility", "ZRG"}) {
        sew(name);
    }
    designs(kDesignClass, 1, "EBY_DATA");
    // The root ids form a chain: list 1 holds the class folder with id 2, list 2 holds
    // EmbroideryUserDesigns with id 3, and list 3 holds EbyAlphabets, Motifs and MyDesign.
    designs("EmbroideryUserDesigns", 2, kDesignRoot);
    designs("EbyAlphabets", 3, kUserDesigns);
    designs("Motifs", 3, kUserDesigns);
    designs("MyDesign", 3, kUserDesigns, ".exp", 100);
    designs("EmbroideryTestDesigns", 2, kDesignRoot);
    for (const char* name : {"SrcFeedDogBalanceStitches", "SrcDurationRunStitches"}) {
        sew(name);
    }
    CArchiveBasedDevice* overlock = sew("OverlockStitches");
    // Takes the overlock device as its source, so that one must be created first.
    add(new CFlatDevice(kSewClass, "OverlockStitchesFlat", 2, overlock, kSewingRoot));
    for (const char* name : {"PTButtonhole", "PTFeedDogBalanceStitches"}) {
        sew(name);
    }
    // Comes last, because the tables are made from the finished device list.
    shareLayouts();
}

void CInternalDevices::shareLayouts()
{
    std::map<std::string, std::shared_ptr<CInternalLayout>> layouts;
    std::vector<CInternalStorage*> devices;
    for (const SDDI::ILogicDeviceProviderRef& device : m_devices) {
        if (auto* storage = dynamic_cast<CInternalStorage*>(device.get())) {
            // The first device of a class finds a null pointer here and creates the table; later
            // ones append to it.
            std::shared_ptr<CInternalLayout>& layout = layouts[storage->getClassName()];
            if (layout == nullptr) {
                layout = std::make_shared<CInternalLayout>();
            }
            // SewAlphabets, for example, gives the row with root list 2 and folder id 3.
            layout->push_back(
                CInternalLayoutRow{storage->getName(), storage->getRootListId(), folderListIdOf(storage->getName())});
            devices.push_back(storage);
        } else if (device->getName() == "Practical") {
            // The XML-file device keeps its folder in the sewing lists all the same.
            std::shared_ptr<CInternalLayout>& layout = layouts[kSewClass];
            if (layout == nullptr) {
                layout = std::make_shared<CInternalLayout>();
            }
            // The root list 2 is the one `sew` gives the archive device, so a rebuilt list 2
            // contains Practical with id 7 in both variants.
            layout->push_back(CInternalLayoutRow{"Practical", 2, folderListIdOf("Practical")});
        }
    }
    for (CInternalStorage* device : devices) {
        device->setLayout(layouts[device->getClassName()]);
    }
}

void CInternalDevices::registerAll(SDDI::IDeviceMGR& manager)
{
    for (const SDDI::ILogicDeviceProviderRef& device : m_devices) {
        manager.registerDevice(device.get());
    }
}

void CInternalDevices::unregisterAll(SDDI::IDeviceMGR* manager)
{
    if (manager != nullptr) {
        // All devices are unregistered before the first one is released, so the manager is not
        // left with a device that is already gone.
        for (const SDDI::ILogicDeviceProviderRef& device : m_devices) {
            manager->unregisterDevice(device.get());
        }
    }
    // A flat view keeps a tree of its source: it goes first.
    while (!m_devices.empty()) {
        // Removes from the back, so the flat view goes before its source. Once the list is empty,
        // a further call has nothing left to do.
        m_devices.pop_back();
    }
}

}  // namespace PLA

// The storage and parameter commands of the data exchange on a stand-in link, with storage devices on trees kept in memory.
#include "AdxFormat.h"
#include "CAdxFakeLink.h"
#include "CMemoryNodeFactory.h"

#include "support/MessageThreadsFixture.h"

#include "ADX/ADXEvents.h"
#include "ADX/CADXParamHandler.h"
#include "ADX/CCmdBase.h"
#include "ADX/CService.h"
#include "ADX/CDesignData.h"
#include "ADX/CStorageCommand.h"
#include "BTI/CByteArray.h"
#include "EBYI/CMsgEBYLoadStitchData.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/IChildNodeFactory.h"
#include "SDD/CDeviceMGR.h"
#include "SDD/SDDEvents.h"
#include "TCSI/COutsideDoor.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "SDDI/ILogicDeviceProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using devicetest::entry;
using devicetest::folder;
using devicetest::SPlannedNode;

const std::string kStatusTrue = "Status { Result \"true\" Message 0 }";

// What a code stands for depends on the command: a missing folder gives 17 for DeleteFile but 23
// for RenameFile, and an unknown device gives 20 for both but 25 for StoreFolder.
std::string statusFalse(int code)
{
    return "Status { Result \"false\" Message " + std::to_string(code) + " }";
}

// The reader and the writer of a device that keeps no bytes.
class CNoBytesReader final : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    // Reports success and leaves the object as it was. The using declaration keeps the base's
    // other read overloads visible, which this override would otherwise hide.
    bool read(SERI::IComplexType& /*object*/) override { return true; }
};
class CNoBytesWriter final : public SDDI::CDeviceCatalogWriter {
public:
    using SDDI::CDeviceCatalogWriter::write;
    // Reports success and drops the data, so a store on such a device can be checked by its
    // requests and the names in its tree, not by content.
    bool write(SERI::IComplexType& /*object*/) override { return true; }
};

// A device on a tree in memory: names its requests in `requests`, renames
// entries by property 76, and can keep its answers back until the test
// lets them go.
class CMemoryDevice : public SDDI::ILogicDeviceProvider {
public:
    // The plan describes the tree below the root. The space values are reported as given, so a
    // negative number can play a device without a medium.
    CMemoryDevice(std::string name, std::vector<SPlannedNode> plan, double freeSpace = 1000.0,
                  double totalSpace = 4000.0)
        : m_name(std::move(name)),
          m_root(devicetest::makeTree("\\", std::move(plan))),
          m_free(freeSpace),
          m_total(totalSpace)
    {
    }

    void changeCatalogEntry(const PCC::CCatalogEntryRef& changed, const SDDI::CCountedParamSetRef& properties,
                            bool /*deleteFile*/, SDDI::ILogicDeviceClientCB* cb) override
    {
        // Noted before the outcome is decided, so a change that is refused still shows up among
        // the requests.
        note("changeCatalogEntry " + changed->getNodeName());
        // The return matters: a request gets one answer, either the error or the changed entry.
        if (m_failChanges) {
            cb->logicDeviceError();
            return;
        }
        for (const auto& [id, parameter] : properties->getParameters()) {
            // The name is not stored as a property but renames the node itself, which is how
            // RenameFile takes effect in the tree. Other ids are set as properties.
            if (id == PCC::kPropertyName) {
                changed->setNodeName(parameter->getValue(PARI::kLayerTemp, true)->getString());
            } else {
                changed->setProperty(parameter);
            }
        }
        cb->logicDeviceReceiveEntry(changed);
    }
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override
    {
        note(std::string("createEntry ") + name);
        // The entry is made by the parent's own factory and so appears in that folder at once. The
        // answer is given inside the call, before createEntry returns.
        cb->logicDeviceReceiveEntry(parent->getNodeFactory()->createEntry(name, properties.get()));
    }
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override
    {
        note(std::string("createFolder ") + name);
        cb->logicDeviceReceiveFolder(parent->getNodeFactory()->createFolder(name));
    }
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override
    {
        note(std::string("deleteEntry ") + name);
        // The factory's result decides the answer: a name it cannot remove gives an error. Success
        // carries no node, whereas deleteFolder answers with the parent folder.
        if (parent->getNodeFactory()->removeEntry(name)) {
            cb->logicDeviceSuccess();
        } else {
            cb->logicDeviceError();
        }
    }
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override
    {
        note(std::string("deleteFolder ") + name);
        if (parent->getNodeFactory()->removeFolder(name)) {
            cb->logicDeviceReceiveFolder(parent);
        } else {
            cb->logicDeviceError();
        }
    }
    double getFreeSpace() override { return m_free; }
    double getFreeUserSpace() override { return m_free; }
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override { return m_total; }
    void makeUniqueName(const PCC::CCatalogNodeRef& /*node*/, SDDI::ILogicDeviceClientCB* cb) override
    {
        // Refuses in every case; a command that needed a unique name from this device would fail.
        cb->logicDeviceError();
    }
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override
    {
        note("openCatalog");
        // Keeps the callback and answers nothing until releaseAnswers is called. The callback is a
        // plain pointer, so whoever made the request must stay alive until then.
        if (m_holdAnswers) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_held.push_back(cb);
            return;
        }
        cb->logicDeviceReceiveFolder(m_root);
    }
    // The filter is ignored and the whole tree is given. The request is noted as "openCatalog"
    // too, so the request lists do not tell the two calls apart.
    void openCatalogPF(PARI::IParameterSet* /*filter*/, SDDI::ILogicDeviceClientCB* cb) override { openCatalog(cb); }
    // The memory tree keeps no bytes: a device that takes writes forgets
    // them, and its readers read nothing; any other refuses both.
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override
    {
        // A refused reader is not noted, as the check comes first. openWriter notes its request
        // before the check, which is why a failed store still shows "openWriter".
        if (!m_takesWrites) {
            cb->logicDeviceError();
            return;
        }
        note("openReader " + entry->getNodeName());
        cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CNoBytesReader()));
    }
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override
    {
        note("openWriter " + entry->getNodeName());
        if (m_takesWrites) {
            cb->logicDeviceReceiveWriter(SDDI::CDeviceCatalogWriterRef(new CNoBytesWriter()));
            return;
        }
        cb->logicDeviceError();
    }
    bool isAvailable() override { return true; }

    // These three switches are not guarded by the mutex; set them while no request is under way.
    // None of them can be switched off again.
    void failChanges() { m_failChanges = true; }
    void takeWrites() { m_takesWrites = true; }
    void holdAnswers() { m_holdAnswers = true; }
    // Answers the held catalog requests now, from the calling thread.
    void releaseAnswers()
    {
        std::vector<SDDI::ILogicDeviceClientCB*> held;
        {
            // The list is swapped out under the lock and answered without it. An answer may lead
            // straight to the next request, whose note() takes the same mutex and would lock up if
            // it were still held.
            std::lock_guard<std::mutex> guard(m_mutex);
            held.swap(m_held);
        }
        for (SDDI::ILogicDeviceClientCB* cb : held) {
            cb->logicDeviceReceiveFolder(m_root);
        }
    }
    Lines takeRequests()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines taken;
        // Swapping empties the record, so the next call returns just the requests made in between;
        // tests also call this to discard what is not of interest.
        taken.swap(m_requests);
        return taken;
    }
    // The node at `path` below the root.
    PCC::CCatalogNodeRef nodeAt(const std::string& path) { return m_root->findNode(path); }
    // The names in a folder ("" the root), in the tree's own order.
    Lines namesIn(const std::string& path)
    {
        // Uses the same path walk as the commands. A path that leads to no folder gives an empty
        // list, just like an empty folder, so an empty result does not prove that the folder
        // exists.
        const PCC::CCatalogFolderRef listed = ADX::CStorageCommand::walkFolderPath(m_root, path);
        std::vector<PCC::CCatalogNodeRef> children;
        if (!listed.isNull()) {
            listed->getSortedChildren(-1, true, children);
        }
        return devicetest::namesOf(children);
    }

private:
    void note(const std::string& request)
    {
        // Requests are noted on the thread that makes them, while the test takes them from its
        // own.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_requests.push_back(request);
    }

    std::string m_name;
    // Holds the tree for the life of the device; held-back answers hand out this same root,
    // including changes made in the meantime.
    PCC::CCatalogFolderRef m_root;
    double m_free{0};
    double m_total{0};
    bool m_failChanges{false};
    bool m_holdAnswers{false};
    bool m_takesWrites{false};
    std::mutex m_mutex;
    Lines m_requests;
    // Callbacks still owed an answer; not owned.
    std::vector<SDDI::ILogicDeviceClientCB*> m_held;
};

std::string request(const std::string& name, const std::string& arguments = "")
{
    return hostlink::frameAdx(hostlink::adxRecord(name, arguments));
}

std::string pathRequest(const std::string& name, const std::string& path)
{
    return request(name, hostlink::adxRecord("Path", path));
}

// Two bytes where the parameter and object commands read an integer id. The record is well formed,
// so it is the command that has to refuse the length; it answers 5.
std::string twoByteRecord(const std::string& name)
{
    return hostlink::adxRecord(name, std::string(2, '\x01'));
}

// The service together with a real device manager, so a request takes its whole way from the link
// to the device and back. The devices are memory trees that a test adds itself, and their recorded
// requests show how far a command got.
class AdxStorageCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Installed before the service and the devices, which reach the manager through
        // getInstance(); destroyInstance in TearDown removes it.
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        m_thread = makeOwnerThread("ADX", 20);
        m_service = makeOn<ADX::CService>(m_thread, m_thread, &m_protocol, nullptr);
        m_port = m_protocol.port(4);
        ASSERT_NE(m_port, nullptr);
        runOn(m_thread, [&] { m_service->post(new ADX::evADXStart()); });
        settle();
        // Drops whatever the start sent, so the first ask() returns the reply to its own request.
        // No machine state is queued in this fixture, so there is no acknowledgement to give
        // before commands are served.
        m_port->takeSent();
    }
    void TearDown() override
    {
        // The order counts: devices are taken out of the manager first, then the service goes,
        // then the manager, and the references in m_devices are released last, when nobody can
        // still call a device.
        for (SDDI::ILogicDeviceProviderRef& device : m_devices) {
            SDDI::IDeviceMGR::getInstance()->unregisterDevice(device.get());
        }
        settle();
        destroyOn(m_thread, m_service);
        settle();
        SDDI::IDeviceMGR::destroyInstance();
        m_devices.clear();
        MessageThreadsFixture::TearDown();
    }

    CMemoryDevice& addDevice(CMemoryDevice* device)
    {
        // The vector's reference takes over the new device and keeps it until TearDown, so the
        // returned reference is good for the whole test. settle lets the registration finish
        // before the first request looks the device up.
        m_devices.emplace_back(device);
        SDDI::IDeviceMGR::getInstance()->registerDevice(device);
        settle();
        return *device;
    }
    // Sends one request and answers what the machine sent back.
    Lines ask(const std::string& message)
    {
        // Returns an empty list when no reply came, for instance while a device holds its answer
        // back; a reply that comes later turns up in the next takeSent.
        m_port->hostSends(message);
        settle();
        return adxtest::describeAll(m_port->takeSent());
    }

    OMThread* m_thread{nullptr};
    adxtest::CAdxFakeProtocol m_protocol;
    std::unique_ptr<ADX::CService> m_service;
    adxtest::CAdxFakePort* m_port{nullptr};
    std::vector<SDDI::ILogicDeviceProviderRef> m_devices;
};

TEST(AdxStoragePaths, hostPathsSplitIntoDeviceFolderPathAndLeaf)
{
    struct SCase {
        const char* path;
        const char* device;
        const char* folderPath;
        const char* leaf;
        bool atRoot;
    };
    // In the first row backslashes become slashes, doubled separators shrink to one and the last
    // one goes, giving PC_CARD/Folder/x.exp. The device ends at the first slash, the leaf starts
    // after the last, and the folder path is what lies between. atRoot is true when that middle
    // part is empty, also for a device alone and for a path whose device is empty.
    const SCase cases[] = {
        {"PC_CARD\\\\Folder//x.exp/", "PC_CARD", "Folder", "x.exp", false},
        {"PC_CARD/x.exp", "PC_CARD", "", "x.exp", true},
        {"PC_CARD/A/B/x.exp", "PC_CARD", "A/B", "x.exp", false},
        {"PC_CARD", "PC_CARD", "", "", true},
        {"PC_CARD/", "PC_CARD", "", "", true},
        {"/x.bin", "", "", "x.bin", true},
    };
    for (const SCase& c : cases) {
        const ADX::SHostPath parts = ADX::CStorageCommand::splitHostPath(c.path, true);
        EXPECT_EQ(parts.device, c.device) << c.path;
        EXPECT_EQ(parts.folderPath, c.folderPath) << c.path;
        EXPECT_EQ(parts.leaf, c.leaf) << c.path;
        EXPECT_EQ(parts.atRoot, c.atRoot) << c.path;
    }
    std::string normalised = "PC_CARD\\\\Folder//x.exp/";
    // Works in place on the same text as the first row above, showing the intermediate form that
    // the split starts from.
    ADX::CCmdBase::normalizeHostPath(normalised);
    EXPECT_EQ(normalised, "PC_CARD/Folder/x.exp");
    // Without splitting off a leaf, what follows the device is in rest. A device alone gives "/"
    // with or without a separator behind it, so both spellings mean its root.
    EXPECT_EQ(ADX::CStorageCommand::splitHostPath("PC_CARD", false).rest, "/");
    EXPECT_EQ(ADX::CStorageCommand::splitHostPath("PC_CARD\\", false).rest, "/");
}

TEST(AdxStoragePaths, adjustPathUpperCasesAllButAFirstComponentThatKeepsItsCase)
{
    // "MyDesign" and "Motifs" keep their case as first component when spelled exactly so:
    // "mydesign" is upper-cased like "folder". What follows the first component is upper-cased in
    // each row, so MyDesign/abc.exp becomes MyDesign/ABC.EXP.
    const std::pair<std::string, std::string> cases[] = {
        {"MyDesign/abc.exp", "MyDesign/ABC.EXP"},
        {"folder/abc", "FOLDER/ABC"},
        {"Motifs", "Motifs"},
        {"mydesign/a", "MYDESIGN/A"},
    };
    for (const auto& [path, adjusted] : cases) {
        // adjustPath changes its argument, so it works on a copy and the original is still there
        // for the failure message.
        std::string changed = path;
        ADX::CCmdBase::adjustPath(changed);
        EXPECT_EQ(changed, adjusted) << path;
    }
}

TEST(AdxStoragePaths, hostNamesAreOneNameOfAFolder)
{
    // A name must be a single component: not empty, no separator of either kind, no control
    // character (tab and 0x7f stand for these), neither "." nor "..". Three dots are an ordinary
    // name. The limit is 255 characters; 256 are refused.
    const std::pair<std::string, bool> cases[] = {
        {"x.exp", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"a\tb", false},
        {"a\x7f", false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
        {"...", true},
    };
    for (const auto& [name, accepted] : cases) {
        EXPECT_EQ(ADX::CStorageCommand::isHostName(name), accepted) << name;
    }
}

TEST_F(AdxStorageCommands, getMachineMode_answersTheRunModeAsMachineMode)
{
    // Run mode 6 has a name in the reply; 42 has none and is answered as "Unknown" instead of
    // failing.
    runOn(m_thread, [&] { m_service->setRunMode(6, 0); });
    EXPECT_EQ(ask(request("GetMachineMode")),
              Lines{"MachineMode { Mode \"StitchRegulator\" EbyRunningAllowed \"false\" }"});
    runOn(m_thread, [&] { m_service->setRunMode(42, 0); });
    // The extra record is ignored, so an argument the command does not know does no harm to the
    // reply.
    EXPECT_EQ(ask(request("GetMachineMode", hostlink::adxRecord("Whatever", "x"))),
              Lines{"MachineMode { Mode \"Unknown\" EbyRunningAllowed \"false\" }"});
}

TEST_F(AdxStorageCommands, getDeviceList_namesTheDevicesInOrder_withTheirSpace)
{
    // The fraction of 1500.4 is dropped in the reply, and the -1 of a device without a medium is
    // reported as 0 and not available.
    addDevice(new CMemoryDevice("Card", {}, 1500.4, 8000.0));
    addDevice(new CMemoryDevice("EmbroideryUserDesigns", {}, 700.0, 900.0));
    addDevice(new CMemoryDevice("NoMedium", {}, -1.0, -1.0));
    EXPECT_EQ(ask(request("GetDeviceList")),
              Lines{"DeviceList { "
                    "Device { Name \"Card\" Available \"true\" FreeSpace \"1500\" TotalSpace \"8000\" } "
                    "Device { Name \"EmbroideryUserDesigns\" Available \"false\" FreeSpace \"0\" TotalSpace \"900\" } "
                    "Device { Name \"NoMedium\" Available \"false\" FreeSpace \"0\" TotalSpace \"0\" } }"});
    // "EmbroideryUserDesigns" depends on "MyDesign": without that device it is unavailable with 0
    // free, whatever it reports itself. Now it shows the 300 free of "MyDesign", not its own 700.
    addDevice(new CMemoryDevice("MyDesign", {}, 300.0, 600.0));
    const Lines withMyDesign = ask(request("GetDeviceList"));
    ASSERT_EQ(withMyDesign.size(), 1U);
    EXPECT_NE(withMyDesign[0].find("Name \"EmbroideryUserDesigns\" Available \"true\" FreeSpace \"300\""),
              std::string::npos)
        << withMyDesign[0];
}

TEST_F(AdxStorageCommands, directoryRequest_listsDotThenFoldersThenFiles_inTheCatalogsOrder)
{
    addDevice(
        new CMemoryDevice("PC_CARD", {entry("x.exp"), folder("B", {entry("inner.txt")}), entry("a.txt"), folder("A")}));
    // The plan was x.exp, B, a.txt, A. Folders come ahead of files, but inside each group the
    // order of the plan is kept, B before A and x.exp before a.txt; nothing is sorted by name.
    const std::string rootListing =
        "DirectoryInfo { Directory { Name \".\" ReadOnly \"false\" } "
        "Directory { Name \"B\" ReadOnly \"false\" } "
        "Directory { Name \"A\" ReadOnly \"false\" } "
        "File { Name \"x.exp\" Size \"0\" Type \"design\" ReadOnly \"false\" } "
        "File { Name \"a.txt\" Size \"0\" Type \"unknown\" ReadOnly \"false\" } }";
    for (const char* path : {"PC_CARD", "PC_CARD/", "PC_CARD\\"}) {
        EXPECT_EQ(ask(pathRequest("DirectoryRequest", path)), Lines{rootListing}) << path;
    }
    EXPECT_EQ(ask(pathRequest("DirectoryRequest", "PC_CARD/B")),
              Lines{"DirectoryInfo { Directory { Name \".\" ReadOnly \"false\" } "
                    "File { Name \"inner.txt\" Size \"0\" Type \"unknown\" ReadOnly \"false\" } }"});
    // 17 covers a missing folder, a path that names a file, and a folder in the wrong case: "b"
    // does not find "B", unlike file names in DeleteFile. An unknown device is told apart by 20.
    const std::pair<std::string, int> failures[] = {
        {"PC_CARD/Missing", 17}, {"PC_CARD/x.exp", 17}, {"PC_CARD/b", 17}, {"NOPE", 20}};
    for (const auto& [path, code] : failures) {
        EXPECT_EQ(ask(pathRequest("DirectoryRequest", path)), Lines{statusFalse(code)}) << path;
    }
    // Without a "Path" record the command fails with no code of its own.
    EXPECT_EQ(ask(request("DirectoryRequest")), Lines{statusFalse(0)});
}

TEST_F(AdxStorageCommands, deleteFile_matchesTheNameInAnyCase_inTheFolderThePathNames)
{
    CMemoryDevice& card =
        addDevice(new CMemoryDevice("PC_CARD", {entry("x.exp"), folder("A", {entry("y.exp")}), entry("z.exp")}));
    // The leaf is compared without regard to case, so "X.exp" removes "x.exp". The same request
    // again finds nothing and gives 16.
    EXPECT_EQ(ask(pathRequest("DeleteFile", "PC_CARD/X.exp")), Lines{kStatusTrue});
    EXPECT_EQ(card.namesIn(""), (Lines{"A", "z.exp"}));
    EXPECT_EQ(ask(pathRequest("DeleteFile", "PC_CARD/X.exp")), Lines{statusFalse(16)});
    EXPECT_EQ(ask(pathRequest("DeleteFile", "PC_CARD/A/y.EXP")), Lines{kStatusTrue});
    EXPECT_EQ(card.namesIn("A"), Lines{});
    // A missing folder on the way gives 17, a missing file in an existing folder 16 as above.
    EXPECT_EQ(ask(pathRequest("DeleteFile", "PC_CARD/Missing/z.exp")), Lines{statusFalse(17)});
    EXPECT_EQ(ask(pathRequest("DeleteFile", "NOPE/z.exp")), Lines{statusFalse(20)});
    // Forgets the lookups made so far, so that the check after the loop covers the refused names
    // alone.
    card.takeRequests();
    // No leaf at all, the two dot names, and a control character. "z.exp" and "A" still being
    // there afterwards shows that none of them was taken for a folder or the root.
    for (const char* path : {"PC_CARD", "PC_CARD/..", "PC_CARD/A/.", "PC_CARD/a\x01"}) {
        EXPECT_EQ(ask(pathRequest("DeleteFile", path)), Lines{statusFalse(17)}) << path;
    }
    EXPECT_TRUE(card.takeRequests().empty()) << "bad names are refused before any lookup";
    EXPECT_EQ(card.namesIn(""), (Lines{"A", "z.exp"}));
}

TEST_F(AdxStorageCommands, deleteFolder_onlyOnTheEmbroideryCard_andOnlyAnEmptyFolder)
{
    CMemoryDevice& pc = addDevice(new CMemoryDevice("PC_CARD", {folder("A")}));
    CMemoryDevice& card =
        addDevice(new CMemoryDevice("EBY_PC_CARD", {folder("FULL", {entry("d.exp")}), folder("EMPTY"), entry("F")}));
    // A device other than the embroidery card gives 25 even though folder "A" exists there; an
    // empty device name has a code of its own, 21.
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "PC_CARD/A")), Lines{statusFalse(25)});
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "/A")), Lines{statusFalse(21)});
    EXPECT_TRUE(pc.takeRequests().empty()) << "refused without a lookup";
    // "full" finds "FULL" and is refused with 24 because an entry is in it. "F" exists but is a
    // file, hence 23, and a missing parent folder gives 17.
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "EBY_PC_CARD/full")), Lines{statusFalse(24)});
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "EBY_PC_CARD/F")), Lines{statusFalse(23)});
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "EBY_PC_CARD/Missing/X")), Lines{statusFalse(17)});
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "EBY_PC_CARD/..")), Lines{statusFalse(17)});
    EXPECT_EQ(ask(pathRequest("DeleteFolder", "EBY_PC_CARD/empty")), Lines{kStatusTrue});
    // "F" and the filled folder are untouched; just the empty folder has gone.
    EXPECT_EQ(card.namesIn(""), (Lines{"FULL", "F"}));
}

TEST_F(AdxStorageCommands, fileExist_alwaysAnswersFileExistResult)
{
    addDevice(new CMemoryDevice("PC_CARD", {entry("X.EXP")}));
    // X.EXP lies in the root, not in a folder "A", so it is not found. A missing folder, an
    // unknown device and a bad name give the same "false" instead of an error status, and the path
    // comes back upper-cased after the device.
    EXPECT_EQ(ask(pathRequest("FileExist", "PC_CARD/A/x.exp")),
              Lines{"FileExistResult { FileName \"PC_CARD/A/X.EXP\" FileFound \"false\" }"});
    EXPECT_EQ(ask(pathRequest("FileExist", "NOPE/x.exp")),
              Lines{"FileExistResult { FileName \"NOPE/X.EXP\" FileFound \"false\" }"});
    EXPECT_EQ(ask(pathRequest("FileExist", "PC_CARD/..")),
              Lines{"FileExistResult { FileName \"PC_CARD/..\" FileFound \"false\" }"});
}

TEST_F(AdxStorageCommands, renameFile_givesTheEntryTheUpperCasedName_andRefusesNamesInUse)
{
    CMemoryDevice& card =
        addDevice(new CMemoryDevice("Card", {entry("x.exp"), entry("Other.exp"), folder("A", {entry("in.exp")})}));
    auto rename = [&](const std::string& source, const std::string& destination) {
        return ask(request("RenameFile", hostlink::adxRecord("SourcePath", source) +
                                             hostlink::adxRecord("DestinationName", destination)));
    };
    // The source is found in any case, and the new name is stored upper-cased: "y.exp" becomes
    // "Y.EXP" in the same place of the folder.
    EXPECT_EQ(rename("Card/X.exp", "y.exp"), Lines{kStatusTrue});
    EXPECT_EQ(card.namesIn(""), (Lines{"Y.EXP", "Other.exp", "A"}));
    // The new name is compared in any case with files and folders alike: "other.EXP" meets the
    // file "Other.exp", and "a" on the next line meets the folder "A".
    EXPECT_EQ(rename("Card/y.exp", "other.EXP"), Lines{statusFalse(14)});
    EXPECT_EQ(rename("Card/y.exp", "a"), Lines{statusFalse(14)});
    EXPECT_EQ(rename("Card/gone.exp", "z.exp"), Lines{statusFalse(16)});
    EXPECT_EQ(rename("Card/a/in.exp", "z.exp"), Lines{kStatusTrue}) << "folders go through adjustPath";
    EXPECT_EQ(card.namesIn("A"), Lines{"Z.EXP"});
    // A missing folder gives 23 here, the same code as a name that is not allowed, while an
    // unknown device is 20.
    EXPECT_EQ(rename("Card/B/in.exp", "z.exp"), Lines{statusFalse(23)});
    EXPECT_EQ(rename("NOPE/x.exp", "z.exp"), Lines{statusFalse(20)});
    card.takeRequests();
    // A new name may not lead out of the folder. Each of these is refused before a device is
    // asked, as the empty request list below shows.
    for (const char* destination : {"../../z", "a/b", ".", "", "a\\b", "x\ny"}) {
        EXPECT_EQ(rename("Card/Y.EXP", destination), Lines{statusFalse(23)}) << destination;
    }
    EXPECT_EQ(rename("Card/..", "z"), Lines{statusFalse(23)});
    EXPECT_TRUE(card.takeRequests().empty());
    EXPECT_EQ(card.namesIn(""), (Lines{"Y.EXP", "Other.exp", "A"}));
    // From here on the device refuses changes. The request gets as far as the device, and its
    // error is answered as 15.
    card.failChanges();
    EXPECT_EQ(rename("Card/Y.EXP", "w"), Lines{statusFalse(15)});
    // A request without "SourcePath" fails with code 0, like a listing without a path.
    EXPECT_EQ(ask(request("RenameFile", hostlink::adxRecord("DestinationName", "w"))), Lines{statusFalse(0)});
}

TEST_F(AdxStorageCommands, aDeviceAnswerAfterTheTimeout_isTakenHarmlessly_andTheNextCommandIsServed)
{
    CMemoryDevice& card = addDevice(new CMemoryDevice("Card", {entry("x.exp")}));
    // The catalog answer stays out, so the delete can neither finish nor fail until the time-out.
    card.holdAnswers();
    EXPECT_TRUE(ask(pathRequest("DeleteFile", "Card/x.exp")).empty());
    advance(10000);
    // Served although the delete's request is still out, and it takes the delete's place as
    // current command.
    EXPECT_TRUE(ask(request("GetMachineMode")).size() == 1);
    card.releaseAnswers();
    settle();
    EXPECT_TRUE(m_port->takeSent().empty()) << "a late completion is no reply";
    // The late catalog lets the delete run on to its end. A host that got no reply therefore
    // cannot conclude that nothing was changed.
    EXPECT_EQ(card.namesIn(""), Lines{}) << "the request the device took is carried out";
}

// A host that sends storage commands faster than the storage thread takes
// them: the service drops those that come while a command runs, but the
// requests of the ones it starts pile up; they stop at the pools' reserve
// and are answered as failed (no device, 20).
TEST_F(AdxStorageCommands, aBurstFasterThanTheStorageAnswers_leavesThePoolsReserve_andIsAnswered)
{
    addDevice(new CMemoryDevice("Card", {entry("x.exp")}));
    // The pool behind the lookups by device name that a storage command begins with; its free
    // count shows how many requests are waiting.
    MMU::CUntypedMemPool& lookups = SDD::evSDDgetDeviceByName::getClassPool();
    OMOSEventFlag& release = makeFlag();
    // Blocks the manager's thread, so lookups are posted but not taken and their memory stays in
    // use until the release.
    postTo(SDDI::IDeviceMGR::getInstance()->getThread(), [&release] { release.wait(); });
    settle();

    ::testing::internal::CaptureStdout();
    // The first message starts a lookup, the second arrives while that command runs and is
    // dropped, the third starts the next, and so on. About every second message thus takes one
    // block, until the reserve is reached and a lookup is refused.
    for (int i = 0; i < 200; ++i) {
        m_port->hostSends(pathRequest("DirectoryRequest", "Card"));
        settle();
    }
    // Taken before the release, while no lookup can have been answered. The replies up to here are
    // therefore the refusals, and each must say 20.
    const Lines refused = adxtest::describeAll(m_port->takeSent());
    // Refusing has to stop at the reserve, so that memory is left for senders that do not come
    // through the door.
    EXPECT_GE(lookups.getFreeCount(), TCSI::COutsideDoor::reserveOf(lookups));
    release.signal();
    settle();
    const std::string console = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("SDD/Error/Default> Storage request refused: pool evSDDgetDeviceByName has no room"),
              std::string::npos)
        << console;
    EXPECT_FALSE(refused.empty());
    for (const std::string& reply : refused) {
        EXPECT_EQ(reply, statusFalse(20));
    }
    // The pool never ran dry, and the next check shows that every block came back, those of the
    // abandoned commands included.
    EXPECT_FALSE(lookups.wasEmptyReported());
    EXPECT_EQ(lookups.getFreeCount(), lookups.getCount());

    // Throws away what the release may still have sent, so that the listing below is the answer to
    // its own request.
    m_port->takeSent();
    const Lines listing = ask(pathRequest("DirectoryRequest", "Card"));
    ASSERT_EQ(listing.size(), 1U);
    EXPECT_EQ(listing.front().rfind("DirectoryInfo", 0), 0U) << listing.front();
}

TEST_F(AdxStorageCommands, parameterCommands_refuseBadIdsAndActions)
{
    // 65536 + 475 would become 475 if it were cut to 16 bits, so it must be refused with 5 and not
    // reach that parameter. A change without an "Id" has nothing to change and is answered "true".
    // An action other than those known gives 1. The last row is accepted and leaves 475 listened
    // to, which the code below relies on.
    const std::pair<std::string, Lines> cases[] = {
        {request("ChangeParameter", twoByteRecord("Id") + hostlink::adxRecord("Value", "1")), {statusFalse(5)}},
        {request("ChangeParameter", hostlink::adxRecord("Value", "1")), {kStatusTrue}},
        {request("ChangeParameter", hostlink::adxIntRecord("Id", 65536 + 475) + hostlink::adxRecord("Value", "1")),
         {statusFalse(5)}},
        {request("ParameterRequest",
                 hostlink::adxIntRecord("ParameterId", 475) + hostlink::adxRecord("Action", "watch")),
         {statusFalse(1)}},
        {request("ParameterRequest", twoByteRecord("ParameterId") + hostlink::adxRecord("Action", "notify")),
         {statusFalse(5)}},
        {request("ParameterRequest",
                 hostlink::adxIntRecord("ParameterId", 65536 + 475) + hostlink::adxRecord("Action", "notify")),
         {statusFalse(5)}},
        {request("ParameterRequest",
                 hostlink::adxIntRecord("ParameterId", 475) + hostlink::adxRecord("Action", "notify")),
         {kStatusTrue}},
    };
    for (const auto& [message, reply] : cases) {
        EXPECT_EQ(ask(message), reply) << hostlink::describeAdx(message)->tree;
    }
    bool listening = false;
    // Asks the handler itself on the service's thread: "true" in the reply alone would not show
    // that the listening was set up.
    runOn(m_thread, [&] { listening = m_service->getParamHandler().isListening(475); });
    EXPECT_TRUE(listening);
    // The counterpart of the last row above; afterwards the handler must have forgotten 475.
    EXPECT_EQ(ask(request("ParameterRequest",
                          hostlink::adxIntRecord("ParameterId", 475) + hostlink::adxRecord("Action", "remove"))),
              Lines{kStatusTrue});
    runOn(m_thread, [&] { listening = m_service->getParamHandler().isListening(475); });
    EXPECT_FALSE(listening);
}

// "ChangeParameter" answers "true" only when the owner took the value; a
// value that does not fit the parameter (no whole number, no finite number,
// beyond the range) answers 6, an id nobody owns 8, and the value stays.
TEST_F(AdxStorageCommands, changeParameter_answersTrueOnlyForAValueTheOwnerTakes)
{
    constexpr std::int32_t kStitches = 475;  // long, 0..2^28-1
    constexpr std::int32_t kScale = 3;       // float
    constexpr std::int32_t kChange = 20;     // bool
    OMThread* owner = makeOwnerThread("OWN");
    std::unique_ptr<PARI::CPublicParamSetPacker> published;
    // Built and published on the owner's thread, so that changes asked for by the service are
    // decided there, as with a real owner.
    runOn(owner, [&] {
        published = std::make_unique<PARI::CPublicParamSetPacker>("TST");
        auto& set = published->getPacker().getSet();
        set.insertParameter(PARI::CParameterRef(new PARI::CParameter(kStitches, new PARI::CVariant(std::int32_t{7}))));
        set.insertParameter(PARI::CParameterRef(new PARI::CParameter(kScale, new PARI::CVariant(1.0F))));
        set.insertParameter(PARI::CParameterRef(new PARI::CParameter(kChange, new PARI::CVariant(false))));
        published->loadAndPublish();
    });
    settle();
    auto change = [&](std::int32_t id, const std::string& value) {
        return ask(request("ChangeParameter", hostlink::adxIntRecord("Id", id) + hostlink::adxRecord("Value", value)));
    };
    // Reads the published value, not the reply, so a value taken in spite of an error code would
    // be noticed.
    auto current = [](std::int32_t id) { return PARI::getParameter(id)->getValue()->toString(); };
    struct SCase {
        std::int32_t id;
        const char* value;
        int code;  // 0: taken
        const char* after;
    };
    // The rows build on each other: "after" is the value left by the last accepted row. 268435456
    // is 2^28, one beyond the range, and 2147483648 no longer fits 32 bits with sign. Blanks
    // around a number are allowed, letters behind it are not. 1e300 is a finite double but too
    // large for a float. A bool takes "true" and shows 1, while "2" is refused.
    const SCase cases[] = {
        {kStitches, "", 6, "7 "},
        {kStitches, "12abc", 6, "7 "},
        {kStitches, "-1", 6, "7 "},
        {kStitches, "268435456", 6, "7 "},
        {kStitches, "2147483648", 6, "7 "},
        {kStitches, " 12 ", 0, "12 "},
        {kScale, "nan", 6, "1.000000e+00 "},
        {kScale, "1e300", 6, "1.000000e+00 "},
        {kScale, "", 6, "1.000000e+00 "},
        {kScale, "2.5", 0, "2.500000e+00 "},
        {kChange, "2", 6, "0 "},
        {kChange, "true", 0, "1 "},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(change(c.id, c.value), Lines{c.code == 0 ? kStatusTrue : statusFalse(c.code)})
            << c.id << " \"" << c.value << "\"";
        EXPECT_EQ(current(c.id), c.after) << c.id << " \"" << c.value << "\"";
    }
    EXPECT_EQ(change(22, "1"), Lines{statusFalse(8)}) << "SEW_COMBINATION_REPEAT_COUNT has no owner here";
    destroyOn(owner, published);
    settle();
    // The value table is shared through getInstance and outlives the fixture, so its values are
    // released here and do not leak into later tests.
    PARI::CCurrentValueTable::getInstance().releaseAll();
}

TEST_F(AdxStorageCommands, storeFolder_makesAFolderOnTheEmbroideryCardOnly_withItsIcon)
{
    CMemoryDevice& pc = addDevice(new CMemoryDevice("PC_CARD", {}));
    CMemoryDevice& card = addDevice(new CMemoryDevice("EBY_PC_CARD", {folder("OLD"), entry("FILE")}));
    // An empty bitmap leaves the record out altogether instead of sending an empty one, which
    // would be a different request.
    auto store = [&](const std::string& path, const std::string& bitmap) {
        return ask(request("StoreFolder", hostlink::adxRecord("Path", path) +
                                              (bitmap.empty() ? "" : hostlink::adxRecord("Bitmap", bitmap))));
    };
    EXPECT_EQ(store("PC_CARD/x", ""), Lines{statusFalse(25)});
    EXPECT_TRUE(pc.takeRequests().empty()) << "refused without a lookup";
    // The folder name is stored upper-cased, "new" as "NEW", behind the existing nodes.
    EXPECT_EQ(store("EBY_PC_CARD/new", "icon"), Lines{kStatusTrue});
    EXPECT_EQ(card.namesIn(""), (Lines{"OLD", "FILE", "NEW"}));
    const PCC::CCatalogNodeRef made = card.nodeAt("NEW");
    ASSERT_FALSE(made.isNull());
    ASSERT_TRUE(made->hasProperty(PCC::kPropertyThumbnail));
    // The icon is kept as the raw bytes of the "Bitmap" record in the thumbnail property. The
    // comparison uses the stored size, so bytes added or lost would show.
    const BTI::CByteArray& icon =
        made->getProperty(PCC::kPropertyThumbnail)->getValue(PARI::kLayerTemp, true)->getByteArray();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon.getData()), icon.getSize()), "icon");
    card.takeRequests();
    // "old" finds "OLD". Storing an existing folder counts as success and creates no second one.
    EXPECT_EQ(store("EBY_PC_CARD/old", "again"), Lines{kStatusTrue});
    EXPECT_EQ(card.takeRequests(), Lines{"openCatalog"}) << "an existing folder is only given its icon";
    EXPECT_TRUE(card.nodeAt("OLD")->hasProperty(PCC::kPropertyThumbnail));
    EXPECT_EQ(store("EBY_PC_CARD/Missing/x", ""), Lines{statusFalse(17)});
    EXPECT_EQ(store("/x", ""), Lines{statusFalse(21)});
    // The device name is compared before a lookup, so a device that does not exist gets the same
    // 25 as one that is not the embroidery card. Other commands answer 20 for it.
    EXPECT_EQ(store("NOPE/x", ""), Lines{statusFalse(25)});
    for (const char* path : {"EBY_PC_CARD/..", "EBY_PC_CARD/.", "EBY_PC_CARD/a\x02"}) {
        EXPECT_EQ(store(path, ""), Lines{statusFalse(17)}) << path;
    }
    // A bitmap of 65536 bytes is too large and gives 10. The check of the names below shows that
    // no folder "BIG" was made before the refusal.
    EXPECT_EQ(store("EBY_PC_CARD/big", std::string(65536, 'b')), Lines{statusFalse(10)});
    EXPECT_EQ(card.namesIn(""), (Lines{"OLD", "FILE", "NEW"}));
}

TEST_F(AdxStorageCommands, loadIcon_answersTheEntrysIconAsItIsStored)
{
    // The size is given because an icon is bytes, not text.
    const BTI::CByteArray icon("\x89PNG", 4);
    addDevice(new CMemoryDevice(
        "Card", {entry("A.EXP", {{PCC::kPropertyThumbnail, PARI::CParameterRef(new PARI::CParameter(
                                                               PCC::kPropertyThumbnail, new PARI::CVariant(icon)))}}),
                 entry("B.EXP")}));
    const Lines reply = ask(pathRequest("LoadIcon", "Card/a.exp"));
    ASSERT_EQ(reply.size(), 1U);
    // Compares the beginning alone: the icon follows inside "DesignInfo". The entry is "A.EXP", so
    // "a.exp" was matched in any case.
    EXPECT_EQ(reply[0].rfind("LoadResult { Valid \"true\" DesignInfo ", 0), 0U) << reply[0];
    // The three failures are told apart: an entry without an icon 18, no such entry 16, no such
    // folder 17.
    EXPECT_EQ(ask(pathRequest("LoadIcon", "Card/B.exp")), Lines{statusFalse(18)});
    EXPECT_EQ(ask(pathRequest("LoadIcon", "Card/C.exp")), Lines{statusFalse(16)});
    EXPECT_EQ(ask(pathRequest("LoadIcon", "Card/X/a.exp")), Lines{statusFalse(17)});
}

// A streamed reply split into its head (as a record tree) and the bytes after it.
std::pair<std::string, std::string> splitStreamed(const std::string& message)
{
    // Skips the 8 bytes of the frame; the head is framed anew below so that describeAdx can read
    // it.
    const std::string body = message.substr(8);
    // Four bytes, lowest first. Each goes through uint8_t before it is widened, since a plain char
    // of 0x80 or more could be negative and would spoil the upper bits.
    const auto le32 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<std::uint8_t>(body[at])) |
               static_cast<std::size_t>(static_cast<std::uint8_t>(body[at + 1])) << 8 |
               static_cast<std::size_t>(static_cast<std::uint8_t>(body[at + 2])) << 16 |
               static_cast<std::size_t>(static_cast<std::uint8_t>(body[at + 3])) << 24;
    };
    // A record is a name length, the name, a payload length and the payload. For "LoadResult" with
    // 10 letters the second length stands at 4 + 10 = 14, and with a payload of n bytes the head
    // ends at 8 + 10 + n. The 8 there is the two length fields.
    const std::size_t nameLength = le32(0);
    const std::size_t headLength = 8 + nameLength + le32(4 + nameLength);
    return {hostlink::describeAdx(hostlink::frameAdx(body.substr(0, headLength)))->tree, body.substr(headLength)};
}

TEST_F(AdxStorageCommands, loadObject_writesTheFoldersEntriesWithTheirProperties_andStoreObjectTakesThemBack)
{
    CMemoryDevice& card = addDevice(
        new CMemoryDevice("Card", {folder("OBJ", {entry("one", {{475, devicetest::longParameter(475, 7)}}),
                                                  entry("two", {{588, devicetest::stringParameter(588, "text")}})}),
                                   entry("FLAT")}));
    // Returns the messages as raw bytes, because a successful reply carries text behind its record
    // and has to be split first.
    auto load = [&](const std::string& arguments) {
        m_port->hostSends(request("LoadObject", arguments));
        settle();
        return m_port->takeSent();
    };
    const std::vector<std::string> loaded =
        load(hostlink::adxRecord("ClassName", "Card") + hostlink::adxRecord("ObjectName", "OBJ"));
    ASSERT_EQ(loaded.size(), 1U);
    const auto [head, text] = splitStreamed(loaded[0]);
    EXPECT_EQ(head, "LoadResult { Valid \"true\" }");
    EXPECT_EQ(text.rfind("<OBJECT>\r\n<SRC_INFO ID=\"", 0), 0U) << text;
    // The items need not follow the plan, where "one" stands before "two"; the cut made further
    // down depends on this order.
    EXPECT_LT(text.find("<DataItem name=\"two\">"), text.find("<DataItem name=\"one\">")) << text;
    EXPECT_NE(text.find("</OBJECT>\r\n"), std::string::npos);

    auto store = [&](const std::string& objectText) {
        // The object text is not a record of its own: it follows the "StoreObject" record
        // directly, inside the same frame, the way the loaded text followed "LoadResult".
        return ask(hostlink::frameAdx(hostlink::adxRecord("StoreObject", hostlink::adxRecord("ClassName", "Card") +
                                                                             hostlink::adxRecord("ObjectName", "OBJ")) +
                                      objectText));
    };
    // What was loaded can be stored unchanged, and both the number and the text keep their values.
    EXPECT_EQ(store(text), Lines{kStatusTrue});
    EXPECT_EQ(card.nodeAt("OBJ/one")->getProperty(475)->getValue(PARI::kLayerTemp, true)->getLong(), 7);
    EXPECT_EQ(card.nodeAt("OBJ/two")->getProperty(588)->getValue(PARI::kLayerTemp, true)->getString(), "text");
    std::string changed = text;
    // Both places are found before either is changed. The replacements are as long as what they
    // replace, 6 characters with the quotes and 2 with the blank, so the offsets stay right in
    // whatever order they are made.
    const std::size_t value = changed.find("7 ");
    const std::size_t word = changed.find("\"text\"");
    ASSERT_NE(value, std::string::npos) << changed;
    ASSERT_NE(word, std::string::npos) << changed;
    changed.replace(word, 6, "\"word\"");
    changed.replace(value, 2, "9 ");
    EXPECT_EQ(store(changed), Lines{kStatusTrue});
    EXPECT_EQ(card.nodeAt("OBJ/one")->getProperty(475)->getValue(PARI::kLayerTemp, true)->getLong(), 9);
    EXPECT_EQ(card.nodeAt("OBJ/two")->getProperty(588)->getValue(PARI::kLayerTemp, true)->getString(), "word");
    // "two" stands before "one", so the cut removes both items and the closing tag. The shortened
    // text is still accepted and changes no property.
    std::string withoutTwo = text.substr(0, text.find("<DataItem name=\"two\">"));
    EXPECT_EQ(store(withoutTwo), Lines{kStatusTrue}) << "an entry without an item keeps its properties";
    EXPECT_EQ(card.nodeAt("OBJ/two")->getProperty(588)->getValue(PARI::kLayerTemp, true)->getString(), "word");

    card.takeRequests();
    // An id of the wrong length is refused with 5 on the spot, before the device is asked.
    EXPECT_EQ(adxtest::describeAll(load(hostlink::adxRecord("ClassName", "Card") + twoByteRecord("ObjectId"))),
              Lines{statusFalse(5)});
    EXPECT_TRUE(card.takeRequests().empty()) << "refused without a lookup";
    // An unknown object, an entry that is a file and not a folder, and an empty name are the same
    // to the host: 7. StoreObject below answers the file alike.
    for (const char* name : {"NONE", "FLAT", ""}) {
        EXPECT_EQ(adxtest::describeAll(
                      load(hostlink::adxRecord("ClassName", "Card") + hostlink::adxRecord("ObjectName", name))),
                  Lines{statusFalse(7)})
            << name;
    }
    EXPECT_EQ(
        ask(hostlink::frameAdx(hostlink::adxRecord(
            "StoreObject", hostlink::adxRecord("ClassName", "Card") + hostlink::adxRecord("ObjectName", "FLAT")))),
        Lines{statusFalse(7)});
}

TEST_F(AdxStorageCommands, storeFile_refusesReadOnlyFoldersAndNamesInUse_andAFailedStoreLeavesNoEntry)
{
    CMemoryDevice& card =
        addDevice(new CMemoryDevice("Card", {folder("LOCKED", {}), entry("Taken.exp"), folder("OPEN", {})}));
    // Set directly on the node; the store must be stopped by this mark, as the device itself would
    // let the entry be created.
    card.nodeAt("LOCKED")->setReadOnly(true);
    auto store = [&](const std::string& arguments) {
        // The content stands behind the record and belongs to no field; here it is the word
        // "bytes".
        return ask(hostlink::frameAdx(hostlink::adxRecord("StoreFile", arguments) + "bytes"));
    };
    EXPECT_EQ(store(hostlink::adxRecord("Path", "Card/LOCKED/x.bin")), Lines{statusFalse(13)});
    // "taken.EXP" meets "Taken.exp", so an existing file is neither replaced nor doubled under
    // another spelling.
    EXPECT_EQ(store(hostlink::adxRecord("Path", "Card/taken.EXP")), Lines{statusFalse(14)});
    card.takeRequests();
    // The device has not been told to take writes, so creating the entry works and opening the
    // writer fails. The host gets 17.
    EXPECT_EQ(store(hostlink::adxRecord("Path", "Card/OPEN/new.bin") + hostlink::adxRecord("Bitmap", "icon")),
              Lines{statusFalse(17)});
    // The entry exists before its writer is asked for, so a failure there has to be followed by
    // the delete; otherwise an empty NEW.BIN would stay behind.
    EXPECT_EQ(card.takeRequests(),
              (Lines{"openCatalog", "createEntry NEW.BIN", "openWriter NEW.BIN", "deleteEntry NEW.BIN"}));
    EXPECT_EQ(card.namesIn("OPEN"), Lines{});
    // The design information has the same bound as a folder's bitmap, 65536 bytes being too many.
    // It is checked before the device is asked.
    EXPECT_EQ(store(hostlink::adxRecord("Path", "Card/OPEN/big.bin") +
                    hostlink::adxRecord("DesignInfo", std::string(65536, 'i'))),
              Lines{statusFalse(10)});
    // No receiver for stitch data exists in this test, so nobody reads the design and the answer
    // is 25, the same as for a design released unread.
    EXPECT_EQ(store(hostlink::adxRecord("Path", "Card/OPEN/s.exp") + hostlink::adxRecord("Action", "stitchout")),
              Lines{statusFalse(25)});
    EXPECT_TRUE(card.takeRequests().empty());
}

// The embroidery as far as a stitch-out goes: takes the design and reads it,
// or lets it go unread.
class CStitchOutTaker : public EBYI::CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataReceiver {
public:
    explicit CStitchOutTaker(bool reads) : m_reads(reads) {}
    void onMsgEBYLoadStitchData(const EBYI::CMsgEBYLoadStitchData& message) override
    {
        // The text grows with what the message really holds, so one string shows the name, the
        // design information and the bytes: "s.exp info colours read stitches".
        std::string taken = message.getEntry()->getNodeName();
        const PARI::CParameterRef info = message.getEntry()->getProperty(PCC::kPropertyColorInformation);
        if (!info.isNull()) {
            const BTI::CByteArray bytes = info->getValue(PARI::kLayerTemp, true)->getByteArray();
            taken += " info " + std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
        }
        if (m_reads) {
            // The reading itself pulls the design's bytes out of the host's message. It happens on
            // the embroidery's thread, and the host is answered after it.
            ADX::CDesignData design;
            const bool read = message.getReader()->read(design);
            taken += " read " + std::string(read ? "" : "failed ") + design.getBytes();
            // A second read reports nothing more.
            message.getReader()->read(design);
        }
        // The message arrives on the embroidery's thread, while take() is called from the test's.
        std::lock_guard<std::mutex> guard(m_mutex);
        m_taken.push_back(taken);
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // The result is built before the guard is released, so the list is moved out under the
        // lock.
        return std::move(m_taken);
    }

private:
    bool m_reads;
    std::mutex m_mutex;
    Lines m_taken;
};

TEST_F(AdxStorageCommands, stitchOut_answersOnceTheEmbroideryReadTheDesign_and25WhenItIsReleasedUnread)
{
    CMemoryDevice& card = addDevice(new CMemoryDevice("Card", {folder("OPEN", {})}));
    auto stitchOut = [&](const std::string& arguments, const std::string& bytes) {
        return ask(hostlink::frameAdx(
            hostlink::adxRecord("StoreFile", arguments + hostlink::adxRecord("Action", "stitchout")) + bytes));
    };
    // Taken before the first stitch-out as the reference. If part of a design were left in the
    // link, the next request would be read from the middle of it and the answer would differ.
    const Lines machineMode = ask(request("GetMachineMode"));
    ASSERT_EQ(machineMode.size(), 1U);

    OMThread* embroidery = makeOwnerThread("EBY", 20);
    struct SCase {
        bool reads;
        Lines reply;
        Lines taken;
    };
    // With a reader that reads, the answer is "true". In the second case the message is dropped
    // with the design unread; the command notices that and answers 25 instead of running into its
    // time-out. The name arrives as the host wrote it, not upper-cased as for a stored file.
    const SCase cases[] = {
        {true, Lines{kStatusTrue}, Lines{"s.exp info colours read stitches"}},
        {false, Lines{statusFalse(25)}, Lines{"s.exp info colours"}},
    };
    for (const SCase& c : cases) {
        // One taker per case, made and destroyed on the embroidery's thread, so that just one
        // receiver is there for each stitch-out.
        std::unique_ptr<CStitchOutTaker> taker = makeOn<CStitchOutTaker>(embroidery, c.reads);
        EXPECT_EQ(
            stitchOut(hostlink::adxRecord("Path", "Card/OPEN/s.exp") + hostlink::adxRecord("DesignInfo", "colours"),
                      "stitches"),
            c.reply)
            << c.reads;
        EXPECT_EQ(taker->take(), c.taken) << c.reads;
        // The next request is read from the right place.
        EXPECT_EQ(ask(request("GetMachineMode")), machineMode) << c.reads;
        destroyOn(embroidery, taker);
    }
    EXPECT_EQ(card.namesIn("OPEN"), Lines{}) << "a stitch-out stores nothing";
    EXPECT_TRUE(card.takeRequests().empty()) << "nor asks a device";
}

// The sewing controller as far as a stored combination goes: counts the readers it was given.
class CCombinationTaker : public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver {
public:
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // A message without a reader does not count, so 1 means that the stored entry was also
        // opened for reading.
        m_taken += message.getReader().isNull() ? 0 : 1;
    }
    int take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Returns the count and sets it back to 0 in one step under the lock, so each check sees
        // the messages since the one before.
        return std::exchange(m_taken, 0);
    }

private:
    std::mutex m_mutex;
    int m_taken{0};
};

TEST_F(AdxStorageCommands, storeFile_ofSewingData_handsTheStoredEntryToTheSewingControllerAsCombination)
{
    CMemoryDevice& card = addDevice(new CMemoryDevice("Card", {folder("A", {}), folder("B", {})}));
    CMemoryDevice& binary = addDevice(new CMemoryDevice("PersonalBinary", {folder("A", {})}));
    CMemoryDevice& personal = addDevice(new CMemoryDevice("Personal", {folder("A", {entry("P.USD")})}));
    // Without this the writer would be refused and the store would end in an error before anything
    // is handed on.
    for (CMemoryDevice* device : {&card, &binary, &personal}) {
        device->takeWrites();
    }
    OMThread* sewing = makeOwnerThread("SWC", 20);
    std::unique_ptr<CCombinationTaker> taker = makeOn<CCombinationTaker>(sewing);
    auto store = [&](const std::string& path) {
        return ask(hostlink::frameAdx(hostlink::adxRecord("StoreFile", hostlink::adxRecord("Path", path)) + "sd"));
    };

    EXPECT_EQ(store("Card/A/x.usd"), Lines{kStatusTrue});
    settle();
    EXPECT_EQ(card.namesIn("A"), Lines{"X.USD"});
    EXPECT_EQ(taker->take(), 1);
    // The first three requests store the file. The second "openCatalog" and "openReader" are the
    // loading that follows: the entry is looked up anew on the device, not passed on from the
    // store.
    EXPECT_EQ(card.takeRequests(),
              (Lines{"openCatalog", "createEntry X.USD", "openWriter X.USD", "openCatalog", "openReader X.USD"}));

    struct SCase {
        const char* path;
        const char* why;
    };
    // The ending must be "usd" after the last dot: "xusd" has no dot and "x.usd.bin" ends in
    // "bin". Both are stored normally and answered "true"; just the hand-over is left out.
    const SCase notSewingData[] = {
        {"Card/B/xusd", "a name without \".\""},
        {"Card/B/x.usd.bin", "another extension"},
    };
    for (const SCase& c : notSewingData) {
        EXPECT_EQ(store(c.path), Lines{kStatusTrue}) << c.why;
        settle();
        EXPECT_EQ(taker->take(), 0) << c.why;
    }

    // Stored on "PersonalBinary", it is loaded from "Personal".
    EXPECT_EQ(store("PersonalBinary/A/p.usd"), Lines{kStatusTrue});
    settle();
    EXPECT_EQ(taker->take(), 1);
    // "Personal" is asked to find and read P.USD, which the plan already put there, and is given
    // no create or write. The store itself went to "PersonalBinary".
    EXPECT_EQ(personal.takeRequests(), (Lines{"openCatalog", "openReader P.USD"}));
    // The receiver is destroyed on the thread it was made on, while that thread is still running.
    destroyOn(sewing, taker);
}

}  // namespace

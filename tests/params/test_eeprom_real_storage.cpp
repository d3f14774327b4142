// The EEPROM archive on the storage subsystem's own EEPROM device and file access, across restarts.
#include "ParamMsgFixture.h"
#include "support/FileBytes.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAI/IEepromDevice.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PARI/CParamSetPacker.h"
#include "PARI/CParameterEEPromArchive.h"
#include "PARI/CRwParamSet.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CSimulatedIicDevice.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CObj2ByteStream.h"
#include "TCSI/ModuleChannels.h"
#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"
#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace paramstest {
namespace {

namespace fs = std::filesystem;

using PARI::CParameter;
using PARI::CParameterEEPromArchive;
using PARI::CParameterRef;
using PARI::CVariant;

// A program folder with its "AppData", the EEPROM chip's file in it and its
// settings-store mirror; `start` installs the storage singletons as the
// program does, `stop` removes them as its shut-down does.
class CMachineFolder {
public:
    // The folder name joins the process id and a per-process counter, so parallel test programs
    // and successive fixtures each get a folder of their own. The working directory is recorded
    // here because the destructor returns to it before it deletes the tree.
    CMachineFolder()
        : m_root(fs::temp_directory_path() /
                 ("vxk_params_" + std::to_string(::getpid()) + "_" + std::to_string(s_counter++))),
          m_previous(fs::current_path())
    {
        fs::create_directories(m_root / "AppData");
        // The store has to exist before `start`, which passes `*m_store` to the simulated chip.
        m_store = std::make_unique<os::CSettingsStore>((m_root / "registry").string());
    }
    ~CMachineFolder()
    {
        // Stopping comes first so that the archive, the device and the chip are gone before their
        // files are deleted.
        stop();
        fs::current_path(m_previous);
        // The overload with an error code reports a failed delete instead of throwing, since an
        // exception leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    void start()
    {
        // The factory goes to `setInstance` and is not deleted here; `destroyInstance` in `stop`
        // is its counterpart. It is installed first, so file access is in place before the chip
        // and the device are built.
        auto* files = new FSAWin32::CFileAccessFactory((m_root / "SimulatorVelmoraQ71").string());
        FSAI::IAbstractFactory::setInstance(files);
        m_chip = std::make_unique<PLA::CSimulatedIicDevice>((m_root / "AppData" / "EEPROM").string(), *m_store,
                                                            "Software\\Velmora\\Vxk\\ParamsTest\\EEPROM");
        FSAI::IEepromDevice::setInstance(new PLA::CEepromDevice(*m_chip));
    }
    void stop()
    {
        // The order is the reverse of `start`: the archive goes before the device it stores
        // through, the device before the chip it was built on, and the file factory last.
        // Resetting the chip earlier would leave the device with a dead reference.
        CParameterEEPromArchive::destroyInstance();
        FSAI::IEepromDevice::destroyInstance();
        m_chip.reset();
        FSAI::IAbstractFactory::destroyInstance();
    }
    void restart()
    {
        // The folder and `m_store` stay as they are, so whatever is found after a restart was
        // persisted and did not merely survive in a singleton.
        stop();
        start();
    }

    std::string readDataFile(const std::string& name) const { return testsupport::readFile(m_root / "AppData" / name); }
    bool hasDataFile(const std::string& name) const { return fs::exists(m_root / "AppData" / name); }
    // The chip's image and its mirror are gone (a new EEPROM); call while stopped.
    void loseEepromImage()
    {
        // The backup file in AppData is left alone, which is what lets the archive recover. The
        // mirror is replaced by one at a fresh path, "registry1" on the first call, and the next
        // `start` builds the chip on it. A chip still alive here would have been built on the
        // store being destroyed.
        fs::remove(m_root / "AppData" / "EEPROM");
        m_store = std::make_unique<os::CSettingsStore>((m_root / ("registry" + std::to_string(++m_stores))).string());
    }

private:
    static inline int s_counter = 0;

    fs::path m_root;
    fs::path m_previous;
    std::unique_ptr<os::CSettingsStore> m_store;
    // Declared after `m_store`, so it is also destroyed before the store it was built on.
    std::unique_ptr<PLA::CSimulatedIicDevice> m_chip;
    int m_stores{0};
};

std::string storeUserValue(std::uint16_t id, std::int32_t user)
{
    // Packs a set holding one parameter with DEFAULT 0 and returns its bytes. Streaming the packer
    // out is also what puts the USER value into the archive, which is why some tests ignore the
    // result. A negative `user` means no USER layer at all, so this helper cannot store a negative
    // value.
    PARI::CParamSetPacker packer("TST");
    const CParameterRef parameter(new CParameter(id, new CVariant(std::int32_t{0})));
    if (user >= 0) {
        parameter->setUserValue(new CVariant(user));
    }
    packer.getSet().insertParameter(parameter);
    std::string bytes;
    SERI::CBinaryBufferWriter writer(bytes);
    SERI::CObj2ByteStream out(writer);
    out.streamComplexType(packer);
    // The writer fills `bytes` by reference, so it is flushed before the string is returned.
    writer.flush();
    return bytes;
}

// The EEPROM device waits for its transfers and pauses between retries on
// the framework's clock: these tests run on the real one.
class EEPromRealStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock comes first and the machine last, so the services and the trace recorder are
        // already in place when the storage starts.
        OMClock::useReal();
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        TCSI::setTraceController(&m_trace);
        m_machine = std::make_unique<CMachineFolder>();
    }
    void TearDown() override
    {
        // The machine is shut down before the assertions are collected, so one raised during
        // `stop` still fails the test.
        m_machine.reset();
        const auto assertions = m_trace.takeAssertions();
        // The message is evaluated only when the expectation fails, so `front()` is not called on
        // an empty list.
        EXPECT_TRUE(assertions.empty()) << "first unexpected assertion: " << assertions.front().first << " line "
                                        << assertions.front().second;
        // The global pointer to `m_trace` is cleared before the fixture and its recorder are
        // destroyed.
        TCSI::setTraceController(nullptr);
        m_services.reset();
    }

    CLockedTraceRecorder m_trace;
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::unique_ptr<CMachineFolder> m_machine;
};

TEST_F(EEPromRealStorageTest, residentUserValue_survivesARestart_inTheEepromAndTheBackupFile)
{
    m_machine->start();
    // 375 carries attributes 1 and 64.
    storeUserValue(375, 44);
    EXPECT_TRUE(m_machine->hasDataFile("EEPROM"));
    std::string expected;
    {
        // The expected bytes are built from a separate set with the single value 44, so the
        // comparison covers the whole backup file: an extra or missing entry would show as well.
        PARI::CRwParamSet set;
        const CParameterRef archived(new CParameter(375));
        archived->setValue(new CVariant(std::int32_t{44}));
        set.insertParameter(archived);
        expected = CParameterEEPromArchive::encodeValues(set);
    }
    EXPECT_EQ(m_machine->readDataFile(CParameterEEPromArchive::kBackupFileName), expected);

    m_machine->restart();

    // A stored set without the USER value: the EEPROM supplies it.
    const std::string stored = storeUserValue(375, -1);
    // This second restart drops the archive that handled the save without a USER value. It also
    // shows that such a save does not erase the 44 stored earlier.
    m_machine->restart();
    PARI::CParamSetPacker read("TST");
    SERI::CBinaryBufferReader reader(stored.data(), static_cast<std::int32_t>(stored.size()));
    SERI::CByteStream2Obj in(reader);
    in.streamComplexType(read);
    ASSERT_EQ(in.getState(), SERI::kStateGood);
    // The stream carries only DEFAULT 0, so a USER value of 44 can have come only from the
    // archive.
    const CVariant* user = read.getParameter(375)->getValue(PARI::kLayerUser, false);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getLong(), 44);
}

TEST_F(EEPromRealStorageTest, lostEepromImage_isRestoredFromTheBackupFile)
{
    m_machine->start();
    storeUserValue(375, 45);
    m_machine->stop();
    m_machine->loseEepromImage();

    m_machine->start();
    EXPECT_EQ(CParameterEEPromArchive::getInstance().getValue(375)->getLong(), 45);
    // The count covers both starts, so exactly one warning means that the first start did not need
    // the backup and the second one did.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PARI, TCSI::kWarning, "read EEPromParams from Backupfile"), 1U);

    // Written back: the next start finds it in the EEPROM again.
    m_machine->restart();
    // The recovery above has already left one such warning; clearing it makes the count below
    // cover only the read after the restart.
    m_trace.clearLines();
    EXPECT_EQ(CParameterEEPromArchive::getInstance().getValue(375)->getLong(), 45);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PARI, TCSI::kWarning, "read EEPromParams from Backupfile"), 0U);
}

TEST_F(EEPromRealStorageTest, freshlyFormattedEeprom_givesAnEmptyArchiveWithoutAReaderError)
{
    m_machine->start();
    // The first access formats the new chip with an empty parameter image.
    EXPECT_TRUE(CParameterEEPromArchive::getInstance().getValue(375).isNull());
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SERI, TCSI::kError, "Reader-Error"), 0U);
}

}  // namespace
}  // namespace paramstest

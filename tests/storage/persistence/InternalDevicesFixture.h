// The internal storage devices mounted on a storage handler over the shipped catalog, child lists and folders.
#pragma once

#include "PersistenceFixture.h"

#include "PLA/CInternalCatalogNodeFactory.h"
#include "PLA/CInternalDevices.h"
#include "SDDI/ILogicDeviceProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace persistencetest {

// `copyShippedData` puts the shipped catalog import, child lists and device
// folders into the data directory; `mount` makes the 24 devices over the
// started handler. Data errors of the catalogs are kept in `m_dataErrors`.
class CInternalDevicesTest : public CStorageHandlerTest {
protected:
    void SetUp() override
    {
        CStorageHandlerTest::SetUp();
        PLA::CInternalCatalogNodeFactory::setDataErrorReporter(
            [this](const std::string& text) { m_dataErrors.push_back(text); });
    }

    void TearDown() override
    {
        m_devices.reset();
        PLA::CInternalCatalogNodeFactory::setDataErrorReporter(nullptr);
        CStorageHandlerTest::TearDown();
    }

    void copyShippedData()
    {
        const std::filesystem::path shipped(VXK_SHIPPED_DATA);
        for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(shipped)) {
            const std::string name = file.path().filename().string();
            // The lists, the catalog and the import files of the shipped stitches.
            const bool stitch = name.starts_with("Utility") || name.starts_with("Practical") ||
                                name.starts_with("Decorative") || name.starts_with("Buttonhole") ||
                                name.starts_with("Quilt") || name.starts_with("SewAlphabets");
            if (name.starts_with("INTERN_") || stitch || name == "SimulatorVelmoraQ71_V38.01.40_1.xml") {
                std::filesystem::copy_file(file.path(), dataFile(name));
            }
        }
        for (const char* folder : {"EBY_DATA", "Personal"}) {
            std::filesystem::copy(shipped / folder, dataFile(folder), std::filesystem::copy_options::recursive);
        }
    }

    void mount()
    {
        m_devices = std::make_unique<PLA::CInternalDevices>();
        m_devices->mount(*m_handler);
    }

    // A new run: the devices and the handler are made again.
    void remount()
    {
        m_devices.reset();
        restartHandler();
        mount();
    }

    SDDI::ILogicDeviceProvider& deviceNamed(const std::string& name)
    {
        for (const SDDI::ILogicDeviceProviderRef& device : m_devices->getDevices()) {
            if (device->getName() == name) {
                return *device;
            }
        }
        ADD_FAILURE() << "no device " << name;
        return *m_devices->getDevices().front();
    }

    PCC::CCatalogFolderRef open(const std::string& name)
    {
        CDeviceAnswers answers;
        deviceNamed(name).openCatalog(&answers);
        EXPECT_EQ(answers.errors, 0) << name;
        return answers.folder;
    }

    std::unique_ptr<PLA::CInternalDevices> m_devices;
    std::vector<std::string> m_dataErrors;
};

}  // namespace persistencetest

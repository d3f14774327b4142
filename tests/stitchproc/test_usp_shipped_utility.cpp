// The utility stitches of the shipped data directory: the device "Utility" answers every number the stitch manager
// asks for, and each stitch compiles into securing commands.
#include "PersistenceFixture.h"

#include "USP/CCommandList.h"
#include "USP/CDeviceUtilityStitchSource.h"
#include "USP/CElementTreePacker.h"
#include "USP/CProcessor.h"
#include "USP/CSecuringCompiler.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"

#include "PLA/CInternalDevices.h"
#include "SDD/CDeviceMGR.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using USP::CElementRef;
namespace Param = USP::Param;

// Copies the built data into the test's own directory, mounts the internal devices on a storage
// handler and registers the one named "Utility" with a device manager made for the test. The first
// test loads the stitches by number from a source and compiles each one; the second lets the
// stitch manager compile its own. The device manager instance and the processor switch are global
// state, so TearDown undoes both, and it unregisters the device before the manager and the devices
// go.
class UspShippedUtilityStitches : public persistencetest::CStorageHandlerTest {
protected:
    void SetUp() override
    {
        CStorageHandlerTest::SetUp();
        // The files are in place before the handler starts, and the handler has to run before the
        // devices can be mounted on it.
        copyBuiltData();
        startHandler();
        devices = std::make_unique<PLA::CInternalDevices>();
        devices->mount(*m_handler);
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        for (const SDDI::ILogicDeviceProviderRef& device : devices->getDevices()) {
            if (device->getName() == "Utility") {
                // A plain pointer without a share in the ownership: it may be used until
                // devices.reset() in TearDown. If two devices had this name, the later one would
                // win.
                utility = device.get();
            }
        }
        // A failure here skips the test body, but gtest still runs TearDown, which is why TearDown
        // checks the pointer for null before it unregisters the device.
        ASSERT_NE(utility, nullptr);
        SDDI::IDeviceMGR::getInstance()->registerDevice(utility);
        USP::CProcessor::setGlobalSwitch(true);
        processor.prepareLinks(true);
    }
    void TearDown() override
    {
        USP::CProcessor::setGlobalSwitch(false);
        if (utility != nullptr) {
            SDDI::IDeviceMGR::getInstance()->unregisterDevice(utility);
        }
        SDDI::IDeviceMGR::destroyInstance();
        devices.reset();
        CStorageHandlerTest::TearDown();
    }

    // The class catalog, the sewing child lists and the utility stitches ("Utility<number>.xml") of the built data
    // directory.
    void copyBuiltData()
    {
        const std::filesystem::path built(VXK_BUILT_DATA_DIR);
        // A missing directory makes the iterator throw, and copy_file throws if the target already
        // exists, so a bad setup fails at once instead of leaving a partial catalog.
        for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(built)) {
            const std::string name = file.path().filename().string();
            if (name.starts_with("INTERN_") || name.starts_with("Utility") ||
                name == "SimulatorVelmoraQ71_V38.01.40_1.xml") {
                std::filesystem::copy_file(file.path(), dataFile(name));
            }
        }
    }

    USP::CUniversalSewingProcessor processor;
    std::unique_ptr<PLA::CInternalDevices> devices;
    SDDI::ILogicDeviceProvider* utility{nullptr};
};

TEST_F(UspShippedUtilityStitches, theUtilityDeviceAnswersAllNineNumbers)
{
    const std::vector<std::int32_t> numbers{31, 37, 38, 39, 43, 44, 48, 49, 50};
    std::unique_ptr<USP::CElementTreePacker> packer(processor.getRoot().createElementTreePacker());
    USP::CDeviceUtilityStitchSource source(*packer);
    // The first read imports each stitch's file into the archive, the second reads it from there.
    ASSERT_EQ(source.loadUtilityStitches("Utility", numbers).size(), numbers.size());
    const std::vector<CElementRef> stitches = source.loadUtilityStitches("Utility", numbers);
    EXPECT_FALSE(source.hasTimedOut());
    // The loop below pairs stitches[i] with numbers[i], so the sizes must agree before anything is
    // indexed.
    ASSERT_EQ(stitches.size(), numbers.size());
    USP::CSecuringCompiler& compiler = processor.getRoot().getStitchManager().getSecuringCompiler();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::int32_t number = numbers[i];
        SCOPED_TRACE(number);
        ASSERT_TRUE(stitches[i]);
        ASSERT_EQ(stitches[i]->getChildCount(), 1) << "one pattern";
        const USP::AElement& pattern = *stitches[i]->getChild(0);
        const PARI::CParameterRef type = pattern.findOwnParameter(Param::SEW_PATTERN_TYPE);
        ASSERT_TRUE(PARI::isParameterValueSet(type));
        // Comparing the pattern's own type with the requested number also shows that the answers
        // come in the order of the request.
        EXPECT_EQ(type->getValue()->getLong(), number);
        ASSERT_GE(pattern.getChildCount(), 1);
        const USP::AElement& segment = *pattern.getChild(0);
        EXPECT_GE(segment.getChildCount(), 2);
        const bool securing = number == 38 || number == 39;
        // Compares two truth values, so it checks both ways: 38 and 39 must carry a repeat count
        // on their first segment, and the other seven numbers must not.
        EXPECT_EQ(PARI::isParameterValueSet(segment.findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT)), securing);
        USP::CCommandList commands;
        EXPECT_TRUE(compiler.compileSecuringCommands(stitches[i], commands));
    }
}

TEST_F(UspShippedUtilityStitches, theStitchManagerCompilesTheShippedSecuringStitchesWithoutAnError)
{
    USP::CUsp2003StitchManager& manager = processor.getRoot().getStitchManager();
    // Drops what the setup has traced, so that the search for "Error" below covers just the four
    // calls in between.
    takeTrace();
    EXPECT_TRUE(manager.compileFreeSecuringStitch());
    EXPECT_TRUE(manager.compileSecuringStitch());
    EXPECT_TRUE(manager.getTieUpStitch4());
    EXPECT_TRUE(manager.createNewCombination());
    const std::string trace = takeTrace();
    EXPECT_EQ(trace.find("Error"), std::string::npos) << trace;
}

}  // namespace

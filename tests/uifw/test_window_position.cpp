// The window's stored position: written and read back, negative corners kept, a value of another type ignored.
#include "UUIWin32/CWindowPosition.h"
#include "os/CSettingsStore.h"
#include "support/CTestTraceController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using UUIWin32::CWindowPosition;

// Writes the window's corner to a settings store in a folder of the test process and reads it
// back, once from an empty store and once with a value of the wrong type. The folder is removed
// after each test.
class WindowPosition : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder{fs::temp_directory_path() / ("vxk_winpos_" + std::to_string(::getpid()))};
    // Built from m_folder, so it must stay declared after it.
    os::CSettingsStore m_store{(m_folder / "registry").string()};
    testsupport::CTestTraceController m_trace;
};

TEST_F(WindowPosition, nothingStored_readsNothing_writtenPositionReadsBack)
{
    int x = 5;
    int y = 6;
    EXPECT_FALSE(CWindowPosition::read(m_store, x, y));
    ASSERT_TRUE(CWindowPosition::write(m_store, -8, 120));
    ASSERT_TRUE(CWindowPosition::read(m_store, x, y));
    EXPECT_EQ(x, -8);
    EXPECT_EQ(y, 120);
    // A negative corner is stored as its 32-bit two's complement: -8 becomes 2^32 - 8.
    EXPECT_EQ(m_store.readDword(CWindowPosition::kKey, "xTopLeft"), 0xFFFFFFF8u);
}

TEST_F(WindowPosition, valueOfAnotherType_isAWarningAndCountsAsAbsent)
{
    ASSERT_TRUE(m_store.createKey(CWindowPosition::kKey));
    ASSERT_TRUE(m_store.writeString(CWindowPosition::kKey, "xTopLeft", "left"));
    // y is valid here; one unusable value is enough to make the whole read fail.
    ASSERT_TRUE(m_store.writeDword(CWindowPosition::kKey, "yTopLeft", 3));
    int x = 0;
    int y = 0;
    EXPECT_FALSE(CWindowPosition::read(m_store, x, y));
    EXPECT_TRUE(m_trace.getAssertions().empty());
}

}  // namespace

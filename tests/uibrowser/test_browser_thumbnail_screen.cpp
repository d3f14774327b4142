// A list of the 20 entries of a PC-card folder on the screen: 20 placeholders at once, then the pictures as the
// generator answers, the first ten before the rest (reference pictures in ref/).
#include "BrowserFixture.h"

#include "CTestBitmapFactory.h"
#include "support/screen/ScreenCompare.h"

#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "PARI/CVariant.h"
#include "BTI/CByteArray.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace browsertest {
namespace {

// Stays below 100, since entryName and getEntryInfo agree on exactly two digits, and below 22,
// since the red of getEntryInfo would wrap past 255 from there on.
constexpr int kEntries = 20;
constexpr int kColumns = 5;

class CFileSystemFactory : public devicetest::CMemoryNodeFactory {
public:
    using CMemoryNodeFactory::CMemoryNodeFactory;
    bool isFileSystemFolder() const override { return true; }
};

// Index 7 gives "s07.exp". The zero padding keeps the number at characters 1 and 2, where
// getEntryInfo reads it back to choose the colour.
std::string entryName(int index)
{
    char name[16] = {};
    std::snprintf(name, sizeof(name), "s%02d.exp", index);
    return name;
}

// Serves the thumbnails one by one while fewer than `allowed` were served; each entry a colour of its own.
class CPictureCB : public CRecordingCB {
public:
    // Keeps only a reference to the gate, so the flag has to outlive the callback.
    CPictureCB(CStateRecorder& states, OMOSEventFlag& gate) : CRecordingCB(states), m_gate(gate) {}

    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* /*device*/, const PCC::CCatalogNodeRef& /*folder*/,
                                     const PCC::CCatalogEntry& entry) override
    {
        // Checked again after each wake, so a wake alone serves nothing. With allowed at 10, the
        // requests that find served at 0 to 9 pass and the eleventh waits.
        while (served.load() >= allowed.load()) {
            m_gate.wait();
        }
        const int index = std::stoi(entry.getNodeName().substr(1, 2));
        // Counted before the picture is built, so served tells how many requests passed the gate,
        // not how many pictures are on the screen.
        ++served;
        // Red rises and blue falls with the index: entry 0 is (40, 120, 230), entry 19 is (230,
        // 120, 40). A picture shown at the wrong item therefore changes the screen.
        const auto red = static_cast<std::uint8_t>(40 + index * 10);
        const auto blue = static_cast<std::uint8_t>(230 - index * 10);
        const uifwtest::Bytes picture = uifwtest::solidPeg(60, 40, red, 120, blue);
        return PARI::CParameterRef(new PARI::CParameter(
            44, new PARI::CVariant(BTI::CByteArray(picture.data(), static_cast<std::uint32_t>(picture.size())))));
    }

    // Takes a running total, not an increment: allow(10) and then allow(20) let ten more through.
    // The total is stored before the signal, so the woken loop finds the new value.
    void allow(int count)
    {
        allowed = count;
        m_gate.signal();
    }

    std::atomic<int> served{0};
    std::atomic<int> allowed{0};

private:
    OMOSEventFlag& m_gate;
};

class AsyncThumbnailScreen : public BrowserFixture {
protected:
    AsyncThumbnailScreen() : m_screen(PegRect(0, 0, 479, 271)) {}

    void SetUp() override
    {
        BrowserFixture::SetUp();
        // Equal channels keep this grey apart from every entry's picture, whose green is 120.
        m_pictures.streams["usdf0023"] = uifwtest::solidPeg(60, 40, 200, 200, 200);
        UIF::setBitmapStreamFactory(&m_pictures);
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
    }
    void TearDown() override
    {
        // The widget tree goes on the window thread while the screen, queue and bitmap factory are
        // still set. The list in it holds a pointer to the browser, so this comes before the base
        // class tears down.
        runOn(m_ui, [this] {
            m_root.reset();
            UIF::CUIFWidget::redrawDirtyRegion();
        });
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        BrowserFixture::TearDown();
        UIF::setBitmapStreamFactory(nullptr);
    }

    // The list of the browser: 5 x 4 items of 96 x 68 pixels.
    void showList(UICUtil::CUIStorageDeviceCatalog& browser)
    {
        auto* list = new UIF::CUIFList(0, 0, 480, 272, &browser);
        for (int index = 0; index < kEntries; ++index) {
            // Index 7 lands in column 2, row 1, at (192, 68). Five columns of 96 and four rows of
            // 68 fill the 480 x 272 list exactly.
            auto* item = new UIF::CUIFActionButton(static_cast<std::int16_t>((index % kColumns) * 96),
                                                   static_cast<std::int16_t>((index / kColumns) * 68), 96, 68);
            auto* aspect = new UIF::CUIFVisualAspect(0);
            aspect->fillColor() = UIF::CUIFColor(255, 255, 255, 0);
            aspect->frameColor() = UIF::CUIFColor(0, 0, 0, 0);
            aspect->setFrameStyle(2);
            item->addVisualAspect(aspect);
            list->addItem(item);
        }
        // One page holds all the entries, so no item is left off the screen.
        list->setPageSize(kEntries);
        m_root->add(list);
        drawn();
    }
    // What the window thread does when its queue runs empty.
    void drawn()
    {
        PegMessage message;
        // Emptied before painting, including messages posted by the dispatching itself, so their
        // effects are in the same picture.
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        // The widgets are touched on the window thread only; result is captured by reference and
        // read once runOn is back.
        runOn(m_ui, [&] {
            drawn();
            result = testsupport::compareScreen(VXK_UIBROWSER_REF_DIR, name, m_screen.getDisplayBuffer(),
                                                m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
        });
        return result;
    }

    // Outlives the browser, which lets go of it when it ends.
    std::unique_ptr<CScriptedDevice> m_device;
    uifwtest::CTestBitmapFactory m_pictures;
    L32Screen m_screen;
    PegMessageQueue m_queue;
    // Declared after the screen and the queue, so it is destroyed before them.
    std::unique_ptr<PegPresentationManager> m_root;
};

TEST_F(AsyncThumbnailScreen, twentyPlaceholdersAtOnce_thenThePicturesInRequestOrder)
{
    std::vector<devicetest::SPlannedNode> plan;
    for (int index = 0; index < kEntries; ++index) {
        plan.push_back(devicetest::entry(entryName(index)));
    }
    auto counts = std::make_shared<devicetest::CMemoryNodeFactory::SCounts>();
    m_device = std::make_unique<CScriptedDevice>(
        m_states, "PC",
        PCC::CCatalogFolderRef(
            new PCC::CCatalogFolder("PC", nullptr, new CFileSystemFactory(std::move(plan), std::move(counts)))));
    m_manager->add(m_device.get());
    CPictureCB callback(m_states, makeFlag());
    makeBrowser();
    onUi([&](UICUtil::CUIStorageDeviceCatalog& browser) {
        // Set before the device is acquired, so the callback is in place before any item asks for
        // a thumbnail.
        browser.setCatalogCB(&callback);
        browser.acquireDevice("PC", {}, false);
    });
    settle();
    onUi([this](UICUtil::CUIStorageDeviceCatalog& browser) { showList(browser); });
    // Nothing is allowed yet, so the first request is held at the gate and all 20 items show the
    // placeholder.
    EXPECT_TRUE(expectScreen("thumbnails_placeholders.png"));

    callback.allow(10);
    settle();
    EXPECT_EQ(callback.served.load(), 10);
    EXPECT_TRUE(expectScreen("thumbnails_first_ten.png"));

    // Raises the total to 20, which also lets the held eleventh request go; otherwise its thread
    // would still be waiting at the end.
    callback.allow(kEntries);
    settle();
    EXPECT_TRUE(expectScreen("thumbnails_all.png"));
    EXPECT_TRUE(assertions().empty());
    // The callback lives on this function's stack while the browser lasts until TearDown, so the
    // browser has to let go of it here.
    onUi([](UICUtil::CUIStorageDeviceCatalog& browser) { browser.setCatalogCB(nullptr); });
}

}  // namespace
}  // namespace browsertest

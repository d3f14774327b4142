// A private data directory with archives, a window thread ("WinThread") with message delivery and a headless 480 x 272 kit, for the tests of the screen's looks.
#pragma once

#include "../storage/StorageFixture.h"
#include "support/MessageThreadsFixture.h"
#include "support/screen/ScreenCompare.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLA/CZIPFileHandler.h"
#include "SERI/IFileContainer.h"
#include "TCSI/ModuleChannels.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPng.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace stylestest {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Gives the style tests a GUI without a window: a kit screen, message queue and presentation
// manager held by the fixture, a temporary data directory for archives, and two owner threads.
// SetUp wires these together and TearDown unhooks them again. A test writes archives, broadcasts a
// style code with publishStyle and reads back what CStyleOwner was asked for. Painting happens
// only when a test calls idle or pump, which stand in for the window thread's own loop, and
// expectScreen then compares the display buffer with a reference picture.
constexpr std::int32_t kStyleId = 335;

// A PNG of `width` x `height` in one colour.
inline std::string pngFile(PegColor colour, int width = 2, int height = 1)
{
    // The cast comes before the multiplication, so the product is computed in size_t. Rows are
    // packed without padding, which is why the width is passed again as the stride.
    const std::vector<PegColor> pixels(static_cast<std::size_t>(width) * height, colour);
    const std::vector<std::uint8_t> bytes = pegEncodePng(pixels.data(), width, height, width);
    return std::string(bytes.begin(), bytes.end());
}

// A PNG of `width` x `height` in stripes of two colours, four pixels wide.
inline std::string stripedPng(PegColor first, PegColor second, int width, int height)
{
    std::vector<PegColor> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division groups x + y in fours, so each row starts its stripes one pixel
            // earlier and they run diagonally. Row 0 has the first colour at x 0 to 3 and the
            // second at 4 to 7; row 1 changes at x 3 and again at 7.
            pixels[static_cast<std::size_t>(y) * width + x] = ((x + y) / 4) % 2 == 0 ? first : second;
        }
    }
    const std::vector<std::uint8_t> bytes = pegEncodePng(pixels.data(), width, height, width);
    return std::string(bytes.begin(), bytes.end());
}

// Serves the change requests of the style parameter and notes the codes asked for.
class CStyleOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CStyleOwner() { setServing(kStyleId, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CVariant* value = message.getParameter()->getValue();
        // Requests arrive by message delivery while the test reads them through take, so both
        // sides hold the mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        // A missing or non-numeric value is noted as -999 instead of being dropped, so a malformed
        // request still shows up when a test compares the list.
        m_requests.push_back(value != nullptr && value->isNumeric() ? value->getLong() : -999);
    }
    std::vector<std::int32_t> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Hands over the list and leaves an empty one, so each call returns just the requests
        // since the one before.
        return std::exchange(m_requests, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_requests;
};

class StylesFixture : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        TCSI::Channel::PLA.setCurrentLevel(TCSI::kWarning);
        TCSI::Channel::FSAWin32.setCurrentLevel(TCSI::kWarning);
        m_data = m_folder.path() + "/bin/AppData";
        storagetest::makeFolder(m_data + "/PC_CARD/AppData");
        // The path handed to the factory lies in the same bin folder as AppData. TearDown ends
        // this instance with destroyInstance.
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        // The manager takes its size from the screen, and is built after the screen and queue are
        // registered with the kit.
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_thread = makeOwnerThread("WinThread", 30);
        // The owner lives on a different thread from the window models, so a change request
        // crosses threads; call settle before take.
        m_owner = makeOn<CStyleOwner>(makeOwnerThread("Machine", 10));
    }
    void TearDown() override
    {
        m_owner.reset();
        m_root.reset();
        // The kit keeps plain pointers to members of this fixture. They are cleared here because
        // the next test builds a new screen, queue and manager.
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        // These calls are static: the state they reach belongs to no fixture and would otherwise
        // carry over into the next test.
        UIF::CUIFWidget::redrawDirtyRegion();
        UIF::CUIFClickable::resetPressedFeedback();
        UIF::CUIFWidget::setWidgetStyler(nullptr);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        // Tests that expect no style code at their start depend on the last published one being
        // released here.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // Checked after the cleanup above, so assertions raised by it count too.
        EXPECT_TRUE(assertions().empty());
        MessageThreadsFixture::TearDown();
    }

    // An archive of the data directory with these entries, in this order.
    void makeArchive(const std::string& name, const Entries& entries)
    {
        const std::string folder = m_folder.path() + "/content/" + name;
        storagetest::makeFolder(folder);
        std::vector<std::string> arguments{m_data + "/" + name};
        for (const auto& [entry, bytes] : entries) {
            storagetest::writeFile(folder + "/" + entry, bytes);
            arguments.push_back(entry);
        }
        // A failed ASSERT leaves this method only; the calling test carries on.
        ASSERT_TRUE(storagetest::runZip(folder, arguments));
        // A container read before is read again.
        SERI::IFileContainer::CFactory::instance().releaseContainer(name);
    }
    // The result of remove is ignored, so the archive need not exist. The container is released as
    // well, since one that was already read could still answer for the deleted file.
    void removeArchive(const std::string& name)
    {
        std::remove((m_data + "/" + name).c_str());
        SERI::IFileContainer::CFactory::instance().releaseContainer(name);
    }
    // The style parameter as its owner broadcasts it, delivered before this returns.
    void publishStyle(std::int32_t code)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kStyleId), new PARI::CVariant(code))));
        settle();
    }

    // What the window thread does when its queue runs empty.
    void idle()
    {
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    // Dispatches every queued kit message (counting the whole-screen
    // redraws asked for), then redraws.
    int pump()
    {
        int wholeRedraws = 0;
        PegMessage message;
        // Runs until the queue is empty, so messages posted by a handler during dispatch are
        // handled in the same call. Draw messages for the root are counted and still dispatched;
        // those for other targets are not counted.
        while (m_queue.pop(message)) {
            if (message.type == PegMsg::kDraw && message.target == m_root.get()) {
                ++wholeRedraws;
            }
            m_root->dispatch(message);
        }
        idle();
        return wholeRedraws;
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_UISTYLES_REF_DIR, name, m_screen.getDisplayBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    // Declared first so that it is destroyed after the other members, which may still use files in
    // it.
    testsupport::CTempFolder m_folder;
    std::string m_data;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    // The rectangle includes its last column and row: 0 to 479 and 0 to 271 give 480 x 272.
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    OMThread* m_thread{nullptr};
    std::unique_ptr<CStyleOwner> m_owner;
};

}  // namespace stylestest

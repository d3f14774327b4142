// The sewing controller's messages: the exception message's delivery rule, the error handler's texts, the
// pattern selection made by name, and the load command against the folder devices of a data directory.
#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerMGR.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcErrorHandler.h"
#include "SWC/CSwcMsgBusClient.h"
#include "SWC/ControllerParts.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "SWCI/CCmdSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCException.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCSelectPattern.h"
#include "SWCI/CommandCreators.h"
#include "SWCI/MessageCreators.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"
#include "SDD/CDeviceMGR.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/CTempFolder.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"

#include "CLockedTraceRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Keeps every exception message it receives until told to let them go.
class CExceptionHolder : public SWCI::CMsgSWCException::CMsgSWCExceptionReceiver {
public:
    // The text is noted in either case. While holding, a reference to the message is kept as well,
    // which keeps the message in use after the handler returns, so its place in the pool is not
    // given back.
    void onMsgSWCException(const SWCI::CMsgSWCException& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_texts.push_back(message.getArgument1());
        if (m_holding) {
            m_held.emplace_back(&message);
        }
    }
    void setHolding(bool holding) { m_holding = holding; }
    std::size_t heldCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_held.size();
    }
    // At least one message must be held, since removing from an empty vector is undefined. It
    // gives back the message received last.
    void releaseOne()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.pop_back();
    }
    void releaseAll()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.clear();
    }
    // Hands over the texts and empties the list in one locked step, so each call shows only what
    // arrived since the previous one. Held messages are not touched.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_texts, {});
    }

private:
    // The messages arrive on the screens' thread while the test asks from its own, so the lists
    // are used under this lock.
    std::mutex m_mutex;
    bool m_holding{false};
    std::vector<MSGI::CMsgRef> m_held;
    Lines m_texts;
};

class SwcExceptionMessageTest : public testsupport::MessageThreadsFixture {
protected:
    SwcExceptionMessageTest() : MessageThreadsFixture(m_trace) {}
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_screens = makeOwnerThread("UI", 14);
        m_holder = makeOn<CExceptionHolder>(m_screens);
    }
    // The held messages are let go before the holder is destroyed on its thread and before the
    // base takes down the message threads, so none outlives them.
    void TearDown() override
    {
        m_holder->releaseAll();
        destroyOn(m_screens, m_holder);
        MessageThreadsFixture::TearDown();
    }

    // The warning about a full pool is written to the MSGI channel, so this is the channel to
    // record.
    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::MSGI};
    OMThread* m_screens{nullptr};
    std::unique_ptr<CExceptionHolder> m_holder;
    SWCI::CMsgSWCException::CMsgSWCExceptionSender m_sender;
};

// The count runs through the whole test: seven held messages use up the pool without a warning,
// the eighth is lost with one warning, and after one release the next message arrives while the
// count stays at one. A dropped message is not sent later.
TEST_F(SwcExceptionMessageTest, withSevenHeldTheEighthIsDroppedWithThePoolWarning_afterOneReleaseTheNextArrives)
{
    const std::string warning = "Pool CMsgSWCException is full, msg is ignored and not sent";
    m_holder->setHolding(true);
    for (int index = 0; index < 7; ++index) {
        m_sender.sendMsgSWCException("held " + std::to_string(index));
    }
    settle();
    EXPECT_EQ(m_holder->heldCount(), 7U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::MSGI, TCSI::kWarning, warning), 0U);
    // Clears the seven texts, so the empty list expected below speaks for the eighth message
    // alone.
    m_holder->take();

    m_sender.sendMsgSWCException("eighth");
    settle();
    EXPECT_EQ(m_holder->take(), Lines{});
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::MSGI, TCSI::kWarning, warning), 1U);

    m_holder->releaseOne();
    m_sender.sendMsgSWCException("after release");
    settle();
    EXPECT_EQ(m_holder->take(), Lines{"after release"});
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::MSGI, TCSI::kWarning, warning), 1U);
}

TEST_F(SwcExceptionMessageTest, errorHandler_sendsOneMessagePerCallWithItsFixedText)
{
    SWC::CSwcErrorHandler handler;
    // Neither the id 1 nor the value 3 shows up in the expected texts: the overloads that take a
    // parameter report only their own signature.
    const PARI::CParameterRef parameter(new PARI::CParameter(1, new PARI::CVariant(3)));
    // One at a time: a burst thins out while the screens have not taken the messages.
    const std::vector<std::function<void()>> calls = {
        [&] { handler.doError(USPI::EError{}, ""); },
        [&] { handler.doError(USPI::EError{}, "A segment needs at least 2 actions."); },
        [&] { handler.doError(USPI::EError{}, 12, "not shown"); },
        [&] { handler.doError(USPI::EError{}, 12); },
        [&] { handler.doError(USPI::EError{}, parameter); },
        [&] { handler.doError(USPI::EError{}); },
        [&] { handler.doWarning(USPI::EWarning{}, "careful"); },
        [&] { handler.doWarning(USPI::EWarning{}, 12, "appended"); },
        [&] { handler.doWarning(USPI::EWarning{}, 12); },
        [&] { handler.doWarning(USPI::EWarning{}, parameter); },
        [&] { handler.doWarning(USPI::EWarning{}); },
        [&] { handler.doError(USPI::EError{}, nullptr); },
    };
    for (const auto& call : calls) {
        call();
        settle();
    }
    // The entries follow the order of the calls. With an id and a text, doError drops the text, so
    // "not shown" is missing, while doWarning appends it to the signature. The last call shows
    // that a null text gives the same message as an empty one.
    const Lines expected = {
        "ErrorLevel\r\n Info: ",
        "ErrorLevel\r\n Info: A segment needs at least 2 actions.",
        "ErrorLevel\r\n Info: CSwcErrorHandler::doError(USPI::EError Code, PARI::PARAM_ID aParamId, const char* aText)",
        "ErrorLevel\r\n Info: CSwcErrorHandler::doError(USPI::EError Code, PARI::PARAM_ID aParamId)",
        "ErrorLevel\r\n Info: CSwcErrorHandler::doError(USPI::EError Code, const PARI::RcParamPtrConst& aParam)",
        "ErrorLevel\r\n Info: CSwcErrorHandler::doError(USPI::EError Code)",
        "WarningLevel\r\n Info: careful",
        "WarningLevel\r\n Info: CSwcErrorHandler::doWarning(USPI::EWarning Code, PARI::PARAM_ID aParamId, const char* "
        "aText)appended",
        "WarningLevel\r\n Info: CSwcErrorHandler::doWarning(USPI::EWarning Code, PARI::PARAM_ID aParamId)",
        "WarningLevel\r\n Info: CSwcErrorHandler::doWarning(USPI::EWarning Code, const PARI::RcParamPtrConst& "
        "aParam)",
        "WarningLevel\r\n Info: CSwcErrorHandler::doWarning(USPI::EWarning Code)",
        "ErrorLevel\r\n Info: ",
    };
    // Comparing the whole list also checks the number: twelve calls, twelve messages, none lost
    // and none doubled.
    EXPECT_EQ(m_holder->take(), expected);
}

// Creating by name works only for messages with a registered creator. The pattern selection comes
// from the ordinary factory, the exception and the snapshot from the one for messages outside a
// pool, and the rewind message has no creator, so asking for one gives null.
TEST_F(SwcExceptionMessageTest, createdByName_selectPatternExceptionAndSnapshot_butNotTheOtherMessagesWithoutAttributes)
{
    SWCI::registerMessageCreators();
    MSGI::IMessage* select = MSGI::IMsgFactory::getInstance()->createMessage("CMsgSWCSelectPattern");
    ASSERT_NE(select, nullptr);
    // The reference takes charge of the new message, so it is released at the end of the test. The
    // same holds for the two below.
    MSGI::CMsgRef selectRef(select);
    MSGI::IMessage* exception =
        MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage("CMsgSWCException");
    ASSERT_NE(exception, nullptr);
    MSGI::CMsgRef exceptionRef(exception);
    // An exception message made this way does not come from the pool that the sender uses.
    EXPECT_FALSE(exception->isPooled());
    EXPECT_EQ(MSGI::IMsgFactory::getCreator("CMsgSWCRewindToStart"), nullptr);
    // A host subscribes to the snapshot by name; made so it carries no picture.
    MSGI::IMessage* snapshot =
        MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage("CMsgSWCStitchSnapShot");
    ASSERT_NE(snapshot, nullptr);
    MSGI::CMsgRef snapshotRef(snapshot);
    // The cast relies on the factory having made exactly this type for the name given above.
    EXPECT_TRUE(static_cast<SWCI::CMsgSWCStitchSnapShot*>(snapshot)->getCombination().isNull());
}

// Records the loads the command sends, on the controller's thread.
class CLoadListener : public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver {
public:
    // Only the presence of a reader is noted; the content behind it is not looked at.
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_loads.push_back(message.getReader().isNull() ? "no reader" : "reader");
    }
    // Emptying the list on each call lets a test with several scripts check each load on its own.
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_loads, {});
    }

private:
    std::mutex m_mutex;
    Lines m_loads;
};

// The folder devices on a data directory of the test's own; scripts run on "CMD".
class SwcLoadCommandTest : public testsupport::MessageThreadsFixture {
protected:
    SwcLoadCommandTest() : MessageThreadsFixture(m_trace) {}
    // The steps build on each other: first the file factory with its data directory and files,
    // then the creators and the device manager, then the folder devices, and last the threads and
    // the listener. The devices need both the factory and the manager in place.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Resolves links in the temporary path, so the paths built from it are the real ones. The
        // folder has to exist for this call to work.
        const std::string root = std::filesystem::canonical(m_folder.path()).string();
        std::filesystem::create_directories(root + "/bin/AppData");
        auto* files = new FSAWin32::CFileAccessFactory(root + "/bin/SimulatorVelmoraQ71");
        // The data directory is asked of the factory instead of being put together here, so the
        // files land where the devices will look for them.
        const std::string data = files->getDataDirectory();
        FSAI::IAbstractFactory::setInstance(files);
        // Other.usd lies in the card's root and Straight.usd in a subfolder, so the tests cover a
        // search on both levels.
        std::filesystem::create_directories(data + "/SEW_PC_CARD/Utility");
        testsupport::writeFile(data + "/SEW_PC_CARD/Other.usd", "other");
        // The shipped sample, one folder down.
        testsupport::writeFile(data + "/SEW_PC_CARD/Utility/Straight.usd",
                               testsupport::readFile(std::string(VXK_DATA_DIR) + "/SEW_PC_CARD/Straight.usd"));
        CMDI::registerCommandCreators();
        SWCI::registerCommandCreators();
        MSGI::registerMessageCreators();
        SDDI::IDeviceMGR::setInstance(new SDD::CDeviceMGR());
        SDDWin32::CWin32FsDevice::createStandardDevices();
        // Lets the work started by creating the devices finish before a script asks for one of
        // them.
        settle();
        m_controllerThread = makeOwnerThread("SWC", 13);
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_listener = makeOn<CLoadListener>(m_controllerThread);
        // Drops what the setup itself traced, so errors() starts with the lines of the first
        // script.
        m_trace.clearLines();
    }
    // Undoes SetUp from the back: script, listener, devices, manager, file factory. The settle
    // after removing the devices lets their last work run while the manager still exists.
    void TearDown() override
    {
        m_script.finish();
        settle();
        destroyOn(m_controllerThread, m_listener);
        SDDWin32::CWin32FsDevice::destroyStandardDevices();
        settle();
        SDDI::IDeviceMGR::destroyInstance();
        FSAI::IAbstractFactory::destroyInstance();
        MessageThreadsFixture::TearDown();
    }

    // ParamName says which property to search by and ParamValue what it must equal. The three
    // texts are inserted without escaping, so they must not contain XML markup.
    static std::string load(const std::string& device, const std::string& name, const std::string& value)
    {
        return "<root><CCmdComposite><Commands><Element v=\"CCmdSWCLoadNewCombination\"><DeviceName>" + device +
               "</DeviceName><ParamName>" + name +
               "</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>4</VARIANT_TYPE><VARIANT_VALUE>" + value +
               "</VARIANT_VALUE></ParamValue></Element></Commands></CCmdComposite></root>";
    }
    // The result is read once the threads are idle. A test that runs several scripts has to finish
    // the current one before it calls this again.
    std::string run(const std::string& text)
    {
        const bool loaded = m_script.start(text);
        if (!loaded) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    // The Error lines on "SWCI", in order.
    Lines errors()
    {
        Lines found;
        for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
            if (line.channelId == TCSI::Channel::SWCI.getId() && line.level == TCSI::kError) {
                // Without the time stamp in front.
                const std::size_t space = line.text.find(' ');
                // A line without a space has no stamp to cut off and is kept as it is.
                found.push_back(space == std::string::npos ? line.text : line.text.substr(space + 1));
            }
        }
        return found;
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWCI};
    testsupport::CTempFolder m_folder;
    OMThread* m_controllerThread{nullptr};
    OMThread* m_scriptThread{nullptr};
    std::unique_ptr<CLoadListener> m_listener;
    testsupport::CScriptClient m_client;
    // Comes after m_client, so the script is destroyed before the client it reports to. The thread
    // pointer is read at each call and not when the function is made.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

// The file lies in Utility and not in the card's root, so success shows that the search goes down
// into folders.
TEST_F(SwcLoadCommandTest, anEntryFoundByNameBelowTheRootSendsItsReaderAndSucceeds)
{
    EXPECT_EQ(run(load("SEW_PC_CARD", "VXK_CATALOG_NODE_NAME", "Straight.usd")), "successful");
    EXPECT_EQ(m_listener->take(), Lines{"reader"});
    EXPECT_EQ(errors(), Lines{});
}

// The name the file browser shows, without its ending, finds the combination file of that name.
TEST_F(SwcLoadCommandTest, aNameWithoutItsEndingFindsTheCombinationFileOfThatName)
{
    // "Straight" is found in the subfolder and "Other" in the root, so the ending is supplied on
    // both levels.
    for (const char* name : {"Straight", "Other"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run(load("SEW_PC_CARD", "VXK_CATALOG_NODE_NAME", name)), "successful");
        EXPECT_EQ(m_listener->take(), Lines{"reader"});
        EXPECT_EQ(errors(), Lines{});
        // The second name needs a new script, so the first one is ended here.
        m_script.finish();
    }
}

TEST_F(SwcLoadCommandTest, failures_areTracedOnTheInterfaceChannelAndSendNothing)
{
    struct SCase {
        std::string device;
        std::string name;
        std::string value;
        Lines errors;
    };
    // Each case lists the lines in the order in which they must appear. An unknown key gives two:
    // the complaint about the name, then the search that found nothing. An unknown device stops
    // the command earlier, so no line about the search is expected there.
    const std::vector<SCase> cases = {
        {"SEW_PC_CARD",
         "NO_SUCH_KEY",
         "Straight.usd",
         {"Invalid ParamName: NO_SUCH_KEY", "could not find entry with search param"}},
        {"NO_SUCH_DEVICE", "VXK_CATALOG_NODE_NAME", "Straight.usd", {"could not open device NO_SUCH_DEVICE"}},
        {"SEW_PC_CARD", "VXK_CATALOG_NODE_NAME", "Missing.usd", {"could not find entry with search param"}},
        {"SEW_PC_CARD", "VXK_CATALOG_NODE_NAME", "Missing", {"could not find entry with search param"}},
        // Only a name without any ending stands for the combination file.
        {"SEW_PC_CARD", "VXK_CATALOG_NODE_NAME", "Straight.txt", {"could not find entry with search param"}},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.device + " " + item.name + " " + item.value);
        // Without this the lines of the previous case would come first and be compared again.
        m_trace.clearLines();
        EXPECT_EQ(run(load(item.device, item.name, item.value)), "failed");
        const Lines found = errors();
        // The comparison below takes as many lines from the front as the case expects. With fewer
        // lines found that range would run past the end, so the test stops here instead.
        ASSERT_GE(found.size(), item.errors.size());
        // The script adds lines of its own after the command's.
        EXPECT_EQ(Lines(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(item.errors.size())), item.errors);
        // The failure must come before anything is sent: the controller has not received a load,
        // not even one without a reader.
        EXPECT_EQ(m_listener->take(), Lines{});
        m_script.finish();
    }
}

// Hands out the processor owned by the test, so the test can look directly at the one the
// controller works with. Creating another gives null.
class CProcessorMGR : public USPI::IUniversalSewingProcessorMGR {
public:
    explicit CProcessorMGR(USPI::IUniversalSewingProcessor& processor) : m_processor(processor) {}
    USPI::IUniversalSewingProcessor* getUniversalSewingProcessor() override { return &m_processor; }
    USPI::IUniversalSewingProcessor* createUniversalSewingProcessor() override { return nullptr; }

private:
    USPI::IUniversalSewingProcessor& m_processor;
};

// Replaces only the processor manager; the other parts still come from the base factory. The
// manager is held by reference and must outlive the factory.
class CProcessorFactory : public SWC::CSwcPartFactory {
public:
    explicit CProcessorFactory(USPI::IUniversalSewingProcessorMGR& processors) : m_processors(processors) {}
    USPI::IUniversalSewingProcessorMGR* getProcessorManager() override { return &m_processors; }

private:
    USPI::IUniversalSewingProcessorMGR& m_processors;
};

// Counts the pictures the snapshot sends.
class CSnapshotListener : public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver {
public:
    // Each snapshot becomes a short text, such as "picture 1" for one with a combination at
    // position 1 or "none 0" for one without at position 0.
    void onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pictures.push_back(std::string(message.getCombination().isNull() ? "none" : "picture") + " " +
                             std::to_string(message.getNoPosition()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_pictures, {});
    }

private:
    std::mutex m_mutex;
    Lines m_pictures;
};

// The shipped sample read by the folder device through the controller's
// client, the stitch manager and the processor's single mode.
TEST_F(SwcLoadCommandTest, theShippedSampleLoadsThroughTheClientAndTheSnapshotIsSentOnlyWhenChanged)
{
    // This access to the device waits for its answers, so the test can take the catalog, the entry
    // and the reader one after the other without callbacks.
    SDDI::CSynchronousStorageDeviceCatalog card("SEW_PC_CARD");
    ASSERT_FALSE(card.getCatalog().isNull());
    // The key is the id registered for the property's name, cut to the sixteen bits this code
    // passes as a parameter id.
    const PARI::CParameterRef name(
        new PARI::CParameter(static_cast<std::uint16_t>(PARI::CParamInfo::getId("VXK_CATALOG_NODE_NAME")),
                             new PARI::CVariant(std::string("Straight.usd"))));
    const PCC::CCatalogEntryRef entry = card.findEntryByProperty(card.getCatalog(), name);
    ASSERT_FALSE(entry.isNull());
    const SDDI::CDeviceCatalogReaderRef reader = card.openReader(entry);
    ASSERT_FALSE(reader.isNull());

    // Created before the controller, so it already listens when the first snapshot is sent.
    auto snapshots = makeOn<CSnapshotListener>(m_controllerThread);
    // The processor, its manager, the factory, the controller manager and the stitch manager are
    // locals declared before the controller. It gets pointers to them or to what they hold, so
    // they must stay alive until it is gone.
    USP::CUniversalSewingProcessor processor;
    CProcessorMGR processors(processor);
    CProcessorFactory factory(processors);
    SWC::CSewingControllerMGR manager;
    // The stitch manager and the controller refer to each other. The first is therefore made with
    // a null controller and told of the real one after that exists, before its behaviour is
    // started.
    SWC::CStitchManager stitchManager(nullptr);
    auto controller = std::make_unique<SWC::CSewingController>("SWC", &stitchManager, &manager, nullptr, &factory);
    stitchManager.setItsISewingController(controller.get());
    ASSERT_TRUE(stitchManager.startBehavior());
    controller->initialize();
    // The starting point for the check below: a combination found after the load can only come
    // from that load.
    ASSERT_TRUE(processor.isCombinationEmpty());

    // The message is given straight to the client's handler and not sent over the bus. The
    // reference named held keeps it alive during the call and releases it afterwards.
    auto* message = new SWCI::CMsgSWCLoadNewCombination();
    message->setReader(reader);
    const MSGI::CMsgRef held(message);
    // The controller has no thread of its own here: it works on the
    // framework's main thread, where its message-bus client's machine runs.
    OMThread* controllerThread = OMThread::getMainThread();
    // The two checks that follow read the state the handler leaves behind, so they rely on this
    // work being done when runOn returns.
    runOn(controllerThread, [&] { controller->getMsgBusClient()->onMsgSWCLoadNewCombination(*message); });
    EXPECT_FALSE(processor.isCombinationEmpty());
    EXPECT_TRUE(controller->isNewCombinationLoaded());

    // Both updates have the same arguments and run in one piece of work, with no load between
    // them, so nothing about the combination changes from the first to the second.
    runOn(controllerThread, [&] {
        controller->updateStitchSnapshot(-1, 1.0);
        controller->updateStitchSnapshot(-1, 1.0);
    });
    EXPECT_EQ(snapshots->take(), Lines{"picture 1"}) << "once: the second finds it unchanged";

    // The controller is shut down and destroyed by hand while the parts it points to still exist.
    // The listener goes after it, on the thread where it was made.
    controller->shutdown();
    controller.reset();
    destroyOn(m_controllerThread, snapshots);
}

}  // namespace

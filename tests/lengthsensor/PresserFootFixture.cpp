/*
 * Runs the presser-foot detection and the loader on the "PFRMorvu2" thread and notes what they
 * publish on the "Listener" thread. A test sets an optical code or stores foot sets, makes the
 * detection or the loader, and then compares the lines of published(). The detection drives two
 * fake select lines, and CFakeOptics derives its answer from what was last written to them. Work
 * on the parts goes through onLoader and onDetection, messages to them through the sending
 * helpers, which settle before they return. TearDown destroys the parts before the points they
 * read.
 */
#include "PresserFootFixture.h"

#include "support/CTextPersistence.h"
#include "support/FileBytes.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CParameter.h"
#include "UMSI/CMsgUMSDriveState.h"

#include <gtest/gtest.h>

namespace lengthsensor {

namespace {

constexpr std::int32_t kWatchedIds[] = {50, 350, 355, 368, 369};

// Turns a value into the text that the tests compare. A missing parameter, a missing value and a
// null value all give "null", and a type not handled here gives "?" instead of failing.
std::string describeValue(const PARI::CParameter* parameter)
{
    const PARI::CVariant* value = parameter != nullptr ? parameter->getValue() : nullptr;
    if (value == nullptr || value->isNull()) {
        return "null";
    }
    if (value->isBool()) {
        return value->getBool() ? "true" : "false";
    }
    if (value->isLong()) {
        return std::to_string(value->getLong());
    }
    if (value->isString()) {
        return value->getString();
    }
    if (value->isStringVector()) {
        std::string joined;
        for (const std::string& name : value->getStringVector()) {
            // The comma depends on whether `joined` is still empty: "a" and "b" give "[a,b]", and
            // no names give "[]". An empty name at the front leaves no trace, so "" and "b" give
            // "[b]".
            joined += (joined.empty() ? "" : ",") + name;
        }
        return "[" + joined + "]";
    }
    return "?";
}

}  // namespace

bool CFakeOptics::read(std::int32_t& value)
{
    // The select lines form a phase 0..3, CD counting 2 and LED2 counting 1, and each phase picks
    // two bits of the code, the lowest pair first. For code 228 (binary 11100100) with CD 1 and
    // LED2 0 the phase is 2, 228 >> 4 is 14, and 14 & 3 gives 2. A line not yet written answers
    // -1, which max() turns into 0; otherwise the shift could become negative.
    const std::int32_t phase = 2 * std::max(m_cd.last(), 0) + std::max(m_led2.last(), 0);
    value = (m_code.load() >> (2 * phase)) & 3;
    return true;
}

CFootListener::CFootListener()
{
    // Changes of other ids are not asked for and leave no line. A test that checks a further id
    // has to add it to the list first.
    for (const std::int32_t id : kWatchedIds) {
        setListening(id, true);
    }
    setServing(PFRMorvu2::CPresserFootLoader::kRecognizedId, true);
}

void CFootListener::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    std::lock_guard<std::mutex> guard(m_mutex);
    m_lines.push_back(std::to_string(parameter->getId()) + " " + describeValue(parameter));
}

void CFootListener::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    std::lock_guard<std::mutex> guard(m_mutex);
    // The prefix keeps a request apart from a published change of the same id, as both go into one
    // list in the order they arrive.
    m_lines.push_back("request " + std::to_string(parameter->getId()) + " " + describeValue(parameter));
}

Lines CFootListener::take()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Lines lines;
    lines.swap(m_lines);
    return lines;
}

void PresserFootFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    testsupport::CTextPersistence::instance();
    clearAssertions();
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    }
    m_pfrThread = makeOwnerThread("PFRMorvu2", 11);
    m_listenerThread = makeOwnerThread("Listener", 12);
    // Made before any detection or loader, so what these publish while they initialise is already
    // noted. A test that cares only about later lines has to call published() once to drop them.
    m_listener = makeOn<CFootListener>(m_listenerThread);
}

void PresserFootFixture::TearDown()
{
    settle();
    // Destroyed on their own thread and before the points are unregistered, so neither part
    // outlives the optics and select lines it works with.
    runOn(m_pfrThread, [&] {
        m_detection.reset();
        m_loader.reset();
    });
    destroyOn(m_listenerThread, m_listener);
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    for (const char* name :
         {PFRMorvu2::CPresserFootIdDetection::kSignalName, PFRMorvu2::CPresserFootIdDetection::kCdSelectName,
          PFRMorvu2::CPresserFootIdDetection::kLed2SelectName}) {
        // A test may have made only the loader, or the detection without select lines, so any of
        // the three names can be absent here.
        if (points->existsIOPoint(name)) {
            points->unregisterIOPoint(name);
        }
    }
    MessageThreadsFixture::TearDown();
}

void PresserFootFixture::store(const std::string& className, const std::string& text)
{
    testsupport::CTextPersistence::instance().set(className, text);
}

std::string PresserFootFixture::shippedFile(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

std::string PresserFootFixture::replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" to replace";
        return text;
    }
    return text.replace(at, from.size(), to);
}

std::string PresserFootFixture::setText(const std::string& name, const std::string& elements)
{
    // `name` is used for both the opening and the closing element, and `elements` goes in as it
    // is. Nothing is escaped, so both have to be valid XML already.
    return "<root><" + name + " ID=\"1\" VERSION=\"0\"><ParameterSet ID=\"0\" VERSION=\"0\"><Content>" + elements +
           "</Content></ParameterSet></" + name + "></root>";
}

void PresserFootFixture::makeDetection(bool withSelectLines)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    points->registerIOPoint(PFRMorvu2::CPresserFootIdDetection::kSignalName, &m_optics);
    // Without the select lines nothing writes to the two fakes, so the optics stay in phase 0 and
    // show the lowest two bits of the code. Resolving is expected to succeed in this case too.
    if (withSelectLines) {
        points->registerIOPoint(PFRMorvu2::CPresserFootIdDetection::kCdSelectName, &m_cdSelect);
        points->registerIOPoint(PFRMorvu2::CPresserFootIdDetection::kLed2SelectName, &m_led2Select);
    }
    runOn(m_pfrThread, [&] {
        m_detection = std::make_unique<PFRMorvu2::CPresserFootIdDetection>(m_pfrThread);
        // The configuration is read from the persistence here, so a test has to store its own text
        // before it calls makeDetection.
        EXPECT_TRUE(m_detection->readConfiguration());
        EXPECT_TRUE(m_detection->resolveRelations());
        m_detection->initialize(SYMI::CTokenRef());
    });
    settle();
}

void PresserFootFixture::makeLoader(const std::string& configuration)
{
    // Stored before the loader is made, because readConfiguration() below reads it back under the
    // class name. setStarted() comes last, when the loader is resolved and initialised.
    store(PFRMorvu2::CPresserFootLoader::kClassName, configuration);
    runOn(m_pfrThread, [&] {
        m_loader = std::make_unique<PFRMorvu2::CPresserFootLoader>();
        EXPECT_TRUE(m_loader->readConfiguration());
        m_loader->resolveRelations();
        m_loader->initialize(SYMI::CTokenRef());
        m_loader->setStarted();
    });
    settle();
}

void PresserFootFixture::onLoader(const std::function<void(PFRMorvu2::CPresserFootLoader&)>& work)
{
    // `m_loader` is dereferenced without a check, so makeLoader has to come first; the same goes
    // for onDetection and makeDetection.
    runOn(m_pfrThread, [&] { work(*m_loader); });
}

void PresserFootFixture::onDetection(const std::function<void(PFRMorvu2::CPresserFootIdDetection&)>& work)
{
    runOn(m_pfrThread, [&] { work(*m_detection); });
}

void PresserFootFixture::broadcast(std::int32_t id, PARI::CVariant* value)
{
    runOn(m_listenerThread, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    });
    settle();
}

// Asks for a change, where broadcast() reports one that has happened. The listener itself serves
// the recognised foot's id, so a request for it also shows up among the published lines.
void PresserFootFixture::request(std::int32_t id, PARI::CVariant* value)
{
    runOn(m_listenerThread, [&] {
        PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender sender;
        sender.sendMsgPARChangeParameter(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    });
    settle();
}

void PresserFootFixture::driveState(std::int32_t state)
{
    runOn(m_listenerThread, [state] {
        UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender sender;
        sender.sendMsgUMSDriveState(state);
    });
    settle();
}

}  // namespace lengthsensor

/*
 * Builds small expression networks from XML text and lets tests drive them on a thread of their
 * own. The text helpers nest into one another, and network() wraps the outcome in the root that
 * build() reads and links. SetUp registers the test kinds with the shared factory first, since
 * reading looks kinds up by name. Changing, evaluating, ticking and destroying the network go
 * through runOn to that thread.
 */
#include "NetworkFixture.h"

#include "PFE/CExpressionFactory.h"
#include "PFE/CMsgPFETick.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace emulatortest {

namespace {

// Fits the plain function pointer that addKind takes; whoever calls it receives a new object.
template <typename T> SERI::IComplexType* make()
{
    return new T();
}

// 17 significant digits are enough for a double to come back unchanged when the text is read
// again.
std::string number(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", value);
    return text;
}

// Written out because make() calls a constructor without arguments, while this item needs its
// name.
SERI::IComplexType* makeOutputItem()
{
    return new CTestItem<PFE::COutputExpression>("TestOutputItem");
}

SERI::IComplexType* makeInputItem()
{
    return new CTestItem<PFE::CInputExpression>("TestInputItem");
}

}  // namespace

// Created at the first call and shared by all callers, so entries stay from one test to the next
// unless they are cleared.
std::vector<std::string>& announcedItems()
{
    static std::vector<std::string> names;
    return names;
}

// Key, type and value go in as they stand, so they must already be valid XML text.
std::string attribute(const std::string& key, const std::string& type, const std::string& value)
{
    return "<e><Key>" + key + "</Key><Value v=\"Attribute\"><Type>" + type + "</Type><Value>" + value +
           "</Value></Value></e>";
}

std::string floatAttribute(const std::string& key, double value)
{
    return attribute(key, "Float", number(value));
}

std::string expression(const std::string& key, const std::string& kind, const std::string& attributes,
                       const std::string& operands)
{
    std::string text = "<e><Key>" + key + "</Key><Value v=\"" + kind + "\">";
    // An empty part leaves out its whole element instead of writing an empty one.
    if (!attributes.empty()) {
        text += "<Attributes>" + attributes + "</Attributes>";
    }
    if (!operands.empty()) {
        text += "<Expressions>" + operands + "</Expressions>";
    }
    return text + "</Value></e>";
}

// The role becomes the key under which the owner finds the operand; the target is named in an
// attribute.
std::string reference(const std::string& role, const std::string& target)
{
    return expression(role, "ExpressionReference", attribute("ReferencedExpression", "String", target));
}

std::string input(const std::string& key, double initialValue)
{
    return expression(key, "TestInput", floatAttribute("InitialValue", initialValue));
}

std::string probe(const std::string& key, const std::string& target)
{
    return expression(key, "TestProbe", "", reference("Value", target));
}

std::string network(const std::string& expressions)
{
    return "<root><ExpressionNamespace><Expressions>" + expressions + "</Expressions></ExpressionNamespace></root>";
}

NetworkFixture::NetworkFixture() = default;

NetworkFixture::~NetworkFixture() = default;

void NetworkFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    // Kinds an earlier test added (the emulator's points) are not known here.
    PFE::CExpressionFactory::getInstance().forgetAddedKinds();
    PFE::CExpressionFactory::getInstance().addKind("TestInput", &make<CTestInput>);
    PFE::CExpressionFactory::getInstance().addKind("TestProbe", &make<CTestProbe>);
    PFE::CExpressionFactory::getInstance().addKind("TestOutputItem", &makeOutputItem);
    PFE::CExpressionFactory::getInstance().addKind("TestInputItem", &makeInputItem);
    // The process id keeps test programs running side by side apart. Anything left by an earlier
    // process with the same id is removed first.
    m_folder = std::filesystem::temp_directory_path() / ("vxk_network_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    m_store = std::make_unique<os::CSettingsStore>((m_folder / "registry").string());
    m_thread = makeOwnerThread("PFE", 15);
}

void NetworkFixture::TearDown()
{
    // The network goes first: it was built on the store, and destroying it needs its thread, which
    // is still there at this point.
    drop();
    m_store.reset();
    std::filesystem::remove_all(m_folder);
    MessageThreadsFixture::TearDown();
}

bool NetworkFixture::build(const std::string& text)
{
    drop();
    bool accepted = false;
    testing::internal::CaptureStdout();
    runOn(m_thread, [&] {
        m_network = std::make_unique<PFE::CExpressionNamespace>(*m_store);
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        // Linking is tried just when reading succeeded. The reader works on `text` directly, which
        // stays valid because runOn waits for the work.
        accepted = m_network->readNetwork(streamer, "test network") && m_network->link();
    });
    // Holds what was printed during reading and linking, also when the network was not accepted.
    m_trace = testing::internal::GetCapturedStdout();
    return accepted;
}

void NetworkFixture::drop()
{
    // Does nothing without a network, so it may be called repeatedly.
    if (m_network) {
        runOn(m_thread, [&] { m_network.reset(); });
    }
}

PFE::CExpression* NetworkFixture::find(const std::string& name)
{
    PFE::CExpression* found = nullptr;
    for (auto& [key, expression] : m_network->getExpressions()) {
        if (key == name) {
            found = expression.get();
        }
    }
    // An unknown name is a test failure, but the call still returns, with null.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void NetworkFixture::set(const std::string& inputName, double value)
{
    // A name that is missing or not an input gives null here, and the assertion ends the call
    // before anything is set.
    auto* target = dynamic_cast<PFE::CInputExpression*>(find(inputName));
    ASSERT_NE(target, nullptr) << inputName;
    runOn(m_thread, [&] { target->setInputValue(value); });
}

double NetworkFixture::value(const std::string& name)
{
    PFE::CExpression* target = find(name);
    double result = 0.0;
    runOn(m_thread, [&] { result = target->getValue(); });
    return result;
}

// The name must belong to a probe. The reference is valid until the next build() or drop().
CTestProbe& NetworkFixture::probeOf(const std::string& name)
{
    auto* target = dynamic_cast<CTestProbe*>(find(name));
    EXPECT_NE(target, nullptr) << name;
    return *target;
}

void NetworkFixture::tick(std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        runOn(m_thread, [] {
            PFE::CMsgPFETick::CMsgPFETickSender sender;
            sender.sendMsgPFETick();
        });
        // The clock moves on after each tick, so ticks are handled one by one and not in a bunch.
        advance(10);
    }
}

}  // namespace emulatortest

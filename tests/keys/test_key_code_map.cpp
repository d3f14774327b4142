// The key-code map's stored form: the shipped default map and elements of a foreign type.
#include "support/MessageThreadsFixture.h"

#include "VFM/CKeyCodeMap.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::uint16_t>;

// Reads XML text into the single shared key-code map and checks what it then answers per function
// number. readMap creates the map empty, streams the text into it and answers the streamer's
// state; the tests afterwards reach the same map through getInstance. One test reads the map from
// the data directory, the other a short literal with a foreign element in it.
class KeyCodeMapTest : public testsupport::MessageThreadsFixture {
protected:
    void TearDown() override
    {
        // readMap leaves the map alive after it returns, so it is destroyed here, ahead of the
        // base class teardown.
        VFM::CKeyCodeMap::destroyInstance();
        MessageThreadsFixture::TearDown();
    }
    // Reads `text` (the XML file dialect) into a new, empty map; answers the streamer's state.
    static std::int32_t readMap(const std::string& text)
    {
        VFM::CKeyCodeMap* map = VFM::CKeyCodeMap::createInstance({});
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer in(reader);
        in.streamComplexType(*map);
        return in.getState();
    }
};

TEST_F(KeyCodeMapTest, shippedMap_givesThePanelKeysTheFunctionsOthersAskFor)
{
    std::ifstream file(std::string(VXK_DATA_DIR) + "/VFM::CKeyCodeMap1.xml");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_EQ(readMap(text.str()), SERI::kStateGood);
    const VFM::CKeyCodeMap& map = VFM::CKeyCodeMap::getInstance();

    struct SFunction {
        std::int32_t number;
        Keys keys;
        bool onPress;
    };
    // One key may serve two functions, told apart by the edge: key 1 gives function 2 when pressed
    // and function 3 when released.
    const std::vector<SFunction> functions = {
        {1, {9}, true},    {2, {1}, true},   {3, {1}, false},  {12, {7}, true},   {14, {3}, true}, {22, {800}, true},
        {28, {5}, true},   {29, {2}, true},  {39, {0}, true},  {41, {523}, true}, {42, {6}, true}, {46, {507}, true},
        {47, {7}, true},   {48, {6}, true},  {30, {8}, true},  {31, {8}, false},  {32, {4}, true}, {33, {4}, false},
        {103, {10}, true}, {49, {11}, true}, {19, {12}, true}, {21, {521}, true},
    };
    // Catches entries in the file that the table lacks; the loop below catches the opposite.
    EXPECT_EQ(map.getEntries().size(), functions.size());
    for (const SFunction& function : functions) {
        SCOPED_TRACE(function.number);
        const VFM::CKeyCodeMapEntry* entry = map.findEntry(function.number);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getKeyCodes(), function.keys);
        EXPECT_EQ(entry->isActivationOnPressed(), function.onPress);
        EXPECT_EQ(entry->getPriority(), 0);
    }
    EXPECT_TRUE(map.containsKeyCode(28, 5));
    // Key 2 is in the map, but under function 29, so the answer depends on the pair and not on the
    // key alone.
    EXPECT_FALSE(map.containsKeyCode(28, 2));
}

// The reader reports the foreign element and stops there; what it read before stays.
TEST_F(KeyCodeMapTest, foreignElement_isLeftOutWithoutAnAssertion)
{
    readMap(
        "<root><VFM::CKeyCodeMap ID=\"1\" VERSION=\"0\"><Entries>"
        "<Element v=\"KeyCodeMapEntry\"><KeyCode><e>4</e><e>8</e></KeyCode>"
        "<VirtualFunctionCode>6</VirtualFunctionCode><XOR_Functions></XOR_Functions></Element>"
        "<Element v=\"SomethingElse\"><VirtualFunctionCode>5</VirtualFunctionCode></Element>"
        "</Entries></VFM::CKeyCodeMap></root>");
    const VFM::CKeyCodeMap& map = VFM::CKeyCodeMap::getInstance();
    EXPECT_EQ(map.findEntry(5), nullptr);
    const VFM::CKeyCodeMapEntry* entry = map.findEntry(6);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getKeyCodes(), (Keys{4, 8}));
    // The element's text sets no press or release choice, so this is the value an entry has
    // without one.
    EXPECT_TRUE(entry->isActivationOnPressed());
    EXPECT_TRUE(assertions().empty());
}

}  // namespace

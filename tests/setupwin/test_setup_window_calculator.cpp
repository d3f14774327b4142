// The calculator page: key sequences tapped on the page and the display they leave, the display's tap clearing the entry, and the display and pending operation kept while the page is left.
#include "SetupAreaFixture.h"

namespace setupwintest {
namespace {

constexpr int kMachineButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kCalculatorButton[] = {6 + 311 + 72, 42 + 114 + 51};
constexpr int kDisplay[] = {142 + 74, 10 + 19};

// The middle of a key, clear of the neighbours it overlaps.
struct SKeyAt {
    char key;
    int x;
    int y;
};
constexpr SKeyAt kKeys[] = {
    {'B', 287 + 29, 4 + 20},   {'D', kDisplay[0], kDisplay[1]}, {'C', 137 + 50, 46 + 26},  {'/', 237 + 29, 46 + 26},
    {'*', 287 + 29, 46 + 26},  {'-', 287 + 29, 88 + 26},        {'+', 287 + 29, 130 + 26}, {'=', 287 + 29, 172 + 42},
    {'1', 137 + 25, 172 + 26}, {'2', 187 + 25, 172 + 26},       {'3', 237 + 25, 172 + 26}, {'4', 137 + 25, 130 + 26},
    {'5', 187 + 25, 130 + 26}, {'6', 237 + 25, 130 + 26},       {'7', 137 + 25, 88 + 26},  {'8', 187 + 25, 88 + 26},
    {'9', 237 + 25, 88 + 26},  {'.', 237 + 25, 214 + 26},       {'0', 137 + 50, 214 + 26},
};

class SetupWindowCalculator : public SetupAreaFixture {
protected:
    void openCalculator()
    {
        openMenu();
        tap(kMachineButton[0], kMachineButton[1]);
        tap(kCalculatorButton[0], kCalculatorButton[1]);
        ASSERT_EQ(shown(window().machineSettingsDeck()), 6);
        requests();
    }
    // Taps the keys of `keys`: digits, ".", "+-*/=", C(lear), B(ackspace)
    // and D(isplay).
    void type(const std::string& keys)
    {
        for (const char key : keys) {
            const SKeyAt* found = nullptr;
            for (const SKeyAt& one : kKeys) {
                if (one.key == key) {
                    found = &one;
                }
            }
            ASSERT_NE(found, nullptr) << key;
            // Every key acts on release.
            press(found->x, found->y);
            release(found->x, found->y);
        }
    }
    std::string display() { return textAt(kDisplay[0], kDisplay[1]); }
};

TEST_F(SetupWindowCalculator, keySequences_leaveTheDisplayTheCalculatorGives)
{
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        // The first key after the page opened, with no clear before it.
        {"7", "7"},
        {"", "0"},
        {"12", "12"},
        {"1/3=", "0.33"},
        {"1/3=*3=", "0.99"},
        {"7/0=", "0"},
        {"20000*20000=", "Error"},
        {"20000*20000=+5=", "5"},
        {"5+3D4=", "9"},
        {"5+3D", ""},
        {"3.50B", "3.5"},
        {"3.50=B", "3.5"},
        {"3.50=B5", "3.55"},
        {"1.2.3", "1.2.3"},
        {"1.2.3=", "1.20"},
        {"2.5*2=", "5"},
        {"9-12=", "-3"},
        {"0-.5=", "-0.50"},
        {"8==", "8"},
        {"4+5C", "0"},
        {"4+5C2=", "2"},
        // Backspace takes the "0" that clear leaves.
        {"B", ""},
    };
    openCalculator();
    bool first = true;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.keys);
        if (!first) {
            type("C");
        }
        first = false;
        type(one.keys);
        EXPECT_EQ(display(), one.shown);
    }
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowCalculator, leavingAndComingBack_keepsTheDisplayAndThePendingOperation)
{
    openCalculator();
    type("5+3");
    // The page has no crumbs: left for the menu and the setup menu.
    selectCard(window().machineSettingsDeck(), 0);
    selectPage(0);
    selectPage(6);
    EXPECT_EQ(shown(window().machineSettingsDeck()), 0);
    tap(kCalculatorButton[0], kCalculatorButton[1]);
    EXPECT_EQ(display(), "3");
    type("=");
    EXPECT_EQ(display(), "8");
}

}  // namespace
}  // namespace setupwintest

// The names the sewing window's builder calls its looks by: every name of the list has a look (a second name applies its numbered look), and the pictures each sets per state, and the slots it leaves empty, are the ones its line gives (look_names.txt).
#include "UIM43/application/LookInspector.h"
#include "UIM43/shared/LookRecords.h"
#include "UIM43/sewing/SewingLookNames.h"

#include "UIF/CUIFPanel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sewwintest {
namespace {

// The picture name of a slot in an aspect line ("-" for none or a model's).
std::string slot(const std::string& line, const std::string& key)
{
    const std::size_t at = line.find(" " + key + " ");
    if (at == std::string::npos || line.compare(at + key.size() + 2, 1, "\"") != 0) {
        return "-";
    }
    const std::size_t start = at + key.size() + 3;
    return line.substr(start, line.find('"', start) - start);
}

// State -> (bg, fg) of the look applied to a fresh panel.
std::map<int, std::pair<std::string, std::string>> pictures(void (*apply)(UIF::CUIFWidget*), const UIM43::SLook* look)
{
    UIF::CUIFPanel panel(0, 0, 40, 40);
    if (apply != nullptr) {
        apply(&panel);
    } else {
        UIM43::applyLook(&panel, *look);
    }
    std::map<int, std::pair<std::string, std::string>> out;
    for (const std::string& line : UIM43::describeAspects(&panel)) {
        std::istringstream words(line);
        std::string aspect;
        int state = -1;
        words >> aspect >> state;
        out[state] = {slot(line, "bg"), slot(line, "fg")};
    }
    return out;
}

const UIM43::SSewingLookName* secondName(const std::string& name)
{
    std::size_t count = 0;
    const UIM43::SSewingLookName* const names = UIM43::sewingLookNames(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (name == names[i].name) {
            return &names[i];
        }
    }
    return nullptr;
}

TEST(SewWinLookNames, everyName_hasALook_settingThePicturesItsLineNamesPerState)
{
    std::ifstream in(VXK_SEWWIN_LOOK_NAMES_FILE);
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ++rows;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find(" | ", start);
            fields.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos) {
                break;
            }
            start = bar + 3;
        }
        const std::string name = fields.front();
        fields.erase(fields.begin());
        const UIM43::SLook* const look = UIM43::findLook(name);
        ASSERT_NE(look, nullptr) << name;
        const UIM43::SSewingLookName* const second = secondName(name);
        if (second != nullptr) {
            // The function applies the numbered look the table names.
            EXPECT_EQ(look, UIM43::findLook(second->numbered)) << name;
            EXPECT_EQ(pictures(second->apply, nullptr), pictures(nullptr, look)) << name;
        }
        const auto shown = pictures(nullptr, look);
        const bool kept = !fields.empty() && fields.back().rfind("kept: ", 0) == 0;
        if (kept) {
            fields.pop_back();
        }
        // "also=<name>, <name>": pictures the line names without their state.
        std::vector<std::string> also;
        if (!fields.empty() && fields.back().rfind("also=", 0) == 0) {
            std::string names = fields.back().substr(5);
            for (std::size_t comma; (comma = names.find(", ")) != std::string::npos; names.erase(0, comma + 2)) {
                also.push_back(names.substr(0, comma));
            }
            also.push_back(names);
            fields.pop_back();
        }
        for (const std::string& picture : also) {
            bool set = false;
            for (const auto& [state, slots] : shown) {
                set = set || slots.first == picture || slots.second == picture;
            }
            EXPECT_TRUE(set) << name << " sets no " << picture;
        }
        if (kept) {
            continue;
        }
        // "<state> bg=<name> fg=<name>"; a picture name may hold a blank.
        std::map<int, std::pair<std::string, std::string>> listed;
        for (const std::string& field : fields) {
            const std::size_t bgAt = field.find(" bg=") + 4;
            const std::size_t fgAt = field.rfind(" fg=");
            listed[std::stoi(field)] = {field.substr(bgAt, fgAt - bgAt), field.substr(fgAt + 4)};
        }
        for (const auto& [state, names] : listed) {
            const auto found = shown.find(state);
            ASSERT_NE(found, shown.end()) << name << " state " << state;
            // A line that names pictures without their state leaves its
            // empty slots open. Otherwise a disabled state starts as a copy of
            // the normal one (selected and disabled of the selected one), so
            // an empty slot there keeps the copied picture, and in every other
            // state an empty slot shows no picture of the look's own.
            const auto expected = [&](const std::string& lineName, bool background) -> std::optional<std::string> {
                if (lineName != "-") {
                    return lineName;
                }
                if (!also.empty()) {
                    return std::nullopt;
                }
                if (state != 1 && state != 3) {
                    return lineName;
                }
                const auto base = listed.find(state - 1);
                if (base == listed.end()) {
                    return std::nullopt;
                }
                return background ? base->second.first : base->second.second;
            };
            if (const auto bg = expected(names.first, true)) {
                EXPECT_EQ(found->second.first, *bg) << name << " state " << state << " background";
            }
            if (const auto fg = expected(names.second, false)) {
                EXPECT_EQ(found->second.second, *fg) << name << " state " << state << " foreground";
            }
        }
        // A line that gives its states gives all the look sets itself.
        if (also.empty() && !listed.empty()) {
            for (const auto& [state, slots] : shown) {
                EXPECT_TRUE(listed.count(state) != 0 || state == 1 || state == 3)
                    << name << " sets state " << state << ", which its line does not give";
            }
        }
    }
    EXPECT_EQ(rows, 427);
}

// The plus key keeps its own touched picture where its line names the
// minus key's.
TEST(SewWinLookNames, thePlusKey_keepsItsOwnTouchedPicture)
{
    const auto shown = pictures(nullptr, UIM43::findLook("styleBUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS"));
    ASSERT_EQ(shown.count(6), 1U);
    EXPECT_EQ(shown.at(6).first, "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS");
}

}  // namespace
}  // namespace sewwintest

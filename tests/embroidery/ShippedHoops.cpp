/*
 * Reads hoop descriptions from the source tree under `VXK_SOURCE_DIR` and builds small ones as
 * text. `storeShippedHoops` puts the files into the shared persistence object, from which code
 * under test can load them by class and id, so it must run before that code looks for a hoop.
 * `squareHoop` just returns its text, and storing it is up to the test.
 */
#include "ShippedHoops.h"

#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace embroiderytest {

std::string shippedData(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

int storeShippedHoops()
{
    auto& stored = testsupport::CObjectTextPersistence::instance();
    int count = 0;
    // `hoops.zip` is walked as a directory, and this throws if it cannot be opened.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip")) {
        const std::string stem = entry.path().stem().string();
        // Splits the name at its first digit: "HoopData5" gives "HoopData" and 5. Names without a
        // digit, or starting with one, are skipped.
        const std::size_t digits = stem.find_first_of("0123456789");
        if (entry.path().extension() != ".xml" || digits == std::string::npos || digits == 0) {
            continue;
        }
        stored.set(stem.substr(0, digits), static_cast<std::uint16_t>(std::atoi(stem.c_str() + digits)),
                   testsupport::readFile(entry.path().string()));
        ++count;
    }
    return count;
}

std::string squareHoop(int id, const std::string& name, const std::string& presserFoot, int hardwareId, int size,
                       int verticalOffset, int startX, int startY)
{
    std::ostringstream text;
    // Both names go in unescaped, so they must not contain XML markup characters. The stated
    // height is `size` + 10, unlike the outline, which lets a test tell X from Y.
    text << "<root><HoopData ID=\"" << id << "\" VERSION=\"0\"><HoopName>" << name
         << "</HoopName><PathButton></PathButton><HelpText>w4981</HelpText><PresserFootNames><e>" << presserFoot
         << "</e></PresserFootNames><HardwareId>" << hardwareId << "</HardwareId><Basic>0</Basic><Size><X>" << size
         << "</X><Y>" << size + 10 << "</Y></Size><VerticalOffset>" << verticalOffset
         << "</VerticalOffset><StartPoint><X>" << startX << "</X><Y>" << startY
         << "</Y></StartPoint><BobbinChange><X>11</X><Y>12</Y></BobbinChange><HoopCentre><X>13</X><Y>14</Y>"
            "</HoopCentre><Outline><Color>0</Color><Lines>";
    // The first corner is repeated so that the fourth line closes the square.
    const int corners[5][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        text << "<e><Element v=\"CLine\"><StartPoint><X>" << corners[i][0] << "</X><Y>" << corners[i][1]
             << "</Y></StartPoint><EndPoint><X>" << corners[i + 1][0] << "</X><Y>" << corners[i + 1][1]
             << "</Y></EndPoint></Element></e>";
    }
    text << "</Lines></Outline>";
    for (const char* collection : {"GridVertical", "GridHorizontal", "CrossHair"}) {
        text << "<" << collection << "><Color>0</Color><Lines></Lines></" << collection << ">";
    }
    text << "</HoopData></root>";
    return text.str();
}

}  // namespace embroiderytest

/*
 * Reads the thread chart and hoop texts, and builds the bytes and XML texts that go into the
 * design storage. The functions share no state and depend only on their arguments. Elements are
 * found by plain text search through elementText, not by an XML parser, so the order of elements
 * in the text matters. childList writes names and values exactly as given, so text values must be
 * escaped with quotedText before they are put into a node.
 */
#include "Catalog.h"

#include <cstdlib>
#include <sstream>

namespace designgen {

namespace {

// An empty field between two commas is kept, but a trailing comma adds none: "a,,b" gives three
// fields, "a,b," only two. Quotes have no special meaning.
std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    return fields;
}

// The text of the first element `tag` after `from`, or empty.
std::string elementText(const std::string& text, const std::string& tag, std::size_t from = 0)
{
    // Only a bare tag matches, not one with attributes. For an X element holding 120 at the start
    // of the text, the opening tag is 3 long and the closing one is found at 6, so substr(3, 3)
    // gives "120".
    const std::string open = "<" + tag + ">";
    const std::size_t start = text.find(open, from);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = text.find("</" + tag + ">", start);
    if (end == std::string::npos) {
        return {};
    }
    return text.substr(start + open.size(), end - start - open.size());
}

void putBe16(std::vector<std::uint8_t>& out, unsigned value)
{
    // High byte first: 300 becomes 1, 44. Bits above the low 16 are dropped.
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void putBe32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    putBe16(out, value >> 16);
    putBe16(out, value & 0xFFFF);
}

}  // namespace

std::map<int, SThread> readThreadChart(const std::string& text)
{
    std::map<int, SThread> threads;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF line in place. Kept, it would make an empty
        // seventh field look filled and pass the test below.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> fields = splitFields(line);
        if (fields.size() < 7 || fields[6].empty()) {
            continue;
        }
        SThread thread;
        thread.number = std::atoi(fields[0].c_str());
        thread.chart = fields[1];
        thread.name = fields[2];
        thread.red = std::atoi(fields[4].c_str());
        thread.green = std::atoi(fields[5].c_str());
        thread.blue = std::atoi(fields[6].c_str());
        // When a number occurs twice, the later line wins.
        threads[thread.number] = thread;
    }
    return threads;
}

bool readHoop(const std::string& text, std::string& name, int& width, int& height)
{
    name = elementText(text, "HoopName");
    const std::size_t size = text.find("<Size>");
    if (name.empty() || size == std::string::npos) {
        return false;
    }
    // The search starts at the Size element, so an X or Y earlier in the text is not picked up. A
    // missing one reads as 0 and fails the test below.
    width = std::atoi(elementText(text, "X", size).c_str());
    height = std::atoi(elementText(text, "Y", size).c_str());
    return width > 0 && height > 0;
}

std::vector<std::uint8_t> infBlock(const std::vector<SThread>& threads)
{
    // The records are built first because the header holds their total length. A record's length
    // counts itself: 2 bytes length, 2 index, 3 colour, 2 thread number and 2 closing zeros make
    // 11, plus both texts. Chart "Ab" and name "Red" give 16.
    std::vector<std::uint8_t> records;
    for (std::size_t i = 0; i < threads.size(); ++i) {
        const SThread& thread = threads[i];
        // The name is the chart's, the third text the colour's name.
        putBe16(records, static_cast<unsigned>(thread.chart.size() + thread.name.size() + 11));
        putBe16(records, static_cast<unsigned>(i + 1));
        records.push_back(static_cast<std::uint8_t>(thread.red));
        records.push_back(static_cast<std::uint8_t>(thread.green));
        records.push_back(static_cast<std::uint8_t>(thread.blue));
        putBe16(records, static_cast<unsigned>(thread.number));
        records.insert(records.end(), thread.chart.begin(), thread.chart.end());
        records.push_back(0);
        records.insert(records.end(), thread.name.begin(), thread.name.end());
        records.push_back(0);
    }
    std::vector<std::uint8_t> block;
    putBe32(block, 1);
    putBe32(block, 8);
    // Counts what follows the first two words: this word, the next one and the records. One record
    // of 16 bytes gives 24, in a block of 32.
    putBe32(block, static_cast<std::uint32_t>(16 + records.size() - 8));
    putBe32(block, static_cast<std::uint32_t>(threads.size()));
    block.insert(block.end(), records.begin(), records.end());
    return block;
}

std::string base64(const std::vector<std::uint8_t>& bytes)
{
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i];
        // Bytes missing from the last group count as 0 and their characters become "=": the single
        // byte 77 gives "TQ==". Empty input gives an empty string.
        const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        const std::uint32_t group = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(group >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
    }
    return out;
}

std::string quotedText(const std::string& text)
{
    std::string out = "\"";
    // One pass over the input, so the ampersands and backslashes added here are not escaped again.
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\&quot;";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::string childList(int id, const std::vector<SCatalogNode>& nodes)
{
    std::ostringstream out;
    out << "<root>\n  <INTERN_EBY_DESIGNS ID=\"" << id << "\" VERSION=\"0\">\n    <FolderEntries>\n";
    for (const SCatalogNode& node : nodes) {
        // Only a positive folderId makes a folder; it decides both the element type and whether a
        // FolderId is written.
        const bool folder = node.folderId > 0;
        out << "      <Element v=\"" << (folder ? "CatalogFolder" : "CatalogEntry") << "\">\n";
        out << "        <Name>" << node.name << "</Name>\n";
        out << "        <Properties v=\"ParameterSet\">\n          <Content>\n";
        for (const auto& [parameter, value] : node.properties) {
            out << "            <Element v=\"Parameter\"><ID>" << parameter << "</ID><Def>" << value
                << "</Def></Element>\n";
        }
        out << "          </Content>\n        </Properties>\n";
        if (folder) {
            out << "        <FolderId>" << node.folderId << "</FolderId>\n";
        }
        out << "      </Element>\n";
    }
    out << "    </FolderEntries>\n  </INTERN_EBY_DESIGNS>\n</root>\n";
    return out.str();
}

int nextCatalogId(const std::string& classCatalog, const std::string& className)
{
    const std::size_t name = classCatalog.find("<Name>" + className + "</Name>");
    if (name == std::string::npos) {
        return 0;
    }
    const std::size_t element = classCatalog.find("</Element>", name);
    const std::string ids = elementText(classCatalog, "nextObjIds", name);
    // The ids must begin before the element that holds the name closes. Otherwise they belong to a
    // later class, whose id would be returned for this one.
    if (ids.empty() || classCatalog.find("<nextObjIds>", name) > element) {
        return 0;
    }
    return std::atoi(elementText(ids, "e").c_str());
}

}  // namespace designgen

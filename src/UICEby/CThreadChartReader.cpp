/*
 * Reads a thread chart in chunks and hands on its threads one by one. read collects bytes into a
 * line buffer that outlives a chunk, so a line may span two reads. At a line end endLine has
 * parseLine split the text, then calls back or warns, and empties the buffer.
 */
#include "UICEby/CThreadChartReader.h"

#include "FSAI/IReader.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdlib>
#include <vector>

namespace UICEby {

namespace {

constexpr std::size_t kFields = 7;
// Counted from 0: red, green and blue are fields 4, 5 and 6, and field 3 is never read.
constexpr std::size_t kRedField = 4;
constexpr std::int32_t kChunk = 512;

bool readColour(const std::string& field, std::uint8_t& colour)
{
    // As "%d" reads it (spaces, a sign, digits), without its undefined
    // overflow: a number out of range keeps the limit's low bits.
    const char* const start = field.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(start, &end, 10);
    // No digits were found, as in an empty field; text after the digits is ignored, so "12abc"
    // gives 12.
    if (end == start) {
        return false;
    }
    // The low byte of -1 is 255, that of 256 is 0.
    colour = static_cast<std::uint8_t>(static_cast<unsigned long long>(value) & 0xFFU);
    return true;
}

void warn(const std::string& source, std::int32_t line, const char* what)
{
    TCSI::trace(TCSI::Channel::UICEby, TCSI::kWarning, TCSI::kDefault,
                "Thread chart " + source + ", line " + std::to_string(line) + ": " + what);
}

}  // namespace

CThreadChartReader::ELine CThreadChartReader::parseLine(const std::string& line, SThread& thread)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < kFields) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // An empty blue field ends here as no thread, without the warning that an empty red or green
    // one brings.
    if (fields.size() < kFields || fields[kFields - 1].empty()) {
        return ELine::kNoThread;
    }
    const std::size_t digits = fields[0].find_first_not_of('0');
    thread.number = digits == std::string::npos ? std::string() : fields[0].substr(digits);
    thread.chart = fields[1];
    thread.name = fields[2];
    // The texts are already filled in when a colour fails, so `thread` is complete only with
    // kThread.
    if (!readColour(fields[kRedField], thread.red) || !readColour(fields[kRedField + 1], thread.green) ||
        !readColour(fields[kRedField + 2], thread.blue)) {
        return ELine::kNotNumeric;
    }
    return ELine::kThread;
}

void CThreadChartReader::read(FSAI::IReader& reader, const std::string& source,
                              const std::function<void(const SThread&)>& each)
{
    std::string line;
    line.reserve(kMaxLine);
    bool cut = false;
    std::int32_t number = 1;
    char previous = '\0';
    const auto endLine = [&] {
        // A cut line is still parsed from the bytes kept, and may yield a thread.
        if (cut) {
            warn(source, number, "longer than 499 bytes, the rest dropped");
        }
        if (!line.empty()) {
            SThread thread;
            const ELine kind = parseLine(line, thread);
            if (kind == ELine::kThread) {
                each(thread);
            } else if (kind == ELine::kNotNumeric) {
                warn(source, number, "a colour is not a number, no thread");
            }
        }
        line.clear();
        cut = false;
    };
    char chunk[kChunk];
    for (;;) {
        const std::int32_t count = reader.read(chunk, kChunk);
        // A negative count ends the loop just as the end of the data does.
        if (count <= 0) {
            break;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const char byte = chunk[i];
            if (byte == '\n' || byte == '\r') {
                // Runs before the count goes up, so a warning names the line just ended.
                endLine();
                // The LF of a CR LF pair ends no second line.
                if (!(byte == '\n' && previous == '\r')) {
                    ++number;
                }
            } else if (line.size() < kMaxLine) {
                line.push_back(byte);
            } else {
                cut = true;
            }
            // Lives across chunks, so a CR and LF split between two reads still count once.
            previous = byte;
        }
    }
    // Handles a last line that has no line end; after a final line end the buffer is empty and
    // nothing happens.
    endLine();
}

}  // namespace UICEby

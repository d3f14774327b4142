/*
 * Compares, measures and operates a 480 x 272 screen that lies somewhere inside a larger picture
 * fetched over a host link. A request goes out on the snapshot channel, the reply is decoded, and
 * the picture's width decides where the screen starts; that origin is then added to every
 * coordinate read or touched. The waiting methods poll for pictures until a deadline and compare
 * them with a reference file or with an earlier picture. Touches use the origin remembered from
 * the last decoded picture, so a snapshot has to come before the first tap whenever the panel
 * surrounds the screen.
 */
#include "MachineScreen.h"

#include "support/screen/ScreenCompare.h"

#include "kit/PegPng.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {

namespace {

// The simulator panel's window and where it embeds the machine screen.
constexpr int kPanelWidth = 1124;
constexpr SScreenOrigin kPanelOrigin{327, 74};
// The host link's channel of injected messages.
constexpr std::uint8_t kInjectChannel = 6;

}  // namespace

// Width alone decides: a picture 1124 or more pixels wide has the screen at (327, 74), a narrower
// one at (0, 0). The height is not looked at, so callers that need all rows must test for them
// separately.
SScreenOrigin CMachineScreen::originIn(const hostlink::SSnapshot& shot)
{
    return shot.width >= kPanelWidth ? kPanelOrigin : SScreenOrigin{};
}

// Rows are counted from the top of the machine screen, not of the picture. Pixels are read without
// range checks: the shot must reach origin.x + reference.width columns and origin.y + rows rows,
// and the reference must have at least `rows` rows.
int CMachineScreen::firstDifferentRow(const hostlink::SSnapshot& shot, const PegPicture& reference, int rows,
                                      const std::vector<SScreenArea>& ignored)
{
    const SScreenOrigin origin = originIn(shot);
    // Ignored areas are tested in machine screen coordinates, before the origin is added, so the
    // same list holds with and without the panel. An empty list leaves nothing out.
    const auto left = [&ignored](int x, int y) {
        return std::any_of(ignored.begin(), ignored.end(),
                           [x, y](const SScreenArea& area) { return area.holds(x, y); });
    };
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            if (left(x, y)) {
                continue;
            }
            // Pixels lie row after row, four bytes each, with no padding between rows. With the
            // panel in a picture 1124 wide, screen pixel (0, 0) is at (74 * 1124 + 327) * 4 =
            // 334012.
            const std::size_t at =
                (static_cast<std::size_t>(origin.y + y) * shot.width + static_cast<std::size_t>(origin.x + x)) * 4;
            // The first byte becomes the lowest: bytes 10 20 30 (hex) give 0x302010. The cast to
            // an unsigned byte comes first because a negative char would otherwise spread its sign
            // into the higher bytes.
            const auto pixel = static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at])) |
                               (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 1])) << 8) |
                               (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 2])) << 16);
            // The shot's fourth byte is never read, so the reference's bits above the low 24 are
            // masked off too; without the mask they could make equal colours differ.
            if (pixel != (reference.pixels[static_cast<std::size_t>(y) * reference.width + x] & 0xFFFFFFu)) {
                return y;
            }
        }
    }
    return -1;
}

// Packs the bytes in the same order as firstDifferentRow, and likewise checks no range. The origin
// is worked out anew for each picture, so a shot with the panel and one without can be read with
// the same x and y.
std::uint32_t CMachineScreen::pixel(const hostlink::SSnapshot& shot, int x, int y)
{
    const SScreenOrigin origin = originIn(shot);
    const std::size_t at =
        (static_cast<std::size_t>(origin.y + y) * shot.width + static_cast<std::size_t>(origin.x + x)) * 4;
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(shot.pixels[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(shot.pixels[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(shot.pixels[at]));
}

CMachineScreen::SBox CMachineScreen::differences(const hostlink::SSnapshot& before, const hostlink::SSnapshot& after,
                                                 const SBox& area)
{
    // The box starts inside out, so that the first hit sets all four sides. For the area 0, 0 to
    // 480, 272 it starts as {480, 272, 0, 0}; a difference at (10, 20) makes it {10, 20, 11, 21},
    // and another at (5, 30) widens it to {5, 20, 11, 31}. With no hit it stays inside out, which
    // empty() reports.
    SBox box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (pixel(before, x, y) != pixel(after, x, y)) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

CMachineScreen::SBox CMachineScreen::boxOf(const hostlink::SSnapshot& shot, const SBox& area,
                                           const std::function<bool(std::uint32_t)>& holds)
{
    // Grows from an inside-out box as in differences(), but asks the predicate about one picture
    // instead of comparing two.
    SBox box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (holds(pixel(shot, x, y))) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    return box;
}

// Gives nothing when the request cannot be sent, when no reply comes within the limit or when the
// reply does not decode; the decoder's error text is dropped.
std::optional<hostlink::SSnapshot> CMachineScreen::snapshot()
{
    if (!m_host.sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest())) {
        return std::nullopt;
    }
    const std::optional<std::string> reply = m_host.receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs);
    std::string error;
    std::optional<hostlink::SSnapshot> shot =
        reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    // A failed picture leaves the earlier origin in place, so later taps still go by the last
    // picture that decoded.
    if (shot.has_value()) {
        m_origin = originIn(*shot);
    }
    return shot;
}

::testing::AssertionResult CMachineScreen::waitFor(const std::string& directory, const std::string& name, int rows,
                                                   const std::vector<SScreenArea>& ignored)
{
    const std::string path = directory + "/" + name;
    const std::optional<PegPicture> reference = pegReadPictureFile(path);
    // While the references are refreshed (UPDATE_REFS=1), a wait that does
    // not match writes the screen as it last stood beside the reference
    // (look at both); the reference itself stays and the wait fails.
    const bool refreshing = testsupport::refreshingReferences();
    // The returned writer holds its own copy of the shot. Given none, it takes a fresh picture at
    // the moment it is called, not when it is made.
    const auto writeNew = [&](const std::optional<hostlink::SSnapshot>& shot) {
        return [this, shot, rows](const std::string& newPath) {
            const std::optional<hostlink::SSnapshot> taken = shot.has_value() ? shot : snapshot();
            return taken.has_value() && writeReference(*taken, newPath, rows);
        };
    };
    // The width must match exactly, but a taller reference is accepted, since only its top `rows`
    // rows are compared.
    if (!reference.has_value() || reference->width != kWidth || reference->height < rows) {
        if (refreshing) {
            // Nothing to wait for: the screen is taken once it has had the
            // wait's time to settle.
            std::this_thread::sleep_for(blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs)));
        }
        return testsupport::referenceVerdict(path, false, "no reference " + name, writeNew(std::nullopt));
    }
    const auto until = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs));
    // -2 means nothing has been compared yet, distinct from -1 for a match and 0 or more for a
    // differing row.
    int differs = -2;
    std::optional<hostlink::SSnapshot> last;
    // A machine still starting may answer no picture or one of a window not
    // yet at its size: that is waited out like a screen still drawing.
    std::string notYet;
    while (std::chrono::steady_clock::now() < until) {
        const std::optional<hostlink::SSnapshot> shot = snapshot();
        if (!shot.has_value()) {
            notYet = "no snapshot of the screen";
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const SScreenOrigin origin = originIn(*shot);
        // Has to come before the comparison, which indexes the pixels unchecked. With the panel, a
        // full screen needs 327 + 480 = 807 columns and 74 + 272 = 346 rows.
        if (shot->width < origin.x + kWidth || shot->height < origin.y + rows) {
            notYet = "a picture of " + std::to_string(shot->width) + " x " + std::to_string(shot->height);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        // Cleared on each usable picture, so the text after the loop tells of the last attempt
        // only: a slow start that later gave full pictures is reported as a differing row, not as
        // a missing picture.
        notYet.clear();
        differs = firstDifferentRow(*shot, *reference, rows, ignored);
        if (differs < 0) {
            return testsupport::referenceVerdict(path, true, "", writeNew(shot));
        }
        last = shot;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!notYet.empty()) {
        return ::testing::AssertionFailure() << notYet;
    }
    // The screen as it last stood, to look at beside the reference.
    std::string written;
    if (last.has_value()) {
        const std::string failure = testsupport::screenFailurePath(name, "_err.png");
        // A failure to write this picture does not change the verdict; the message merely leaves
        // out the path.
        if (writeReference(*last, failure, rows)) {
            written = " (written: " + failure + ")";
        }
    }
    return testsupport::referenceVerdict(path, false, name + " differs from row " + std::to_string(differs) + written,
                                         writeNew(last));
}

::testing::AssertionResult CMachineScreen::writeReference(const hostlink::SSnapshot& shot, const std::string& path,
                                                          int rows)
{
    const SScreenOrigin origin = originIn(shot);
    if (shot.width < origin.x + kWidth || shot.height < origin.y + rows) {
        return ::testing::AssertionFailure() << "a picture of " << shot.width << " x " << shot.height;
    }
    // Only the machine screen is copied, without the panel, so the file can serve as a reference
    // for either layout. Its height is `rows`: one written with 100 rows is too short for a wait
    // on all 272.
    std::vector<PegColor> pixels(static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(origin.y + y) * shot.width + static_cast<std::size_t>(origin.x + x)) * 4;
            pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)] =
                static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at])) |
                (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 1])) << 8) |
                (static_cast<PegColor>(static_cast<std::uint8_t>(shot.pixels[at + 2])) << 16);
        }
    }
    if (!pegWritePngFile(path, pixels.data(), kWidth, rows, kWidth)) {
        return ::testing::AssertionFailure() << "cannot write " << path;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult CMachineScreen::waitForLeaving(const std::string& directory, const std::string& name)
{
    const std::optional<PegPicture> reference = pegReadPictureFile(directory + "/" + name);
    if (!reference.has_value() || reference->width != kWidth || reference->height < kHeight) {
        return ::testing::AssertionFailure() << "no reference " << name;
    }
    // One deadline covers both phases: if the screen takes 9 of 10 seconds to leave, 1 second
    // remains for it to come to rest.
    const auto until = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs));
    std::optional<hostlink::SSnapshot> left;
    while (std::chrono::steady_clock::now() < until) {
        std::optional<hostlink::SSnapshot> shot = snapshot();
        // Unlike in waitFor, a missing picture ends the wait at once.
        if (!shot.has_value()) {
            return ::testing::AssertionFailure() << "no snapshot of the screen";
        }
        if (firstDifferentRow(*shot, *reference, kHeight) >= 0) {
            left = std::move(shot);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!left.has_value()) {
        return ::testing::AssertionFailure() << "the screen still shows " << name;
    }
    if (!restAfter(std::move(*left), until).has_value()) {
        return ::testing::AssertionFailure() << "the screen left " << name << " but did not come to rest";
    }
    return ::testing::AssertionSuccess();
}

// `before` must be taken ahead of the action that causes the change; otherwise the change may
// already be in it and the wait runs out. The whole picture is compared, panel included, not just
// the machine screen.
std::optional<hostlink::SSnapshot> CMachineScreen::waitForChangeFrom(const hostlink::SSnapshot& before)
{
    const auto until = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs));
    while (std::chrono::steady_clock::now() < until) {
        std::optional<hostlink::SSnapshot> shot = snapshot();
        if (!shot.has_value()) {
            return std::nullopt;
        }
        if (shot->pixels != before.pixels) {
            return restAfter(std::move(*shot), until);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

std::optional<hostlink::SSnapshot> CMachineScreen::restAfter(hostlink::SSnapshot last,
                                                             std::chrono::steady_clock::time_point until)
{
    // At rest: the same picture twice, a frame of the slide apart.
    while (std::chrono::steady_clock::now() < until) {
        // The pause comes before the picture, so that the two compared are never taken back to
        // back.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::optional<hostlink::SSnapshot> shot = snapshot();
        if (!shot.has_value()) {
            return std::nullopt;
        }
        if (shot->pixels == last.pixels) {
            return shot;
        }
        // Each picture is compared with the one just before it, not with the first: after A, the
        // pictures B, C, C end the wait at the second C.
        last = std::move(*shot);
    }
    return std::nullopt;
}

bool CMachineScreen::tap(int x, int y)
{
    // Answered 1 when refused (the window is behind with its touches): the
    // tap is sent again a moment later, as a user touches again.
    const std::string refused("\x01\x00\x00\x00", 4);
    // Up to 50 attempts with 100 ms after each refusal make about 5 seconds of pauses, besides the
    // time spent waiting for answers. A failed send or a missing answer is not retried.
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        if (!m_host.sendMessage(hostlink::kSnapshotChannel,
                                hostlink::encodeTapRequest(m_origin.x + x, m_origin.y + y))) {
            return false;
        }
        const std::optional<std::string> answer = m_host.receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs);
        if (!answer.has_value()) {
            return false;
        }
        // Any answer other than the exact refusal counts as taken.
        if (*answer != refused) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

bool CMachineScreen::point(int action, int x, int y)
{
    const std::optional<std::string> text = hostlink::encodeText(
        "<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message TYPE=\"CMsgPDCPointingStateChanged\"><Action>" +
        std::to_string(action) + " </Action><Button>1 </Button><PositionX>" + std::to_string(m_origin.x + x) +
        " </PositionX><PositionY>" + std::to_string(m_origin.y + y) + " </PositionY></Message></CMessageSender>");
    // The steps stop at the first failure, so nothing is sent when the text cannot be encoded. The
    // answer has to arrive but its content is not examined, and unlike a tap the message is sent
    // only once.
    return text.has_value() && m_host.sendMessage(kInjectChannel, *text) &&
           m_host.receiveMessageOn(kInjectChannel, kReplyLimitMs).has_value();
}

}  // namespace hostlinkbb

/*
 * Plays the far end of a link for the tests. A written message is either reported as failed or
 * kept, answered and reported as sent, all within the writer's call. Answers queued beforehand go
 * out once, ahead of the sent report. Kept messages can be turned into readable record trees for
 * comparison.
 */
#include "CAdxFakeLink.h"

#include "AdxFormat.h"
#include "HostLinkFormat.h"

#include "SPDI/IProtokollCB.h"

namespace adxtest {

void CAdxFakePort::written(const std::string& message)
{
    // A failed message is not kept, and queued answers stay for the next one.
    if (m_failSends) {
        getCallback()->protokollConnectionFailed();
        return;
    }
    addSent(message);
    getCallback()->protokollSent();
}

void CAdxFakePort::addSent(const std::string& message)
{
    keep(message);
    std::vector<std::string> answers;
    {
        // Swapped out under the lock but delivered outside it, so a callback may queue new answers
        // without locking m_mutex twice.
        std::lock_guard<std::mutex> lock(m_mutex);
        answers.swap(m_answers);
    }
    for (const std::string& answer : answers) {
        hostSends(answer);
    }
}

void CAdxFakePort::answerNextSendWith(std::vector<std::string> messages)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers = std::move(messages);
}

CAdxFakeProtocol::~CAdxFakeProtocol() = default;

std::vector<std::string> describeAll(const std::vector<std::string>& messages)
{
    std::vector<std::string> trees;
    for (const std::string& message : messages) {
        const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(message);
        trees.push_back(described ? described->tree : "(undecodable) " + hostlink::toHex(message));
    }
    return trees;
}

}  // namespace adxtest

// Killing the program while it stores objects never costs an object: each is read back with its old or its new value.
#include "PersistenceFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kObjects = 6;

// A run of the crash writer with its standard output read line by line.
class CWriterRun {
public:
    explicit CWriterRun(const std::vector<std::string>& arguments)
    {
        int pipeEnds[2] = {-1, -1};
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        std::vector<std::string> words{VXK_CRASH_WRITER};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, VXK_CRASH_WRITER, &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        m_output = ::fdopen(pipeEnds[0], "r");
    }

    ~CWriterRun()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitForEnd();
        }
        if (m_output != nullptr) {
            std::fclose(m_output);
        }
    }

    bool isRunning() const { return m_pid > 0 && m_output != nullptr; }

    // The next line; false at the end of the output.
    bool readLine(std::string& line)
    {
        char buffer[256];
        if (m_output == nullptr || std::fgets(buffer, sizeof buffer, m_output) == nullptr) {
            return false;
        }
        line = buffer;
        return true;
    }

    void kill() { ::kill(m_pid, SIGKILL); }

    int waitForEnd()
    {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid{-1};
    std::FILE* m_output{nullptr};
};

class CrashSafety : public persistencetest::CDataDirectoryTest {};

}  // namespace

TEST_F(CrashSafety, killedWhileStoring_everyObjectKeepsItsOldOrNewValue)
{
    writeDataFile("SimulatorVelmoraQ71_V38.01.40_1.xml",
                  "<root><CLASS_CATALOG ID=\"1\" VERSION=\"0\"><CLASS_CATALOG>"
                  "<Element v=\"CClassClass\"><ClsId>5</ClsId><Name>CFG</Name><ArchiveName>cfg.oba</ArchiveName>"
                  "<ImportFileName>CFG</ImportFileName><ImportFileExt>.xml</ImportFileExt>"
                  "<nextObjIds><e>1</e></nextObjIds><StoreCompressed>1</StoreCompressed></Element>"
                  "</CLASS_CATALOG></CLASS_CATALOG></root>");
    std::mt19937 random(12345);
    // The last value each object was confirmed to hold.
    std::map<int, int> confirmed;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const int first = (round + 1) * 100000;
        {
            CWriterRun writer({"write", m_folder.path(), std::to_string(kObjects), std::to_string(first)});
            ASSERT_TRUE(writer.isRunning());
            // Kill at a different place each round: after some hundreds of stores.
            const int stores = 50 + static_cast<int>(random() % 400);
            std::string line;
            for (int i = 0; i < stores && writer.readLine(line); ++i) {
                int id = 0;
                int value = 0;
                ASSERT_EQ(std::sscanf(line.c_str(), "stored %d %d", &id, &value), 2) << line;
                confirmed[id] = value;
            }
            writer.kill();
            while (writer.readLine(line)) {
                int id = 0;
                int value = 0;
                if (std::sscanf(line.c_str(), "stored %d %d", &id, &value) == 2) {
                    confirmed[id] = value;
                }
            }
            writer.waitForEnd();
        }
        CWriterRun checker({"check", m_folder.path(), std::to_string(kObjects)});
        ASSERT_TRUE(checker.isRunning());
        std::string line;
        for (int id = 1; id <= kObjects; ++id) {
            ASSERT_TRUE(checker.readLine(line));
            int readId = 0;
            int value = 0;
            char state[16] = {};
            const auto known = confirmed.find(id);
            if (std::sscanf(line.c_str(), "%d %d %15s", &readId, &value, state) != 3) {
                // Only an object that was never stored may be missing.
                EXPECT_TRUE(known == confirmed.end()) << line;
                continue;
            }
            EXPECT_EQ(readId, id);
            EXPECT_STREQ(state, "consistent") << line;
            if (known == confirmed.end()) {
                EXPECT_EQ(value, first) << line;
                confirmed[id] = value;
                continue;
            }
            // The value confirmed, or the one whose store was cut off: the next
            // of this round (or the round's first when it got no further).
            const int next = known->second < first ? first : known->second + 1;
            EXPECT_TRUE(value == known->second || value == next)
                << "object " << id << " holds " << value << ", confirmed " << known->second;
            confirmed[id] = value;
        }
        EXPECT_EQ(checker.waitForEnd(), 0);
    }
    EXPECT_LT(readDataFile("cfg.oba").size(), 200000u);
}

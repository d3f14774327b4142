// Killing the program while it changes objects never costs an object nor brings a deleted one back: every object and the EEPROM counters are read back as before or after the step that was cut off.
#include "PersistenceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

constexpr int kKills = 200;
// This run dies between appending a grown object and freeing its old record;
// the next one only deletes that object. The old record must not come back.
// Early, while the archive is small, so that no collection drops it anyway.
constexpr int kDeathBeforeFree = 10;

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

// Every write goes through to the disk (and the writer makes thousands); a
// killed process loses nothing that reached the page cache, so the folder
// is in memory, where a sync costs nothing on a busy disk.
class CrashSafety : public persistencetest::CDataDirectoryTest {
protected:
    CrashSafety() : persistencetest::CDataDirectoryTest(testsupport::CTempFolder::memoryBase()) {}
};

// What the writer has been told is stored.
struct CModel {
    std::map<int, int> objects;
    int counters{-1};

    bool operator==(const CModel&) const = default;
};

std::string describe(const CModel& model)
{
    std::ostringstream text;
    for (const auto& [id, value] : model.objects) {
        text << id << "=" << value << " ";
    }
    text << "counters=" << model.counters;
    return text.str();
}

// The model after the step of a "begin" line.
CModel applyStep(CModel model, const std::string& step)
{
    std::istringstream words(step);
    std::string begin;
    std::string kind;
    int first = 0;
    int second = 0;
    words >> begin >> kind >> first >> second;
    if (kind == "store") {
        model.objects[first] = second;
    } else if (kind == "delete") {
        model.objects.erase(first);
    } else if (kind == "renumber") {
        model.objects[second] = model.objects[first];
        model.objects.erase(first);
    } else if (kind == "counters") {
        model.counters = first;
    }
    return model;
}

}  // namespace

// Each kill lands wherever the writer is: in a store that grows or shrinks a
// record across pages, an id assignment, a deletion, a renumbering, a
// collection and its swap, or an EEPROM counter write; one kill is steered
// between the append of a grown object and the freeing of its old record,
// and the next run only deletes that object. Afterwards every
// object holds its value from before or after the step that was cut off (all
// objects alike), nothing deleted is back, the counters hold one of their two
// values and an id handed out is never handed out again.
TEST_F(CrashSafety, killedWhileChanging_everyObjectIsAsBeforeOrAfterTheLastStep)
{
    writeDataFile("SimulatorVelmoraQ71_V38.01.40_1.xml",
                  "<root><CLASS_CATALOG ID=\"1\" VERSION=\"0\"><CLASS_CATALOG>"
                  "<Element v=\"CClassClass\"><ClsId>5</ClsId><Name>CFG</Name><ArchiveName>cfg.oba</ArchiveName>"
                  "<ImportFileName>CFG</ImportFileName><ImportFileExt>.xml</ImportFileExt>"
                  "<nextObjIds><e>1</e></nextObjIds><StoreCompressed>1</StoreCompressed></Element>"
                  "<Element v=\"CClassClass\"><ClsId>6</ClsId><Name>TMP</Name><ArchiveName>cfg.oba</ArchiveName>"
                  "<ImportFileName>TMP</ImportFileName><ImportFileExt>.xml</ImportFileExt>"
                  "<nextObjIds><e>1</e></nextObjIds><StoreCompressed>1</StoreCompressed></Element>"
                  "</CLASS_CATALOG></CLASS_CATALOG></root>");
    std::mt19937 random(12345);
    CModel model;
    std::map<std::string, int> stepsCut;
    // The object whose store died before its old record was freed.
    int revivable = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        std::string pending;
        {
            std::vector<std::string> arguments{"write", m_folder.path(), std::to_string(kill + 1)};
            if (kill == kDeathBeforeFree) {
                arguments.emplace_back("die-before-free");
            } else if (kill == kDeathBeforeFree + 1) {
                arguments.insert(arguments.end(), {"delete-only", std::to_string(revivable)});
            }
            CWriterRun writer(arguments);
            ASSERT_TRUE(writer.isRunning());
            // Kill after a different number of steps each time; the run that
            // dies by itself is only stopped when it never appends a grown
            // object, and the run after it ends by itself.
            int lines = 1 + static_cast<int>(random() % 60);
            if (kill == kDeathBeforeFree || kill == kDeathBeforeFree + 1) {
                lines = 100000;
            }
            std::string line;
            const auto take = [&](const std::string& text) {
                if (text.rfind("begin", 0) == 0) {
                    pending = text;
                } else if (text == "done") {
                    model = applyStep(model, pending);
                    pending.clear();
                } else if (text.rfind("assigned ", 0) == 0) {
                    const int id = std::stoi(text.substr(9));
                    EXPECT_EQ(model.objects.count(id), 0u) << "id " << id << " is taken";
                } else {
                    ADD_FAILURE() << text << " after " << pending;
                }
            };
            int taken = 0;
            for (; taken < lines && writer.readLine(line); ++taken) {
                line.erase(line.find_last_not_of("\r\n") + 1);
                take(line);
            }
            writer.kill();
            while (writer.readLine(line)) {
                line.erase(line.find_last_not_of("\r\n") + 1);
                take(line);
            }
            const int status = writer.waitForEnd();
            if (kill == kDeathBeforeFree) {
                int value = 0;
                ASSERT_EQ(std::sscanf(pending.c_str(), "begin store %d %d", &revivable, &value), 2)
                    << "died in: " << pending;
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
                ASSERT_LT(taken, lines) << "never appended a grown object";
            }
            if (kill == kDeathBeforeFree + 1) {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the deletion failed";
            }
        }
        CWriterRun checker({"check", m_folder.path()});
        ASSERT_TRUE(checker.isRunning());
        CModel found;
        found.counters = model.counters;
        std::string line;
        while (checker.readLine(line)) {
            int id = 0;
            int value = 0;
            char state[16] = {};
            if (std::sscanf(line.c_str(), "object %d %d %15s", &id, &value, state) == 3) {
                EXPECT_STREQ(state, "consistent") << line;
                found.objects[id] = value;
            } else if (std::sscanf(line.c_str(), "counters %d", &value) == 1) {
                found.counters = value;
            } else if (std::sscanf(line.c_str(), "next %d", &id) == 1) {
                EXPECT_EQ(found.objects.count(id), 0u) << "id " << id << " is taken";
            } else if (line.rfind("counters none", 0) != 0) {
                ADD_FAILURE() << line;
            }
        }
        EXPECT_EQ(checker.waitForEnd(), 0);
        const CModel after = pending.empty() ? model : applyStep(model, pending);
        EXPECT_TRUE(found == model || found == after)
            << "cut off: " << pending << "\nfound:  " << describe(found) << "\nbefore: " << describe(model)
            << "\nafter:  " << describe(after);
        if (!pending.empty()) {
            std::istringstream words(pending);
            std::string begin;
            std::string kind;
            words >> begin >> kind;
            ++stepsCut[kind];
        }
        model = found;
    }
    // The kills met every kind of step.
    for (const char* kind : {"store", "assign", "delete", "renumber", "collect", "counters"}) {
        EXPECT_GT(stepsCut[kind], 0) << kind;
    }
    EXPECT_LT(readDataFile("cfg.oba").size(), 400000u);
}

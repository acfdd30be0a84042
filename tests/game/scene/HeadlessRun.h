#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "tests/support/FixedStart.h"
#include "tests/support/TempDataFolder.h"

// Runs the real `lumivale` headless on a data folder of its own, kept across the runs of one
// test, on a fixed clock and seed unless the arguments name their own; the log of the last run
// lands in `log`.
class HeadlessRun : public ::testing::Test {
protected:
    // The last tutorial step, after the first decoration is bought.
    static constexpr const char* kLastTutorialStep = "intro_sequence_11";
    // A new player's first session is played an hour before the runs that follow it.
    static constexpr const char* kFirstSessionNow = "2025-03-01T09:00:00";

    int Run(const std::string& arguments, const std::string& data = "data") {
        const std::string command = std::string("\"") + LUMIVALE_EXECUTABLE + "\" --headless --data-dir \"" +
                                    Path(data) + "\" " + lumi::test::WithFixedStart(arguments) + " >\"" +
                                    Path("stdout.txt") + "\" 2>\"" + Path("stderr.txt") + "\"";
        const int status = std::system(command.c_str());
        log = Read("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Path(const std::string& name) const { return (folder.Path() / name).string(); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
    }

    // A new player's first session, as a player plays it, on a data folder that is new or whose
    // first start only laid out the board: the player bot (taps and drags at what the screen
    // shows) plays through the opening dialogue and the whole tutorial, to level 3 and the first
    // decoration bought, then the further script lines, and the game quits. A test that needs a
    // player past the tutorial starts from here; one whose runs each need that start plays it
    // once and copies the folder.
    void PlayTheTutorial(const std::string& data = "data", const std::string& then = "") {
        WriteFile("first-session.txt",
                  std::string("autoplay 900 until step ") + kLastTutorialStep + "\n" + then + "quit\n");
        ASSERT_EQ(Run(std::string("--now ") + kFirstSessionNow + " --script \"" + Path("first-session.txt") + "\"",
                      data),
                  0)
            << LogTail();
        ASSERT_EQ(log.find("did not happen"), std::string::npos) << LogTail();
        ASSERT_NE(log.find(std::string("[Autoplay] the tutorial step ") + kLastTutorialStep + " is completed"),
                  std::string::npos)
            << LogTail();
    }
    // `--now` a second after the data folder's last save, for a run that starts again at once,
    // with nothing aged by time away.
    std::string NowAfterLastSave(const std::string& data = "data") const {
        lumi::JsonValue save;
        std::string error;
        EXPECT_TRUE(lumi::Json::Parse(Read(data + "/game_save.json"), save, error)) << error;
        const std::time_t saved = save["playerProgressData"].value("lastSaveTime", std::int64_t{0}) + 1;
        std::tm local{};
        localtime_r(&saved, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
        return std::string("--now ") + text;
    }
    // The end of the last run's log, for a failure's message.
    std::string LogTail() const { return log.substr(log.size() > 20000 ? log.size() - 20000 : 0); }
    // A copy of a data folder, in place of whatever was there.
    void CopyFolder(const std::string& from, const std::string& to) const {
        std::filesystem::remove_all(Path(to));
        std::filesystem::copy(Path(from), Path(to), std::filesystem::copy_options::recursive);
    }

    // Every line appears, in this order.
    void ExpectInOrder(const std::vector<std::string>& lines) const {
        size_t at = 0;
        for (const std::string& line : lines) {
            const size_t found = log.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << log;
            at = found + line.size();
        }
    }
    int Count(const std::string& fragment) const {
        int count = 0;
        for (size_t at = log.find(fragment); at != std::string::npos; at = log.find(fragment, at + 1))
            ++count;
        return count;
    }

    lumi::test::TempDirectory folder;
    std::string log;
};

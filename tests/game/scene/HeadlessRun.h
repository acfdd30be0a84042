#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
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
    int Run(const std::string& arguments) {
        const std::string command = std::string("\"") + LUMIVALE_EXECUTABLE + "\" --headless --data-dir \"" +
                                    Path("data") + "\" " + lumi::test::WithFixedStart(arguments) + " >\"" +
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

    // The tutorial's progress in a data folder's settings, as a player who has completed these
    // steps has it.
    void SetCompletedTutorialSteps(const std::vector<std::string>& steps, const std::string& data = "data") const {
        lumi::JsonValue settings = lumi::JsonValue::object();
        std::string error;
        lumi::Json::Parse(Read(data + "/settings.json"), settings, error);
        lumi::JsonValue progress = lumi::JsonValue::object();
        progress["completedSteps"] = steps;
        settings["TutorialProgress_v2"] = progress.dump();
        std::filesystem::create_directories(Path(data));
        std::ofstream(Path(data + "/settings.json")) << settings.dump();
    }
    // A player who has been through all of the tutorial.
    void SetTutorialPassed(const std::string& data = "data") const {
        std::vector<std::string> steps;
        for (int i = 1; i <= 11; ++i)
            steps.push_back("intro_sequence_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        SetCompletedTutorialSteps(steps, data);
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

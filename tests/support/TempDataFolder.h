#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/data/DataFolder.h"
#include "engine/data/Settings.h"

namespace lumi::test {

// A fresh, uniquely named folder under the system's temporary folder, removed with everything
// in it when this goes out of scope.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumivale-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed for " + pattern);
        path_ = pattern;
    }
    ~TempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Makes a fresh temporary folder the data folder for one test (settings start empty), and
// puts the previous root back afterwards. Tests never touch the user's data directory.
class TempDataFolder {
public:
    TempDataFolder() : previousRoot_(DataFolder::Root()) {
        DataFolder::SetRoot(directory_.Path());
        Settings::ResetForTests();
    }
    ~TempDataFolder() {
        DataFolder::SetRoot(previousRoot_);
        Settings::ResetForTests();
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return directory_.Path(); }
    // The full path of a file in the folder, for writing or checking files behind its back.
    std::filesystem::path File(const std::string& relative) const { return Path() / relative; }

private:
    std::filesystem::path previousRoot_;
    TempDirectory directory_;
};

}  // namespace lumi::test

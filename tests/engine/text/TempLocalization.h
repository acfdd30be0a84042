#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/text/Localization.h"
#include "tests/support/TempDataFolder.h"

namespace lumi::testing {

// Points Localization at a fresh temporary folder of tables for one test, and back at the game's
// own tables afterwards.
class TempLocalization {
public:
    TempLocalization() { Localization::SetDirectory(folder_.Path()); }
    ~TempLocalization() { Localization::SetDirectory(Localization::DefaultDirectory()); }
    TempLocalization(const TempLocalization&) = delete;
    TempLocalization& operator=(const TempLocalization&) = delete;

    // Writes a table file, e.g. Write("ItemUI.json", R"({"screw_1": "پیچ"})").
    void Write(const std::string& file, const std::string& content) const {
        std::ofstream(folder_.Path() / file) << content;
    }

private:
    test::TempDirectory folder_;
};

}  // namespace lumi::testing

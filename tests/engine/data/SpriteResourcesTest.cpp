/*
 * Checks that a sprite path is looked up in the Sprites.json of its folder below the assets root,
 * and that a broken table finds nothing. The root and the loaded tables are shared by the whole
 * process, so the fixture points them at a temporary directory and puts the old root back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/SpriteResources.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

class SpriteResourcesTest : public ::testing::Test {
protected:
    SpriteResourcesTest() : previous_(Resources::AssetsRoot()) {
        Resources::SetAssetsRoot(assets_.Path());
        SpriteResources::Reload();
    }
    // The reload follows the change of root; otherwise tables from the temporary directory could
    // serve later tests.
    ~SpriteResourcesTest() override {
        Resources::SetAssetsRoot(previous_);
        SpriteResources::Reload();
    }
    // An empty folder name puts the table directly under Resources, where paths without a slash,
    // such as Top, are found.
    void WriteTable(const std::string& folder, const std::string& text) const {
        const std::filesystem::path dir = assets_.Path() / "Resources" / folder;
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Sprites.json") << text;
    }

    test::TempDirectory assets_;
    std::filesystem::path previous_;
};

TEST_F(SpriteResourcesTest, APictureIsFoundInItsFoldersTable) {
    WriteTable("Avatars", R"({"Cat_Happy": "emoji:😺", "Blank": "", "Number": 3})");
    WriteTable("", R"({"Top": "panel:rounded"})");
    EXPECT_EQ(SpriteResources::Load("Avatars/Cat_Happy"), (SpriteResource{"Cat_Happy", "emoji:😺"}));
    EXPECT_EQ(SpriteResources::Load("Top"), (SpriteResource{"Top", "panel:rounded"}));
    for (const char* none :
         {"Avatars/Blank", "Avatars/Number", "Avatars/Dog", "Avatars/", "", "Other/Cat_Happy"})
        EXPECT_FALSE(SpriteResources::Load(none)) << none;
}

TEST_F(SpriteResourcesTest, ABrokenTableIsLoggedOnceAndListsNothing) {
    WriteTable("Avatars", R"({"Cat_Happy": )");
    LogCapture log;
    EXPECT_FALSE(SpriteResources::Load("Avatars/Cat_Happy"));
    EXPECT_FALSE(SpriteResources::Load("Avatars/Cat_Sad"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    WriteTable("Avatars", R"({"Cat_Happy": "emoji:😺"})");
    // The failed table is remembered, hence the single error above, and the mended file is read
    // only after this.
    SpriteResources::Reload();
    EXPECT_TRUE(SpriteResources::Load("Avatars/Cat_Happy"));
}

}  // namespace
}  // namespace lumi

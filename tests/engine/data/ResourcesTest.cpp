/*
 * Checks how Resources finds, reads and lists assets under a small tree that the fixture writes
 * for each test. The assets root is shared by the whole process, so the fixture points it at a
 * temporary directory and puts the old root back afterwards. Paths are relative to one asset
 * folder, Resources by default, and mostly leave out the extension. Missing, broken or refused
 * assets come back as nullopt, false or an empty list, with an error in the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "tests/support/TempDataFolder.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct Customer {
    std::string id;
    int patience = 3;
};
LUMI_JSON_RECORD(Customer, id, patience)

// A small assets tree of its own, set as the assets root for the test.
class ResourcesTest : public ::testing::Test {
protected:
    // The old root is saved in the initializer list, before the body replaces it.
    ResourcesTest() : previousRoot_(Resources::AssetsRoot()) {
        Put("Resources/Orders/Level2.json", R"({"orders": [2]})");
        Put("Resources/Orders/Level1.json", R"({"orders": [1]})");
        Put("Resources/Orders/Level1.txt", "text beside the json");
        // Cut off on purpose, so the file is found but does not parse.
        Put("Resources/Orders/Broken.json", R"({"orders": [)");
        Put("Resources/words.txt", "سیب\nگل");
        Put("Resources/README", "exact name");
        Put("Data/Customers/Baker.json", R"({"id": "baker"})");
        // Valid JSON with a number where the record wants a string, so reading the member fails
        // and not the parsing.
        Put("Data/Customers/Typo.json", R"({"id": 5})");
        Put("StreamingAssets/ads.json", "{}");
        // An empty folder beside the files, which ListFolder must leave out.
        fs::create_directories(assets_.Path() / "Resources/Orders/Archive");
        Resources::SetAssetsRoot(assets_.Path());
    }
    ~ResourcesTest() override { Resources::SetAssetsRoot(previousRoot_); }

    // Creates the folders on the way, since an ofstream does not.
    void Put(const std::string& relative, const std::string& text) {
        fs::path file = assets_.Path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    test::TempDirectory assets_;
    fs::path previousRoot_;
    LogCapture log;
};

TEST_F(ResourcesTest, PathsWithoutExtensionFindJsonThenTextThenTheExactName) {
    // Both Level1.json and Level1.txt exist, and the JSON wins; the text file needs its extension
    // spelled out, as in the next line.
    EXPECT_EQ(Resources::LoadText("Orders/Level1"), R"({"orders": [1]})");
    EXPECT_EQ(Resources::LoadText("Orders/Level1.txt"), "text beside the json");
    EXPECT_EQ(Resources::LoadText("words"), "سیب\nگل");
    EXPECT_EQ(Resources::LoadText("README"), "exact name");
    EXPECT_EQ(Resources::LoadText("ads", AssetFolder::StreamingAssets), "{}");
    EXPECT_EQ(Resources::LoadJson("Orders/Level2")->at("orders")[0], 2);
    // Trying one extension after another must not log the misses on the way to a hit.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, MissingAndBrokenAssetsAreLoggedAndAnsweredWithNone) {
    EXPECT_EQ(Resources::LoadText("Orders/Level9"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Orders"), std::nullopt);  // a folder is not a resource
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing resource \"Orders/Level9\" in assets/Resources"));
    EXPECT_EQ(Resources::LoadJson("Orders/Broken"), std::nullopt);
    // A file that exists but does not parse gets a different message from a missing one, with the
    // parser's own reason included.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken resource \"Orders/Broken\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "parse error"));
}

TEST_F(ResourcesTest, RecordsLoadFromTheDataFolder) {
    Customer customer;
    ASSERT_TRUE(Resources::LoadRecord("Customers/Baker", customer, AssetFolder::Data));
    EXPECT_EQ(customer.id, "baker");
    EXPECT_EQ(customer.patience, 3);
    Customer untouched{"keep", 1};
    EXPECT_FALSE(Resources::LoadRecord("Customers/Typo", untouched, AssetFolder::Data));
    // The failed load leaves the caller's record as it was.
    EXPECT_EQ(untouched.id, "keep");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "member \"id\""));
}

TEST_F(ResourcesTest, ListFolderGivesSortedNamesWithoutExtensionOnce) {
    // Level1 appears once although it exists as both .json and .txt, and the folder Archive is
    // absent. Names are sorted, not in the order they were written.
    EXPECT_EQ(Resources::ListFolder("Orders"), (Names{"Broken", "Level1", "Level2"}));
    EXPECT_EQ(Resources::ListFolder("", AssetFolder::Resources), (Names{"README", "words"}));
    EXPECT_EQ(Resources::ListFolder("Customers", AssetFolder::Data), (Names{"Baker", "Typo"}));
}

TEST_F(ResourcesTest, PathsOutsideTheAssetFolderAreRefused) {
    Put("secret.json", "{}");  // in the assets root, one level above Resources
    // The first two reduce to "../secret", where a file really exists, so a path that slipped
    // through would find it. The last is absolute.
    for (const char* path : {"../secret", "Orders/../../secret", "/etc/hostname"}) {
        SCOPED_TRACE(path);
        log.Clear();
        EXPECT_EQ(Resources::Find(path), std::nullopt);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_TRUE(Resources::ListFolder(path).empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused path"));
    }
}

}  // namespace
}  // namespace lumi

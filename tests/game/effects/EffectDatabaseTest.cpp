/*
 * Checks how an effect database finds configs by name and by class, and how both are loaded from
 * data assets. The plain tests fill allEffects by hand with pointers to configs they own, while
 * the fixture writes JSON and lets DataAssets link the entries by asset name. Lookups go through
 * an index built on first use, so changes to allEffects after that need another Initialize. Small
 * effect and config classes stand in for real ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/board/assets/AssetReader.h"
#include "game/board/assets/DataAssetKinds.h"
#include "game/board/assets/DataAssets.h"
#include "game/effects/EffectConfig.h"
#include "game/effects/EffectDatabase.h"
#include "game/effects/ItemEffect.h"
#include "tests/support/TempDataFolder.h"

namespace {

// The overrides are empty because the tests look only at the name and the flags an effect starts
// with.
class NamedEffect : public ItemEffect {
public:
    explicit NamedEffect(std::string name) : ItemEffect(std::move(name)) {}
    const char* TypeName() const override { return "NamedEffect"; }
    void ApplyEffect(ItemControllerBase&) override {}
    void RemoveEffect(ItemControllerBase&) override {}
    void OnMergeAttempt(ItemControllerBase&, ItemControllerBase&) override {}
};

class GlowConfig : public EffectConfig {
public:
    float glow = 1;
    std::unique_ptr<ItemEffect> CreateEffectInstance() const override {
        return std::make_unique<NamedEffect>(effectName);
    }
    // The base reads the shared members first, then the class adds its own. Without the base call
    // effectName would stay unread and the config could not be found by name.
    void Read(AssetReader& reader) override {
        EffectConfig::Read(reader);
        reader.Field("glow", glow);
    }
};

// Shade derives from GlowConfig and Frost does not, so a lookup typed as GlowConfig must accept
// the first and refuse the second.
class ShadeConfig : public GlowConfig {};
class FrostConfig : public EffectConfig {
public:
    std::unique_ptr<ItemEffect> CreateEffectInstance() const override {
        return std::make_unique<NamedEffect>(effectName);
    }
};

// The caller owns the config and the database gets a plain pointer. The tests declare configs
// before the database, so they are destroyed after it.
template <class T>
std::unique_ptr<T> Config(const std::string& name) {
    auto config = std::make_unique<T>();
    config->effectName = name;
    return config;
}

TEST(EffectDatabase, ALaterConfigOfTheSameNameWins) {
    auto first = Config<GlowConfig>("Glow"), second = Config<GlowConfig>("Glow");
    auto unnamed = Config<GlowConfig>("");
    EffectDatabase database;
    // The null entry and the unnamed config must be passed over without hiding the valid ones
    // around them. An empty name finds nothing, although a config with that name is in the list.
    database.allEffects = {first.get(), nullptr, unnamed.get(), second.get()};
    EXPECT_EQ(database.GetEffect("Glow"), second.get());
    // No config is called GlowEffect, so the match has to come from the second name.
    EXPECT_EQ(database.GetEffect("GlowEffect", "Glow"), second.get());
    EXPECT_EQ(database.GetEffect(""), nullptr);
    EXPECT_EQ(database.GetEffect("Missing"), nullptr);
}

TEST(EffectDatabase, TypedLookupsAcceptDerivedConfigsOnly) {
    auto shade = Config<ShadeConfig>("Shade");
    auto frost = Config<FrostConfig>("Frost");
    EffectDatabase database;
    database.allEffects = {shade.get(), frost.get()};
    EXPECT_EQ(database.GetEffect<GlowConfig>("Shade"), shade.get());
    // Frost is in the database, but its class does not fit, so the typed lookup gives null and not
    // a wrongly cast pointer.
    EXPECT_EQ(database.GetEffect<GlowConfig>("Frost"), nullptr);
    EXPECT_EQ(database.GetEffect("Frost"), frost.get()) << "the plain lookup ignores the class";
    EXPECT_EQ(database.GetAllEffectsOfType<GlowConfig>(), std::vector<GlowConfig*>{shade.get()});
}

TEST(EffectDatabase, TheLookupIsBuiltOnceOnFirstUse) {
    auto glow = Config<GlowConfig>("Glow");
    auto late = Config<FrostConfig>("Frost");
    EffectDatabase database;
    database.allEffects = {glow.get()};
    // The capture must start before the first lookup, because building the index is what writes
    // the log entry.
    lumi::LogCapture capture;
    EXPECT_EQ(database.GetEffect("Glow"), glow.get());
    EXPECT_TRUE(capture.Contains(lumi::LogLevel::Info, "Glow"));
    // The index already exists, so this entry stays unknown until Initialize builds it anew.
    database.allEffects.push_back(late.get());
    EXPECT_EQ(database.GetEffect("Frost"), nullptr);
    database.Initialize();
    EXPECT_EQ(database.GetEffect("Frost"), late.get());
}

TEST(EffectDatabase, ConfigsMakeEffectsThatCarryTheirName) {
    auto glow = Config<GlowConfig>("Glow");
    std::unique_ptr<ItemEffect> effect = glow->CreateEffectInstance();
    EXPECT_EQ(effect->effectName, "Glow");
    EXPECT_TRUE(effect->isActive);
    EXPECT_TRUE(effect->excludeFromInventory);
}

// The database and its configs as data assets, linked by asset name.
class EffectAssets : public ::testing::Test {
protected:
    // The old root is kept before it is replaced. Loaded assets are then reset, so that the next
    // Find reads from the temporary folder.
    EffectAssets() : previousRoot_(lumi::Resources::AssetsRoot()) {
        std::filesystem::create_directories(folder_.Path() / "Data");
        lumi::Resources::SetAssetsRoot(folder_.Path());
        DataAssetKinds::Register<GlowConfig>("GlowConfig");
        DataAssets::ResetForTests();
    }
    // The body runs before folder_ is destroyed, so the root no longer points into the folder by
    // then.
    ~EffectAssets() override {
        lumi::Resources::SetAssetsRoot(previousRoot_);
        DataAssets::ResetForTests();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(folder_.Path() / "Data" / file) << text;
    }

    lumi::test::TempDirectory folder_;
    std::filesystem::path previousRoot_;
};

TEST_F(EffectAssets, LoadsTheConfigsTheDatabaseLists) {
    // The database lists GlowHard before GlowSoft, the reverse of their order in the file.
    // GlowSoft winning therefore shows that the order in allEffects decides, not the order of the
    // assets. GlowSoft leaves out blocksInteraction to test its default.
    Write("Effects.json", R"([
        {"asset": "GlowSoft", "kind": "GlowConfig", "effectName": "Glow", "glow": 0.5, "easeType": "InOutSine",
         "effectColor": [1, 0.5, 0.25, 1], "animationDuration": 0.6},
        {"asset": "GlowHard", "kind": "GlowConfig", "effectName": "Glow", "glow": 2},
        {"asset": "EffectDatabase", "kind": "EffectDatabase", "allEffects": ["GlowHard", "GlowSoft"]}
    ])");
    auto* database = DataAssets::Find<EffectDatabase>("EffectDatabase");
    ASSERT_NE(database, nullptr);
    ASSERT_EQ(database->allEffects.size(), 2u);
    auto* glow = database->GetEffect<GlowConfig>("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->AssetName(), "GlowSoft") << "listed last";
    EXPECT_FLOAT_EQ(glow->glow, 0.5f);
    EXPECT_EQ(glow->easeType, lumi::Ease::InOutSine);
    EXPECT_EQ(glow->effectColor, (lumi::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(glow->animationDuration, 0.6f);
    EXPECT_TRUE(glow->blocksInteraction) << "a missing member keeps its default";
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "game/board/items/ItemData.h"
#include "game/board/items/ItemDatabase.h"
#include "tests/game/scene/HeadlessRun.h"
#include "tests/support/SceneSnapshot.h"

namespace {

using lumi::JsonValue;
using lumi::Rect;
using lumi::test::SceneSnapshot;

constexpr float kScreenWidth = 720;
constexpr float kScreenHeight = 1280;
// Overlaps thinner than this are anti-aliasing, not covering.
constexpr float kTouch = 2;

// One stop of the tour: the dump written there and the window that must be on top.
struct Stop {
    std::string name;
    std::string window;
};

// The real game from a new player's start, played window by window as a player reaches them.
// The player bot (the script step `autoplay`, taps and drags at what the screen shows) plays the
// tutorial from the opening dialogue to the first decoration, and the tour dumps each window it
// meets: the tutorial's spotlights, the first level-up, the inventory, the home and the
// decoration's dialogue. Then the tour taps its own way: an item's info, the home and its six
// windows, the shop with a bundle bought (its pops) and scrolled to its lower panels, the vision
// board. Only the out-of-energy offer is opened by a developer command (the same signal a
// generator sends): spending every point of energy through cooling generators takes minutes.
class WindowTourTest : public HeadlessRun {
protected:
    void Dump(const std::string& name, const std::string& window) {
        script += "dump-scene " + Path(name + ".json") + "\n";
        stops.push_back({name, window});
    }
    void Step(const std::string& line) { script += line + "\n"; }
    void Tap(const std::string& path, double wait) {
        Step("tap-object Canvas/UIFrame/" + path);
        Step("wait " + std::to_string(wait));
    }
    // The bot plays until the window opens; it is dumped once it has settled.
    void PlayUntil(const std::string& window, int seconds, double settle) {
        Step("autoplay " + std::to_string(seconds) + " until window " + window);
        Step("wait " + std::to_string(settle));
        Dump(window, window);
    }

    void WriteTour() {
        Step("wait 3");
        Dump("greeting", "DialogueWindow");
        PlayUntil("TapGeneratorWindow", 60, 0.5);
        PlayUntil("ClaimFirstPrizeWindow", 120, 0.5);
        PlayUntil("CompleteOrderWindow", 300, 1);
        PlayUntil("LevelUpWindow", 300, 4);
        PlayUntil("InventoryWindow", 300, 1);
        PlayUntil("HomeWindow", 600, 1);
        Step("autoplay 300 until window DialogueWindow\nwait 1.5");
        Dump("decoration-dialogue", "DialogueWindow");
        Step("autoplay 300 until step intro_sequence_11\nwait 2");

        Step("tap-item toolbox\nwait 0.5");
        Tap("MainWindow/ToolBar/Panel/InfoButton", 1.5);
        Dump("item-info", "InfoItemWindow");
        Tap("InfoItemWindow/Panel/CloseButton", 1);
        Step("dev Debug: Show Out Of Energy Window\nwait 1.5");
        Dump("out-of-energy", "OutOfEnergyWindow");
        Tap("OutOfEnergyWindow/Panel/CloseButton", 1);

        Tap("MainWindow/ToolBar/HomeButton", 2.5);
        Dump("home", "HomeWindow");
        struct HomeWindow {
            const char* button;
            const char* window;
            const char* close;
            double opening;
        };
        for (const HomeWindow& home : {
                 HomeWindow{"DailyRewardButton", "DailyRewardWindow", "Panel", 1.5},
                 // Its bars fill first, and its buttons wait for them.
                 HomeWindow{"SeasonPassButton", "SeasonPassWindow", "Panel", 12},
                 HomeWindow{"RelationshipGiftButton", "RelationshipGiftWindow", "Panel", 1.5},
                 HomeWindow{"WordGameButton", "WordGuessingWindow", "Header", 1.5},
                 HomeWindow{"DailyADRewardButton", "DailyAdRewardWindow", "Panel", 1.5},
                 HomeWindow{"ShopButton", "ShopWindow", "Header", 2},
             }) {
            Tap(std::string("HomeWindow/WindowButtons/") + home.button, home.opening);
            Dump(std::string(home.window) + "-open", home.window);
            if (std::string(home.window) == "ShopWindow") {
                // The starter bundle's three rewards pop side by side, each amount readable.
                Tap("ShopWindow/ScrollView/Content/Bundles/BundleCard/PurchaseButton", 0.6);
                Dump("ShopWindow-purchase", "ShopWindow");
                Step("wait 3\ndrag 360 300 360 900 30\nwait 1.5");
                Dump("ShopWindow-lower", "ShopWindow");
            }
            Tap(std::string(home.window) + "/" + home.close + "/CloseButton", 1);
        }
        Tap("HomeWindow/RoomProgressButton", 1.5);
        Dump("vision-board", "VisionBoardWindow");
        Step("quit");
    }

    std::string script;
    std::vector<Stop> stops;
};

std::optional<Rect> RectOf(const JsonValue& rect) {
    return Rect{rect["x"].get<float>(), rect["y"].get<float>(), rect["width"].get<float>(),
                rect["height"].get<float>()};
}
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
    if (right - left <= 0 || top - bottom <= 0)
        return std::nullopt;
    return Rect{left, bottom, right - left, top - bottom};
}
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}
bool Touches(const std::optional<Rect>& overlap) {
    return overlap && overlap->width > kTouch && overlap->height > kTouch;
}
bool OnScreen(const Rect& rect) {
    return rect.x >= -1 && rect.y >= -1 && rect.x + rect.width <= kScreenWidth + 1 &&
           rect.y + rect.height <= kScreenHeight + 1;
}
bool Below(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.starts_with(ancestor) && path[ancestor.size()] == '/';
}

// The objects of one dump as the checks see them: what of each is shown, where, in which window.
class Screen {
public:
    struct Shown {
        const JsonValue* object;
        std::string path;
        Rect area;   // the text's ink, or the object's rect; cut to its mask
        int order;   // in tree order, so in draw order within a window
        int window;  // index of its window among the open ones; -1 outside them
    };

    explicit Screen(const SceneSnapshot& snapshot) : windows_(snapshot.OpenWindows()) {
        int order = 0;
        for (const JsonValue& object : snapshot.Objects()) {
            ++order;
            if (object.value("alpha", 1.0) < 0.05)
                continue;
            std::optional<Rect> area = RectOf(object.contains("textRect") ? object["textRect"] : object["rect"]);
            if (object.contains("clip"))
                area = Overlap(*area, *RectOf(object["clip"]));
            if (!area)
                continue;
            Shown shown{&object, object["path"].get<std::string>(), *area, order, WindowOf(object["path"])};
            const std::string sprite = object.value("sprite", "");
            if (object.contains("text") && !object["text"].get<std::string>().empty())
                texts_.push_back(shown);
            else if (sprite.starts_with("emoji:"))
                icons_.push_back(shown);
            if (object.value("alpha", 0.0) >= 0.99 && !object.contains("text") && object.contains("sprite") &&
                Opaque(sprite))
                solids_.push_back(shown);
        }
    }

    // What the player sees that is wrong: texts or buttons off the screen, texts that are not
    // Persian, texts over other texts or over a picture that is not their own, texts and pictures
    // under the shape of another control.
    std::vector<std::string> Problems(const SceneSnapshot& snapshot) const {
        static const std::regex latin("[A-Za-z0-9]");
        std::vector<std::string> problems;
        std::vector<const Shown*> texts;
        for (const Shown& text : texts_)
            if (!Hidden(text))
                texts.push_back(&text);
        for (const std::vector<Shown>* shown : {&texts_, &icons_})
            for (const Shown& covered : *shown)
                if (const Shown* cover = CoveredBy(covered); cover && !Hidden(covered))
                    problems.push_back("covered: " + covered.path + " \"" + Shows(covered) + "\" by " + cover->path);
        for (const Shown* text : texts) {
            const std::string shown = (*text->object)["text"];
            if (!OnScreen(text->area))
                problems.push_back("off the screen: " + text->path + " \"" + shown + "\"");
            if (std::regex_search(shown, latin))
                problems.push_back("not Persian: " + text->path + " \"" + shown + "\"");
            for (const Shown* other : texts)
                if (other->order > text->order && other->window == text->window &&
                    Touches(Overlap(text->area, other->area)))
                    problems.push_back("text over text: " + text->path + " \"" + shown + "\" and " + other->path);
            for (const Shown& icon : icons_)
                if (icon.window == text->window && !OwnPicture(*text, icon) && !Hidden(icon) &&
                    Touches(Overlap(text->area, icon.area)))
                    problems.push_back("text over a picture: " + text->path + " \"" + shown + "\" and " + icon.path);
        }
        const int top = static_cast<int>(windows_.size()) - 1;
        for (const JsonValue& object : snapshot.Objects()) {
            const std::string name = object["name"];
            if (object.value("input", false) && name.ends_with("Button") && WindowOf(object["path"]) == top) {
                std::optional<Rect> area = RectOf(object["rect"]);
                if (object.contains("clip"))
                    area = Overlap(*area, *RectOf(object["clip"]));
                if (area && !OnScreen(*area))
                    problems.push_back("button off the screen: " + object["path"].get<std::string>());
            }
        }
        return problems;
    }

    // The pictures of the buttons that take the player to another place or window: the home's
    // buttons and the toolbar's.
    std::vector<std::pair<std::string, std::string>> NavigationIcons() const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const Shown& icon : icons_) {
            const std::string parent = icon.path.substr(0, icon.path.rfind('/'));
            const bool onButton = parent.ends_with("Button");
            const std::string holder = parent.substr(0, parent.rfind('/'));
            const bool navigation = holder == "Canvas/UIFrame/MainWindow/ToolBar" ||
                                    (Below(icon.path, "Canvas/UIFrame/HomeWindow") && icon.path.find("/RoomView/") == std::string::npos);
            if (onButton && navigation)
                found.emplace_back(parent, (*icon.object)["sprite"]);
        }
        return found;
    }

private:
    // A text may lie on its own picture: one it is written on (an ancestor, as a badge on an
    // item), or one of its control drawn behind it (a sibling of one of its ancestors drawn
    // first, as the sparkles behind the level's star). A picture drawn over it covers it.
    static bool OwnPicture(const Shown& text, const Shown& icon) {
        const std::string control = icon.path.substr(0, icon.path.rfind('/'));
        return Below(text.path, icon.path) || (Below(text.path, control) && icon.order < text.order);
    }
    int WindowOf(const std::string& path) const {
        for (size_t i = 0; i < windows_.size(); ++i)
            if (path == "Canvas/UIFrame/" + windows_[i] || Below(path, "Canvas/UIFrame/" + windows_[i]))
                return static_cast<int>(i);
        return -1;
    }
    // The pictures drawn in code that fill their shape whole (a plain fill has no sprite); an
    // outline or a shadow lets what is under it show.
    static bool Opaque(const std::string& sprite) {
        return sprite.empty() || sprite == "panel:rounded" || sprite == "panel:flat" || sprite == "button:pill" ||
               sprite == "button:rounded" || sprite == "shape:circle";
    }
    static std::string Shows(const Shown& shown) {
        return shown.object->value("text", shown.object->value("sprite", ""));
    }
    // Drawn after it in its window, over it, and not one of its own ancestors.
    bool Over(const Shown& solid, const Shown& shown) const {
        return solid.order > shown.order && solid.window == shown.window && !Below(shown.path, solid.path);
    }
    // Wholly under a panel drawn over it: the player does not see it at all, as a row scrolled
    // under a window's header.
    bool Hidden(const Shown& shown) const {
        return std::any_of(solids_.begin(), solids_.end(), [&](const Shown& solid) {
            const std::string sprite = solid.object->value("sprite", "");
            return Over(solid, shown) && (sprite.empty() || sprite.starts_with("panel:")) &&
                   Covers(solid.area, shown.area);
        });
    }
    // The opaque shape of another control drawn over part of it (or all of it, when it is not a
    // panel): a button, a badge or a card lying on what the player should read. A control may lay
    // its own shapes on its own parts (the red dot on its button's picture, a tag on its card):
    // a shape whose parent holds the text or picture, when that parent is not the window itself.
    const Shown* CoveredBy(const Shown& shown) const {
        for (const Shown& solid : solids_) {
            const std::string control = solid.path.substr(0, solid.path.rfind('/'));
            const bool ownControl = Below(shown.path, control) && control != WindowPath(shown.window);
            if (Over(solid, shown) && !ownControl && Touches(Overlap(shown.area, solid.area)))
                return &solid;
        }
        return nullptr;
    }
    std::string WindowPath(int window) const {
        return window < 0 ? "" : "Canvas/UIFrame/" + windows_[window];
    }

    std::vector<std::string> windows_;
    std::vector<Shown> texts_;
    std::vector<Shown> icons_;
    std::vector<Shown> solids_;
};

TEST_F(WindowTourTest, EveryWindowANewPlayerMeetsShowsItsTextsWholeClearAndInPersian) {
    WriteTour();
    WriteFile("tour.txt", script);
    ASSERT_EQ(Run("--seed 3 --dev --now 2026-03-10T10:00:00 --script \"" + Path("tour.txt") + "\""), 0) << log;

    std::map<std::string, std::string> itemWithIcon;
    for (const ItemData* item : ItemDatabase::GetAllItems())
        itemWithIcon.emplace(item->icon, item->itemId);
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        const SceneSnapshot snapshot = SceneSnapshot::Read(Path(stop.name + ".json"));
        const std::vector<std::string> open = snapshot.OpenWindows();
        ASSERT_FALSE(open.empty()) << "no dump";
        EXPECT_TRUE(snapshot.IsWindowOpen(stop.window)) << "the window was not reached";
        const Screen screen(snapshot);
        for (const std::string& problem : screen.Problems(snapshot))
            ADD_FAILURE() << problem;

        // A button's picture is its own: no item and no other button shows it.
        std::map<std::string, std::string> buttonWithIcon;
        for (const auto& [button, sprite] : screen.NavigationIcons()) {
            const auto item = itemWithIcon.find(sprite);
            EXPECT_TRUE(item == itemWithIcon.end()) << button << " shows " << sprite << " as " << item->second << " does";
            const auto [place, fresh] = buttonWithIcon.emplace(sprite, button);
            EXPECT_TRUE(fresh || place->second == button) << button << " and " << place->second << " share " << sprite;
        }
    }
}

}  // namespace

/*
 * Builds order files for tests and points the order store at them. OrderJson and FileJson make the
 * text, Ship puts it into a temporary assets folder, and Start resets the static store and
 * initialises it again, so files must be shipped before Start to be found. What the store then
 * writes is read back from the data folder through Copy, HasCopy and IdsInCopy. The assets root
 * and the store are global, so two OrderFiles must not be alive at the same time.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "game/orders/OrderDatabase.h"
#include "tests/support/TempDataFolder.h"

namespace order_test {

// One order object of an order file.
inline std::string OrderJson(const std::string& id, const std::string& customer, int level,
                             const std::string& item = "screw_1", int quantity = 1, int reward = 5) {
    // Ids are pasted in as they are, so they must not need JSON escaping. No isCompleted key is
    // written.
    return R"({"orderId": ")" + id + R"(", "customerId": ")" + customer +
           R"(", "requiredItems": [{"itemId": ")" + item + R"(", "quantity": )" + std::to_string(quantity) +
           R"(}], "reward": )" + std::to_string(reward) + R"(, "unlockLevel": )" + std::to_string(level) +
           "}";
}

// An empty list gives {"orders": []}, which tests use to start a manager without orders.
inline std::string FileJson(const std::vector<std::string>& orders) {
    std::string text = R"({"orders": [)";
    for (size_t i = 0; i < orders.size(); ++i)
        text += (i ? ", " : "") + orders[i];
    return text + "]}";
}

inline std::vector<std::string> Ids(const std::vector<std::shared_ptr<Order>>& orders) {
    std::vector<std::string> ids;
    for (const auto& order : orders)
        ids.push_back(order->orderId);
    return ids;
}

// Shipped order files in a fresh assets folder and their copies in a fresh data folder; every
// Start() is a new start of the game for the order store.
class OrderFiles {
public:
    // The old root is read here, before the body replaces it; the destructor needs it to put
    // things back.
    OrderFiles() : previousAssets_(lumi::Resources::AssetsRoot()) {
        lumi::Resources::SetAssetsRoot(assets_.Path());
        OrderDatabase::ResetForTests();
    }
    ~OrderFiles() {
        // Runs before the members are destroyed, so neither store nor root still refers to this
        // object's folders when those go.
        OrderDatabase::ResetForTests();
        lumi::Resources::SetAssetsRoot(previousAssets_);
    }
    OrderFiles(const OrderFiles&) = delete;
    OrderFiles& operator=(const OrderFiles&) = delete;

    void Ship(const std::string& name, const std::string& text,
              const std::string& folder = "Resources") const {
        Write(assets_.Path() / folder / "Orders" / (name + ".json"), text);
    }
    void WriteCopy(const std::string& name, const std::string& text) const {
        Write(data_.File("Orders/" + name + ".json"), text);
    }
    std::string Copy(const std::string& name) const { return Read(data_.File("Orders/" + name + ".json")); }
    bool HasCopy(const std::string& name) const {
        return std::filesystem::exists(data_.File("Orders/" + name + ".json"));
    }
    // The ids in a copy, in the order they stand there.
    std::vector<std::string> IdsInCopy(const std::string& name) const {
        OrderDatabase::OrderCollection collection;
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        EXPECT_TRUE(OrderDatabase::ParseOrderFile(Copy(name), collection, error)) << error;
        std::vector<std::string> ids;
        for (const Order& order : collection.orders)
            ids.push_back(order.orderId);
        return ids;
    }
    void Start() const {
        OrderDatabase::ResetForTests();
        OrderDatabase::Initialize();
    }

    const lumi::test::TempDataFolder& Data() const { return data_; }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary: it closes at the end of the statement, so the text can be
        // read back at once.
        std::ofstream(file) << text;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        // A missing file gives an empty string, just like an empty file; HasCopy tells the two
        // apart.
        text << in.rdbuf();
        return text.str();
    }

private:
    lumi::test::TempDirectory assets_;
    lumi::test::TempDataFolder data_;
    std::filesystem::path previousAssets_;
};

}  // namespace order_test

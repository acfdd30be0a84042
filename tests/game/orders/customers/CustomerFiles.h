#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "game/board/items/ItemDatabase.h"
#include "game/orders/customers/CustomerDatabase.h"

namespace customer_test {

// One customer asset whose lines name their kind and the customer ("greeting c1").
inline std::string CustomerJson(const std::string& id, float chance = 1, int maxLines = 3,
                                float cooldown = 8) {
    auto lines = [&id](const std::string& kind) {
        return R"({"dialogues": [")" + kind + " " + id + R"("]})";
    };
    return R"({"asset": "Customer_)" + id + R"(", "kind": "CustomerData", "customerId": ")" + id +
           R"(", "customerName": "مشتری", "customerSprite": "emoji:👵", "dialogueChance": )" +
           std::to_string(chance) + R"(, "maxDialoguesPerSession": )" + std::to_string(maxLines) +
           R"(, "minTimeBetweenDialogues": )" + std::to_string(cooldown) + R"(, "greetings": )" +
           lines("greeting") + R"(, "orderCompleted": )" + lines("thanks") + R"(, "lostFirstPlace": )" +
           lines("lost") + R"(, "waitingTooLong": )" + lines("waiting") + R"(, "responses": )" +
           lines("response") + "}";
}

// Ships customer assets into the assets folder the test points at (see OrderFiles) and has the
// data assets and the customer store load afresh from it; afterwards they load afresh again.
class CustomerFiles {
public:
    explicit CustomerFiles(const std::vector<std::string>& customers) {
        const std::filesystem::path file = lumi::Resources::AssetsRoot() / "Data" / "Customers" / "Test.json";
        std::filesystem::create_directories(file.parent_path());
        std::string text = "[";
        for (size_t i = 0; i < customers.size(); ++i)
            text += (i ? ", " : "") + customers[i];
        std::ofstream(file) << text << "]";
        Reset();
    }
    ~CustomerFiles() { Reset(); }
    CustomerFiles(const CustomerFiles&) = delete;
    CustomerFiles& operator=(const CustomerFiles&) = delete;

private:
    static void Reset() {
        ItemDatabase::ResetForTests();
        CustomerDatabase::ResetForTests();
    }
};

}  // namespace customer_test

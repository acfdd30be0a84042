#pragma once

#include <string>
#include <unordered_map>
#include <vector>

class ItemData;

// Every item definition by itemId. Loads once, at start-up or on the first look-up, from the
// data assets; it refers to the shared definitions and never copies or changes them.
class ItemDatabase {
public:
    // Loads the definitions; does nothing when already loaded.
    static void Initialize();
    // The definition with that id, or none (with a warning).
    static ItemData* GetItem(const std::string& itemId);
    // The definition with that id, or none, without a warning (for ids that may well be unknown).
    static ItemData* Find(const std::string& itemId);
    // Every definition, in the order their ids were first stored.
    static std::vector<ItemData*> GetAllItems();

    // Forgets the definitions and the loaded data assets, so the next use loads again.
    static void ResetForTests();

private:
    static inline std::unordered_map<std::string, ItemData*> _items;
    static inline std::vector<std::string> _order;
    static inline bool _isInitialized = false;
};

#pragma once

#include <string>
#include <utility>

class AssetReader;

// A piece of game content loaded from assets/Data: a plain record of one kind. It is known by
// its asset name, which other assets use to refer to it and which is separate from any id the
// record itself carries.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    const std::string& AssetName() const { return assetName_; }
    void SetAssetName(std::string name) { assetName_ = std::move(name); }

    // Reads the record's members; a subclass reads its base's members first.
    virtual void Read(AssetReader& /*reader*/) {}
    // Runs once every asset has been read and every reference between assets is linked.
    virtual void OnLoaded() {}

private:
    std::string assetName_;
};

// A key per C++ type that works for types declared but not defined where it is taken, so an
// asset can refer to a kind that another part of the game defines.
template <class T>
inline char kAssetTypeKey = 0;

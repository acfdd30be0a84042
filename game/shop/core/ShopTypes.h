#pragma once

// The shop's enumerations, stored as their integer values in the package assets.

// How a card shows its price.
enum class PriceType { InGameCurrency = 0, RealMoney = 1 };
// Where the shop window places a package's card: bundles in the row at the top, singles in the
// list below; special and off packages get no card there (the daily offer shows its own).
enum class DisplayType { Bundle = 0, Special = 1, Single = 2, Off = 3 };
// The kind of product; carried by the package, read by no rule.
enum class PackageType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
// The store a purchase goes through. Every kind runs on the local provider for now.
enum class ProviderType { Local = 0, GooglePlay = 2, CafeBazaar = 3 };

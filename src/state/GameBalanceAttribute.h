#pragma once
// The marks of the balance editing tools. A data type registered with ReflectionHelpers names a
// mark among a field's markers (and its argument in markerArgs); no field of the game carries one.
#include <string>
#include <vector>

// A tuning value on a data field, gathered under its balance name.
struct GameBalanceAttribute {
    static constexpr const char* kMarker = "GameBalanceAttribute";
    std::string name;
    const std::string& GetName() const { return name; }
};

// The inspector's look of a boolean tool field.
struct GameBalanceBoolAttribute {
    static constexpr const char* kMarker = "GameBalanceBoolAttribute";
    bool IsLastItem = false;
    explicit GameBalanceBoolAttribute(bool isLastItem) : IsLastItem(isLastItem) {}
};

// Operations the inspector shows as buttons under a field.
struct GameBalanceButtonsAttribute {
    static constexpr const char* kMarker = "GameBalanceButtonsAttribute";
    std::vector<std::string> MethodNames;
    explicit GameBalanceButtonsAttribute(std::vector<std::string> methodNames) : MethodNames(std::move(methodNames)) {}
};

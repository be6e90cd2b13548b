#pragma once

#include <string>
#include <vector>

#include "core/collections/BidimensionalArray.h"
#include "core/collections/MarrowSerializableDictionary.h"
#include "engine/assets/Asset.h"

/// Sample data for trying out the data editors: arrays, a table with text rows and number columns, and a dictionary.
class arrayTest : public Asset {
public:
    static void Describe(Schema<arrayTest>& s);

    std::vector<int> level;
    std::vector<int> gacha_Monedas_Min;
    std::vector<int> gacha_Monedas_Max;
    BidimensionalArray<int, std::string, int> dad;
    MarrowSerializableDictionary<int, std::string> test;
};

/// One sheet of a published spreadsheet.
class sheet {
public:
    static void Describe(Schema<sheet>& s);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Gid() const { return gid; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    const std::string& Guid() const { return guid; }
    void SetGuid(std::string value) { guid = std::move(value); }

private:
    std::string name;
    std::string gid;
    bool enabled = false;
    std::string guid;
};

/// Where a spreadsheet is published, and which of its sheets to read.
class SheetToScript : public Asset {
public:
    static void Describe(Schema<SheetToScript>& s);

    std::string sheetURL;
    std::vector<sheet> sheets;
};

/// Marks a text field that holds a date and time, for the editors to show a date picker.
struct DateTimeProperty {};
/// Marks a text field that holds JSON, for the editors to show it as a document.
struct JSONProperty {};

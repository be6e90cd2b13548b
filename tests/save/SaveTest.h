/*
 * Gives the save tests a launched engine with a small set of definitions and short helpers around
 * the stored text. The definitions and the table that leads old names to GUIDs are written before
 * the launch. Tests then put a text under CollectionN, load it, change variables and compare the
 * text that comes out.
 */
#pragma once

#include "device/Preferences.h"
#include "save/PersistentVariable.h"
#include "save/RegisterSave.h"
#include "save/SaveController.h"
#include "support/EngineTest.h"

/// The save store on a bare engine, with a variable of each type. The store has not started when the test does.
class SaveTest : public EngineTest {
protected:
    static constexpr std::string_view kIntId = "11111111-aaaa-4bbb-8ccc-000000000001";
    static constexpr std::string_view kTextId = "11111111-aaaa-4bbb-8ccc-000000000002";
    // Has no definition; only the table for old saves refers to it.
    static constexpr std::string_view kUndefinedId = "99999999-aaaa-4bbb-8ccc-000000000009";

    SaveTest() {
        RegisterSave(registry);
        WriteAsset("tables/SaveManager/CollectionsNew.json", R"({"type": "SaveController", "collections": [
            {"collection": "Test", "variables": {
                "Int": {"id": "11111111-aaaa-4bbb-8ccc-000000000001", "default": 3},
                "String": {"id": "11111111-aaaa-4bbb-8ccc-000000000002", "default": "hello"},
                "Float": {"type": "Float"}, "Double": 0.5, "Bool": true,
                "DateTime": {"type": "DateTime"}, "Null": {"type": "Null"}}},
            {"collection": "Currency", "owner": "InventoryManager", "variables": {"coins": 0, "Testimony": ""}}]})");
        // Keys and values pair up by position: Old:Stars leads to the Int variable, Old:Gone to a
        // GUID without a definition, and Old:Bad to no GUID at all.
        WriteAsset("tables/SaveManager/Collections.json", R"({"type": "OldSave", "DataBase": {
            "m_keys": ["Old"], "m_values": [{"Collection": {"m_keys": ["Stars", "Gone", "Bad"], "m_values": [
                {"idData": "11111111-aaaa-4bbb-8ccc-000000000001"},
                {"idData": "99999999-aaaa-4bbb-8ccc-000000000009"}, {"idData": "?"}]}}]}})");
        Launch();
    }

    // The result is dereferenced at once, so the name must be one defined in the collection Test.
    static VariableBase& Variable(std::string_view name) {
        return *SaveManager::GetPersistentVariableBase("Test", name);
    }
    // The value goes in as raw JSON: a string brings its own quotes, and null can be given without
    // them.
    static std::string Record(std::string_view valueJson, std::string_view id) {
        return fmt::format(R"({{"value":{},"IdVariable":"{}"}})", valueJson, id);
    }
    // The text in the preferences, which lags behind the variables while a write is waiting.
    static std::string Stored() { return Prefs().GetString("CollectionN"); }
    static void Load(std::string text) {
        Prefs().SetString("CollectionN", std::move(text));
        SaveManager::Deserialize();
    }
    static bool Dirty() { return SaveManager::SaveScritableFile().Dirty(); }
    // Empties the log as it reads it, so the next check sees only newer lines.
    std::vector<std::string> TakeLog() { return std::exchange(logLines, {}); }
};

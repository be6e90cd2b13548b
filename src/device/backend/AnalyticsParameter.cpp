/*
 * Turns analytics parameters into JSON text, visiting each variant so that strings, integers and
 * doubles keep their types.
 */
#include "device/backend/AnalyticsParameter.h"

#include "engine/base/Json.h"

std::string ParametersAsJson(const AnalyticsParameters& parameters) {
    Json::Members members;
    for (const auto& [name, value] : parameters) {
        members.push_back({name, std::visit([](const auto& typed) { return Json(typed); }, value)});
    }
    return Json::Object(std::move(members)).Dump();
}

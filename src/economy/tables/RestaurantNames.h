#pragma once

#include <functional>
#include <string>
#include <vector>

class Registry;

/// Says that code builds names from a restaurant's number, such as the saved variable "Ratings:R2_Rating", and looks
/// them up among the things of `kind`. The content check asks `names` for each restaurant that the table "Items/
/// Restaurants" lists (restaurant N has the id N - 1), and reports a missing name at that restaurant's row.
void AddRestaurantNames(Registry& registry, std::string kind, std::function<std::vector<std::string>(int)> names);

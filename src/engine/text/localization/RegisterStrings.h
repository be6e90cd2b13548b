/*
 * Declares the registration of the localization types and name checks.
 */
#pragma once

class Registry;

void RegisterStrings(Registry& registry);

#pragma once

/// Makes every component and asset type known by name. Each folder has one register function, and this calls them all.
void RegisterAllTypes();

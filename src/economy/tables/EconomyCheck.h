#pragma once

class ContentCheck;

/// The content check's rules for items, products, services and stores. docs/economy.md lists them.
void CheckEconomy(ContentCheck& check);

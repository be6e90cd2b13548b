#pragma once

/// `All` stands for a reward of both coins and cash, and `None` for what is free; neither has a balance.
enum class CurrencyType { Coins, Cash, Season, All, None };

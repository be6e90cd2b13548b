#pragma once

#include "engine/assets/ContentName.h"

/// The entries of the audio database that code plays. The content check holds each to the database; a field that
/// names one says `.Names("sound")`.
namespace Sounds {

inline const ContentName kMusic{"sound", "BGM1"};
inline const ContentName kMenuOpen{"sound", "MENU_OPEN"};
inline const ContentName kMenuClose{"sound", "MENU_CLOSE"};
inline const ContentName kCookingLoop{"sound", "LOOP_Cooking"};
inline const ContentName kSpeedUpLoop{"sound", "LOOP_SpeedUp"};
inline const ContentName kClientTap{"sound", "SFX_ClientTap"};
inline const ContentName kCoin{"sound", "SFX_Coin_3"};
inline const ContentName kFinish{"sound", "SFX_Finish"};
inline const ContentName kFoodPuff{"sound", "SFX_FoodPuff"};
inline const ContentName kHaiHai{"sound", "SFX_HaiHai"};
inline const ContentName kIngredientTap{"sound", "SFX_IngredientTap"};
inline const ContentName kNoIngredient{"sound", "SFX_NoIngredient"};
inline const ContentName kNomNom{"sound", "SFX_NomNom"};
inline const ContentName kOrderGood{"sound", "SFX_OrderGood"};
inline const ContentName kOrderKill{"sound", "SFX_OrderKill"};
inline const ContentName kPromoteBad{"sound", "SFX_PromoteBad"};
inline const ContentName kPromoteGood{"sound", "SFX_PromoteGood"};
inline const ContentName kPromoteTap{"sound", "SFX_PromoteTap"};
inline const ContentName kRepairFinish{"sound", "SFX_RepairFinish"};
inline const ContentName kRepairHammer{"sound", "SFX_RepairHammer"};
inline const ContentName kReward{"sound", "SFX_Reward"};
inline const ContentName kStarShine{"sound", "SFX_StarShine"};
inline const ContentName kStarSplashA{"sound", "SFX_StarSplashA"};
inline const ContentName kSwop{"sound", "SFX_Swop"};
inline const ContentName kTickTock{"sound", "SFX_TickTock"};
inline const ContentName kTwinkB{"sound", "SFX_TwinkB"};
inline const ContentName kYaoo{"sound", "SFX_Yaoo"};
inline const ContentName kAdaptive01{"sound", "Adaptive01"};
inline const ContentName kAdaptive02{"sound", "Adaptive02"};

/// Plays one of the game's effects, `Sounds::Play(Sounds::kReward)`, through `PlaySoundFromCollection` of the hub's
/// audio tool. Nothing happens in a scene that has none.
void Play(std::string_view name);

}  // namespace Sounds

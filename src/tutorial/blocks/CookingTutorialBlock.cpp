#include "tutorial/blocks/CookingTutorialBlock.h"

void CookingTutorialBlock::Describe(Schema<CookingTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void CookingTutorialBlock::StartBlock() {}

void CookingTutorialBlock::FinishBlock() {}

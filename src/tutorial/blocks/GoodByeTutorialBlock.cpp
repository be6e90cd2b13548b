#include "tutorial/blocks/GoodByeTutorialBlock.h"

void GoodByeTutorialBlock::Describe(Schema<GoodByeTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void GoodByeTutorialBlock::StartBlock() {}

void GoodByeTutorialBlock::FinishBlock() {}

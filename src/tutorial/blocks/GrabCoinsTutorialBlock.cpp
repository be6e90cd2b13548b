#include "tutorial/blocks/GrabCoinsTutorialBlock.h"

void GrabCoinsTutorialBlock::Describe(Schema<GrabCoinsTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void GrabCoinsTutorialBlock::StartBlock() {}

void GrabCoinsTutorialBlock::FinishBlock() {}

#include "tutorial/blocks/DecorationTutorialBlock.h"

void DecorationTutorialBlock::Describe(Schema<DecorationTutorialBlock>& s) {
    s.Extends<TutorialBlockBase>();
}

void DecorationTutorialBlock::StartBlock() {}

void DecorationTutorialBlock::FinishBlock() {}

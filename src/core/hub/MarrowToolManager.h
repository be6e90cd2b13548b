#pragma once

#include "engine/scene/Component.h"

/// The base of every framework tool. The hub and the tool registry may both call `Init`, so it must bear a second call.
class MarrowToolManager : public Component {
public:
    virtual void Init() = 0;
};

#pragma once

class Registry;

/// A component type that the reading tests only declare. It implements `Glow` ahead of its `Component` base, so that
/// its address differs from its object's.
class Lantern;

class Glow {
public:
    virtual int Brightness() const = 0;

protected:
    ~Glow() = default;
};

void AddLantern(Registry& registry);

#pragma once

#include <functional>

class Block;
class Command;
class Object;

/// Follows every way that a flowchart can take from the start of `from`: both sides of each condition, into each block
/// that a call starts and back to its caller when the caller waits or goes on, and on to each option of the menus that
/// the way has set up once their block is done. Returns the end of the first way that runs a command for which
/// `obliges` holds and then ends without starting `goal`: the last command that it runs. Null when there is none. A way
/// that comes round to where it has already been is left to the ways out of that loop.
const Object* WayThatMisses(const Block& from, const Block& goal, const std::function<bool(const Command&)>& obliges);

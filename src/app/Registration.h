#pragma once

class Registry;

/// What every folder of the program has registered. It is filled on first use.
const Registry& GameRegistry();

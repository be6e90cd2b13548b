#pragma once

enum class CustomerState { Entry, Queuing, TakingSeat, Sitting, Eating, Exit };

/// What a seated customer does while it waits. `Idle`: its order was taken in the dining room.
enum class WaitState { Normal, SpecialTable, SelfService, Idle, Bad };

/// All but `Normal` ones may pay in cash. `Bad` ones sit only at ordinary tables.
enum class CustomerType { Normal, Special, Celeb, Bad };

/// What a customer does, or leaves behind.
enum class CustomerEffect { None, Dirty, Slow, Stinky, Runner, Wrecker, Forgetful };

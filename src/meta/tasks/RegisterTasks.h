/*
 * Lets a caller register the quest types without including them.
 */
#pragma once

class Registry;

void RegisterTasks(Registry& registry);

/*
 * Declares the call that adds the flowchart types to a registry.
 */
#pragma once

class Registry;

void RegisterFlowchart(Registry& registry);
